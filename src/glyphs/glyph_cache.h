#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

#include <memory>
#include <unordered_map>

namespace tesmo {

struct FontStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    int bits() const { return int(bold) | int(italic) << 1 | int(underline) << 2 | int(strikeout) << 3; }
};

// One character of one face and style in the large measuring font: only
// the proportions count, the drawing scales them to the cell.
struct GlyphShape {
    double advance = 0;    // W∞
    double cellHeight = 0; // H∞: ascent plus descent
    QPainterPath outline;  // with underline and strike-out, the cell's top-left corner at (0, 0)
};

// Everything measured about faces and characters, kept for the whole run so
// that a render never builds a font per character. Missing glyphs are
// substituted here (editing/font_substitution.h), so measuring and drawing
// agree on the face that really draws.
class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    const GlyphShape& shape(const QString& face, FontStyle style, char32_t ch);

    // The raise of rotated text of a face, measured once by `measure`.
    template <typename Measure> double raise(const QString& face, Measure measure)
    {
        const auto found = raises_.find(face);
        if (found != raises_.end())
            return found->second;
        return raises_.emplace(face, measure()).first->second;
    }

    // Forgets everything measured (at the end of the run, before Qt's fonts go).
    void clear();

private:
    struct Fonts;
    struct FontKey {
        QString family;
        int style;
        bool operator==(const FontKey&) const = default;
    };
    struct GlyphKey {
        QString face;
        int style;
        char32_t ch;
        bool operator==(const GlyphKey&) const = default;
    };
    struct Hash {
        size_t operator()(const FontKey& k) const;
        size_t operator()(const GlyphKey& k) const;
        size_t operator()(const QString& s) const;
    };

    const Fonts& fonts(const QString& family, FontStyle style);

    std::unordered_map<GlyphKey, GlyphShape, Hash> shapes_;
    std::unordered_map<FontKey, std::unique_ptr<Fonts>, Hash> fonts_;
    std::unordered_map<QString, double, Hash> raises_;
};

// The one cache of the program.
GlyphCache& glyphCache();

} // namespace tesmo
