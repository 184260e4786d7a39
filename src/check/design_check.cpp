#include "design_check.h"

#include "bit_mask.h"
#include "check_context.h"
#include "glyph_ink.h"
#include "glyphs/glyphs.h"
#include "ink_owners.h"
#include "islands.h"
#include "item_names.h"
#include "narrow_crossings.h"
#include "render/renderer.h"
#include "standard_clauses.h"

#include <QChar>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

namespace tesmo {

namespace {

Finding tooSmall(CheckRule rule, const QString& where, double value, double limit)
{
    return {rule, where, value, limit, false, std::nullopt};
}

bool isSmallLetter(char32_t ch)
{
    return QChar::isLower(ch) && QChar::toUpper(ch) != ch;
}

bool isMicroText(const CheckContext& check, size_t i)
{
    return !check.microText.empty() && check.microText[i];
}

int ownerAt(const InkOwners& owners, double x, double y)
{
    return owners.at(int(std::floor(x + 0.5)), int(std::floor(y + 0.5)));
}

QString ownerName(const CheckContext& check, int id)
{
    if (id == InkOwners::None)
        return picturesName();
    if (check.owners.isCharacter(id))
        return characterName(check.items.characters[size_t(id - check.owners.ringCount)]);
    return ringName(check.items.rings[size_t(id)]);
}

// The ring lines as the design gives them, each thick enough: a
// negative's, white, by the negative's figure.
void checkRings(const CheckContext& check, std::vector<Finding>& findings)
{
    const std::vector<DrawnRing>& rings = check.items.rings;
    const std::optional<double> limit = check.negative ? check.rules.negativeLineMinMm : check.rules.lineMinMm;
    const CheckRule rule = check.negative ? CheckRule::NegativeLine : CheckRule::Line;
    if (limit)
        for (size_t r = 0; r < rings.size(); ++r) {
            const DrawnRing& ring = rings[r];
            if (ring.role == RingRole::InvertedBand || ring.fromPictures || ring.thicknessMm >= *limit)
                continue;
            Finding finding = tooSmall(rule, ringName(ring), ring.thicknessMm, *limit);
            finding.place = ringPixel(check.owners, int(r));
            findings.push_back(finding);
        }
}

// Each character's height as a letter: a small letter is as high as its
// font's capitals, so its capital, drawn in its place, is measured. 0 for a
// character that is no letter or digit, or lies wholly beyond the picture.
std::vector<double> letterHeights(const CheckContext& check)
{
    std::vector<double> heights;
    for (size_t i = 0; i < check.items.characters.size(); ++i) {
        const DrawnCharacter& c = check.items.characters[i];
        if (!QChar::isLetterOrNumber(c.ch)) {
            heights.push_back(0.0);
            continue;
        }
        const char32_t measured = isSmallLetter(c.ch) ? QChar::toUpper(c.ch) : c.ch;
        const GlyphShape& shape
            = glyphCache().shape(check.records[i].face, styleOf(check.records[i]), measured);
        heights.push_back(
            check.scale.mm(inkHeightPx(shape, drawnCell(c), QSize(check.owners.width, check.owners.height))));
    }
    return heights;
}

// The white between two ring lines as the design gives it, when the pair of
// owners is two ring lines; the drawn gap, its edges rounded to whole
// pixels, may be a pixel short of it.
std::optional<double> designGapMm(const CheckContext& check, std::pair<int, int> owners)
{
    auto isRing = [&](int id) {
        return id >= 0 && id < check.owners.ringCount && !check.items.rings[size_t(id)].fromPictures;
    };
    if (!isRing(owners.first) || !isRing(owners.second))
        return std::nullopt;
    const DrawnRing* outer = &check.items.rings[size_t(owners.first)];
    const DrawnRing* inner = &check.items.rings[size_t(owners.second)];
    if (outer->insetMm > inner->insetMm)
        std::swap(outer, inner);
    // Figures typed to a hundredth, summed: to a nanometre, 0.2 stays 0.2.
    return std::round((inner->insetMm - outer->insetMm - outer->thicknessMm) * 1e6) / 1e6;
}

// The white between inked parts wide enough. A white character on the band
// of an inverted line is a gap in the band: it is named as the character.
// A gap between two ring lines is judged by the design's figures, as the
// lines are.
void checkGaps(const CheckContext& check, const BitMask& white, std::vector<Finding>& findings)
{
    const double limit = *check.rules.gapMinMm;
    std::map<std::pair<int, int>, Crossing> narrowest;
    for (const Crossing& c : narrowCrossings(white, check.scale.px(limit))) {
        std::pair<int, int> key;
        const int middle = ownerAt(check.owners, c.x, c.y);
        if (check.owners.isCharacter(middle)
            && check.items.characters[size_t(middle - check.owners.ringCount)].white)
            key = {middle, middle};
        else
            key = std::minmax(check.owners.at(c.fromX, c.fromY), check.owners.at(c.toX, c.toY));
        const auto found = narrowest.find(key);
        if (found == narrowest.end() || c.widthPx < found->second.widthPx)
            narrowest[key] = c;
    }
    for (const auto& [key, c] : narrowest) {
        const std::optional<double> designed = designGapMm(check, key);
        if (designed && *designed >= limit)
            continue;
        const QString where = pairName(ownerName(check, key.first), ownerName(check, key.second));
        Finding finding
            = tooSmall(CheckRule::Gap, where, designed ? *designed : check.scale.mm(c.widthPx), limit);
        finding.place = QPointF(c.x, c.y);
        findings.push_back(finding);
    }
}

// The narrowest crossing of each owner (of its middle) that counts.
std::map<int, Crossing> narrowestByOwner(const CheckContext& check, const std::vector<Crossing>& crossings,
                                         const std::function<bool(int id)>& counts)
{
    std::map<int, Crossing> narrowest;
    for (const Crossing& c : crossings) {
        const int id = ownerAt(check.owners, c.x, c.y);
        if (!counts(id))
            continue;
        const auto found = narrowest.find(id);
        if (found == narrowest.end() || c.widthPx < found->second.widthPx)
            narrowest[id] = c;
    }
    return narrowest;
}

// True for ink that pictures drew: the centre pictures (no owner) and the
// frame and underlines drawn of pictures.
bool isPictureInk(const CheckContext& check, int id)
{
    return id == InkOwners::None
           || (id >= 0 && id < check.owners.ringCount && check.items.rings[size_t(id)].fromPictures);
}

// The pictures' strokes thick enough, by the letters' figure, the thinnest
// of each picture (the centre's, the frame's, an underline's) named.
void checkPictureStrokes(const CheckContext& check, const BitMask& ink, std::vector<Finding>& findings)
{
    const double limit = check.negative && check.rules.negativeLineMinMm ? *check.rules.negativeLineMinMm
                                                                         : check.rules.strokeMinMm;
    auto wanted = [&](int x, int y) { return ink.at(x, y) && isPictureInk(check, check.owners.at(x, y)); };
    const std::map<int, Crossing> thinnest = narrowestByOwner(
        check, narrowCrossings(ink, check.scale.px(limit), wanted), [&](int id) { return isPictureInk(check, id); });
    for (const auto& [id, c] : thinnest) {
        Finding finding = tooSmall(check.negative ? CheckRule::NegativeLine : CheckRule::PictureStroke,
                                   ownerName(check, id), check.scale.mm(c.widthPx), limit);
        finding.place = QPointF(c.x, c.y);
        findings.push_back(finding);
    }
}

// The pictures' islands of ink large enough: the smallest of each picture named.
void checkSpecks(const CheckContext& check, const BitMask& ink, std::vector<Finding>& findings)
{
    const double limit = *check.rules.dotMinMm;
    std::map<int, Island> smallest;
    for (const Island& island : smallIslands(ink, check.scale.px(limit))) {
        const int id = check.owners.at(island.pixel.x(), island.pixel.y());
        if (!isPictureInk(check, id))
            continue;
        const auto found = smallest.find(id);
        if (found == smallest.end() || island.sizePx < found->second.sizePx)
            smallest[id] = island;
    }
    for (const auto& [id, island] : smallest) {
        Finding finding
            = tooSmall(CheckRule::Speck, ownerName(check, id), check.scale.mm(island.sizePx), limit);
        finding.place = QPointF(island.pixel);
        findings.push_back(finding);
    }
}

// No ink on the picture's edge: the seal's picture ends there, and what
// runs on beyond it is cut off. Each item so cut is named with the sides.
void checkCutByEdge(const CheckContext& check, const BitMask& ink, std::vector<Finding>& findings)
{
    struct Cut {
        QPoint first;
        bool sides[4] = {}; // top, right, bottom, left
    };
    std::map<int, Cut> cuts;
    auto look = [&](int x, int y, int side) {
        if (!ink.at(x, y))
            return;
        Cut& cut = cuts.try_emplace(check.owners.at(x, y), Cut{QPoint(x, y)}).first->second;
        cut.sides[side] = true;
    };
    const int w = ink.width;
    const int h = ink.height;
    for (int x = 0; x < w; ++x) {
        look(x, 0, 0);
        look(x, h - 1, 2);
    }
    for (int y = 0; y < h; ++y) {
        look(w - 1, y, 1);
        look(0, y, 3);
    }
    static const char* const SideNames[4] = {"сверху", "справа", "снизу", "слева"};
    for (const auto& [id, cut] : cuts) {
        QStringList sides;
        for (int side = 0; side < 4; ++side)
            if (cut.sides[side])
                sides << QString::fromUtf8(SideNames[side]);
        Finding finding{CheckRule::CutByEdge, ownerName(check, id) + QStringLiteral(" (") + sides.join(", ")
                                                  + QLatin1Char(')'),
                        std::nullopt, std::nullopt, false, QPointF(cut.first)};
        findings.push_back(finding);
    }
}

// A negative's white dots large enough: each island of what was drawn,
// named by the item that drew it.
void checkNegativeDots(const CheckContext& check, const BitMask& drawn, std::vector<Finding>& findings)
{
    const double limit = *check.rules.negativeDotMinMm;
    for (const Island& island : smallIslands(drawn, check.scale.px(limit))) {
        const int owner = check.owners.at(island.pixel.x(), island.pixel.y());
        Finding finding
            = tooSmall(CheckRule::NegativeDot, ownerName(check, owner), check.scale.mm(island.sizePx), limit);
        finding.place = QPointF(island.pixel);
        findings.push_back(finding);
    }
}

} // namespace

// Under ГОСТ Р 51511: a circle of the allowed diameter.
void checkOutline(const SealDocument& doc, const CheckRules& rules, std::vector<Finding>& findings)
{
    if (!rules.roundDiameterMm)
        return;
    const QString where = QStringLiteral("Контур");
    if (doc.OutlineKind != Circle) {
        findings.push_back({CheckRule::Outline, where, std::nullopt, std::nullopt, false, std::nullopt});
        return;
    }
    const double diameter = 2.0 * doc.OutlineRadiusMm;
    if (diameter < rules.roundDiameterMm->min)
        findings.push_back(tooSmall(CheckRule::Diameter, where, diameter, rules.roundDiameterMm->min));
    else if (diameter > rules.roundDiameterMm->max)
        findings.push_back(
            {CheckRule::Diameter, where, diameter, rules.roundDiameterMm->max, true, std::nullopt});
}

// A pixel of a ring, to mark it by: the first met going down the middle
// column (across the top of every ring of an oval), else anywhere.
std::optional<QPointF> ringPixel(const InkOwners& owners, int ring)
{
    for (int y = 0; y < owners.height; ++y)
        if (owners.at(owners.width / 2, y) == ring)
            return QPointF(owners.width / 2, y);
    for (int y = 0; y < owners.height; ++y)
        for (int x = 0; x < owners.width; ++x)
            if (owners.at(x, y) == ring)
                return QPointF(x, y);
    return std::nullopt;
}

// The middle of a character's cell in the picture.
QPointF cellMiddle(const DrawnCharacter& c)
{
    const double turn = (c.escapement + 1) / 10.0 * std::numbers::pi / 180.0;
    const double across = c.advance / 2.0;
    const double down = c.height / 2.0;
    return {c.left + across * std::cos(turn) + down * std::sin(turn),
            c.top - across * std::sin(turn) + down * std::cos(turn)};
}

// Letters and digits high enough, but for micro-text, which has figures of its own.
void checkLetterHeights(const CheckContext& check, std::vector<Finding>& findings)
{
    for (size_t i = 0; i < check.items.characters.size(); ++i) {
        const DrawnCharacter& c = check.items.characters[i];
        const double height = check.letterHeightsMm[i];
        if (height == 0.0 || height >= check.rules.letterHeightMinMm || isMicroText(check, i))
            continue;
        QString where = characterName(c);
        if (isSmallLetter(c.ch)) {
            const char32_t capital = QChar::toUpper(c.ch);
            where += QStringLiteral(" (по прописной «%1»)").arg(QString::fromUcs4(&capital, 1));
        }
        Finding finding = tooSmall(CheckRule::LetterHeight, where, height, check.rules.letterHeightMinMm);
        finding.place = cellMiddle(c);
        findings.push_back(finding);
    }
}

// The strokes of the characters drawn in ink, thick enough, but for
// micro-text's; a negative's, white, by the negative's figure for lines.
void checkStrokes(const CheckContext& check, const BitMask& ink, std::vector<Finding>& findings)
{
    const bool negative = check.negative && check.rules.negativeLineMinMm;
    const double limit = negative ? *check.rules.negativeLineMinMm : check.rules.strokeMinMm;
    const CheckRule rule = negative ? CheckRule::NegativeLine : CheckRule::Stroke;
    auto inkedCharacter = [&](int id) {
        if (!check.owners.isCharacter(id))
            return false;
        const size_t i = size_t(id - check.owners.ringCount);
        return !check.items.characters[i].white && !isMicroText(check, i);
    };
    const std::vector<Crossing> crossings = narrowCrossings(
        ink, check.scale.px(limit), [&](int x, int y) { return inkedCharacter(check.owners.at(x, y)); });
    for (const auto& [id, c] : narrowestByOwner(check, crossings, inkedCharacter)) {
        const DrawnCharacter& character = check.items.characters[size_t(id - check.owners.ringCount)];
        Finding finding
            = tooSmall(rule, characterName(character), check.scale.mm(c.widthPx), limit);
        finding.place = QPointF(c.x, c.y);
        findings.push_back(finding);
    }
}

DesignCheck checkDesign(const SealDocument& doc, const CheckRules& rules, int sizePx,
                        const CheckFinishing& finishing)
{
    DesignCheck result;
    DrawnItems items;
    result.picture = QImage(sizePx, sizePx, QImage::Format_RGB32);
    RenderOptions options;
    options.create = true;
    options.drawn = &items;
    if (preview(doc, result.picture, options).result == RenderResult::Refused)
        return result;
    result.drawn = true;
    if (finishing.apply)
        finishing.apply(result.picture);

    const std::vector<GlyphRecord> records = drawnRecords(doc, items, sizePx);
    const InkOwners owners = inkOwners(doc, items, records, sizePx);
    CheckContext check{rules, items, records, owners, {double(doc.SealSizeMm), sizePx}, finishing.negative,
                       {}, {}};
    check.letterHeightsMm = letterHeights(check);
    // What was drawn, ink or (in a negative) white.
    const QRgb paper = finishing.negative ? NegativePaper : WhitePaper;
    const BitMask ink = inkMask(result.picture, paper);
    if (rules.set == RuleSet::Gost) {
        checkStandard(doc, check, ink, result.findings);
        return result;
    }
    checkOutline(doc, rules, result.findings);
    checkCutByEdge(check, ink, result.findings);
    checkRings(check, result.findings);
    checkLetterHeights(check, result.findings);
    checkStrokes(check, ink, result.findings);
    checkPictureStrokes(check, ink, result.findings);
    if (!finishing.negative && rules.dotMinMm)
        checkSpecks(check, ink, result.findings);
    checkGaps(check, whiteMask(result.picture, paper), result.findings);
    if (finishing.negative && rules.negativeDotMinMm)
        checkNegativeDots(check, ink, result.findings);
    return result;
}

} // namespace tesmo
