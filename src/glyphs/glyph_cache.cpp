/*
 * Measures glyphs once and keeps them per face, style and character, using fonts kept per family
 * and style at a fixed 1000-pixel size without hinting. shape first looks up its key. On a miss,
 * it resolves the face and character that really draw, gets that family's font through fonts
 * (built on first use), and stores the advance, cell height and outline. One process-wide cache is
 * cleared by a Qt post routine.
 */
#include "glyph_cache.h"

#include "editing/font_substitution.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHashFunctions>

namespace tesmo {

namespace {

// The measuring size: large enough that the proportions are exact to four
// digits, without hinting, so that they do not depend on the drawn size.
constexpr int MeasuringPixels = 1000;

} // namespace

struct GlyphCache::Fonts {
    QFont font;
    QFontMetricsF metrics;

    explicit Fonts(const QFont& f)
        : font(f)
        , metrics(f)
    {
    }
};

size_t GlyphCache::Hash::operator()(const FontKey& k) const
{
    return qHashMulti(0, k.family, k.style);
}

size_t GlyphCache::Hash::operator()(const GlyphKey& k) const
{
    return qHashMulti(0, k.face, k.style, uint(k.ch));
}

size_t GlyphCache::Hash::operator()(const QString& s) const
{
    return qHash(s);
}

GlyphCache::GlyphCache() = default;
GlyphCache::~GlyphCache() = default;

const GlyphCache::Fonts& GlyphCache::fonts(const QString& family, FontStyle style)
{
    const FontKey key{family, style.bits()};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        QFont font(family);
        font.setPixelSize(MeasuringPixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
        font.setStrikeOut(style.strikeout);
        found = fonts_.emplace(key, std::make_unique<Fonts>(font)).first;
    }
    return *found->second;
}

const GlyphShape& GlyphCache::shape(const QString& face, FontStyle style, char32_t ch)
{
    const GlyphKey key{face, style.bits(), ch};
    auto found = shapes_.find(key);
    if (found != shapes_.end())
        return found->second;

    // The key keeps the face that was asked for, while measuring uses the family and character
    // that resolveGlyph gives. A repeated request therefore skips resolving.
    const DrawnGlyph drawn = resolveGlyph(face, ch);
    const Fonts& f = fonts(drawn.family, style);
    const QString text = QString::fromUcs4(&drawn.ch, 1);
    GlyphShape shape;
    shape.advance = f.metrics.horizontalAdvance(text);
    shape.cellHeight = f.metrics.height();
    // The baseline goes at the ascent, which puts the cell's top-left corner at (0, 0).
    shape.outline.addText(0, f.metrics.ascent(), f.font, text);
    return shapes_.emplace(key, std::move(shape)).first->second;
}

void GlyphCache::clear()
{
    shapes_.clear();
    fonts_.clear();
    raises_.clear();
}

GlyphCache& glyphCache()
{
    static GlyphCache cache;
    // This lambda runs only on the first call, so the clear is registered with Qt once.
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    return cache;
}

} // namespace tesmo
