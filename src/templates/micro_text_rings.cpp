#include "micro_text_rings.h"

#include "document/units.h"
#include "geometry/path_sampling.h"
#include "glyphs/glyphs.h"
#include "text/outline_text.h"
#include "text/run_placement.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <optional>

namespace tesmo {

namespace {

// The height the layout gives a line: its largest character (its smallest
// with "Минимальный отступ") times the line's height setting.
double lineHeightMm(const SealDocument& doc, const OutlineTextLine& line, int k)
{
    std::vector<double> heights;
    for (const GlyphLine* chars : {&line.upper, &line.lower})
        for (const GlyphRecord& c : *chars)
            heights.push_back(c.heightMm);
    if (heights.empty())
        heights.push_back(blankLineGlyph().heightMm);
    const double h = doc.MinimalIndent ? *std::min_element(heights.begin(), heights.end())
                                       : *std::max_element(heights.begin(), heights.end());
    return doc.line(k).CharHeightPct * h / 100;
}

double frameDepthMm(const SealDocument& doc)
{
    if (doc.FrameFromPictures)
        return doc.FramePictureSettings.ThicknessMm;
    return doc.FrameLine1Mm + doc.FrameGapMm + doc.FrameLine2Mm;
}

std::vector<double> characterWidthsMm(const SealDocument& doc, const GlyphLine& chars, int k)
{
    std::vector<double> widths;
    for (const GlyphRecord& c : chars)
        widths.push_back(getcharl(c, doc.line(k).CharWidthPct));
    return widths;
}

// The inset of line k's path as the layout reaches it: the frame, then each
// line's top indent, height, bottom indent and underline.
double pathInsetMm(const SealDocument& doc, const OutlineText& text, int k)
{
    double inset = frameDepthMm(doc);
    for (int j = 1; j <= k && j <= int(text.lines.size()); ++j) {
        const TextLineSettings& settings = doc.line(j);
        const double height = lineHeightMm(doc, text.lines[size_t(j - 1)], j);
        if (j == k) {
            // "Снизу" stands the characters on the line's inner edge, "Посередине" on its middle.
            const int placement = settings.Placement & 0xFF;
            return inset + settings.TopIndentMm
                   + (placement == 0   ? height
                      : placement == 2 ? height / 2
                                       : 0.0);
        }
        inset += settings.TopIndentMm + height + settings.BottomIndentMm
                 + std::max(settings.Underline.ThicknessMm, 0.0);
    }
    return inset;
}

// One repeat of a ring text and the path it is spread round, stretched
// over the whole ring as the layout spreads a text that is alone on its line.
struct RingTrial {
    const TextPathState& path;
    const std::vector<double>& unit;
    const std::vector<bool>& blank; // the unit's spaces, which show nothing
    int shiftPct = 0;
    int rasterPx = 0; // the raster the characters are placed on, whole pixels
    qint32 sealSizeMm = 0;
};

// How far (mm along the ring) the gap between the trial's last repeat and
// its first, from the last character that shows to the first, strays from
// the gaps between the other repeats.
double seamStray(const RingTrial& trial, int count, double finalWidthMm)
{
    std::vector<double> widths;
    for (int r = 0; r < count; ++r)
        widths.insert(widths.end(), trial.unit.begin(), trial.unit.end());
    widths.back() = finalWidthMm;
    const int last = trial.path.TextPathLast();
    RunSpacing spacing; // stretched over the whole ring, the first character centred on its start
    spacing.shiftPct = trial.shiftPct;
    const std::vector<int> samples
        = runSamples(widths, {0, last}, last, trial.path.TextPathLengthMm, spacing);
    const auto shows = std::find(trial.blank.begin(), trial.blank.end(), false);
    const size_t firstShown = size_t(shows - trial.blank.begin());
    const size_t lastShown
        = size_t(std::find(trial.blank.rbegin(), trial.blank.rend(), false).base() - trial.blank.begin() - 1);
    // Each character stands on the whole pixel its sample falls in, as the layout puts it.
    auto angle = [&](size_t i) {
        const PathPoint& p = trial.path.TextPath[size_t(samples[i])];
        return std::atan2(int(mmtop(trial.rasterPx, p.Y, trial.sealSizeMm)),
                          int(mmtop(trial.rasterPx, p.X, trial.sealSizeMm)));
    };
    const size_t per = trial.unit.size();
    std::vector<double> gaps;
    for (int r = 0; r < count; ++r) {
        const size_t next = (size_t(r + 1) % size_t(count)) * per + firstShown;
        gaps.push_back(std::remainder(angle(next) - angle(size_t(r) * per + lastShown) - std::numbers::pi,
                                      2 * std::numbers::pi)
                       + std::numbers::pi);
    }
    const double others = std::accumulate(gaps.begin(), gaps.end() - 1, 0.0) / (count - 1);
    const PathPoint& start = trial.path.TextPath.front();
    return std::abs(gaps.back() - others) * std::hypot(start.X, start.Y);
}

// A space to end the last repeat with: the character, its size in points
// (0: no space at all) and its width along the line.
struct FinalSpace {
    char32_t ch = U' ';
    int sizePt = 0;
    double widthMm = 0.0;
};

// The spaces of Unicode, each of its own width, at every size up to the
// unit's final space's: widths a few hundredths of a millimetre apart.
std::vector<FinalSpace> finalSpaces(const GlyphRecord& unitSpace, double mmPerPoint, int widthPct)
{
    std::vector<FinalSpace> spaces{{U' ', 0, 0.0}};
    const int unitPt = int(std::lround(unitSpace.heightMm / mmPerPoint));
    for (char32_t ch : {U' ', U'\u2002', U'\u2004', U'\u2005', U'\u2006', U'\u2009', U'\u200A'})
        for (int pt = 1; pt <= unitPt; ++pt) {
            GlyphRecord space = unitSpace;
            space.ch = ch;
            space.heightMm = pt * mmPerPoint;
            spaces.push_back({ch, pt, getcharl(space, widthPct)});
        }
    return spaces;
}

// The characters of a ring land on the samples of its path (about 0.06 mm
// apart on a 40 mm seal) and on whole pixels, and the path's last sample
// lies short of its first by up to two samples: spread plainly, the repeats
// meet at the seam a sample or two apart. So the last repeat ends with the
// space, and the ring takes the count (the most that fit, or one fewer),
// that bring the seam nearest the gaps between the other repeats.
std::pair<int, FinalSpace> evenRing(const RingTrial& trial, const std::vector<FinalSpace>& spaces, int most)
{
    std::pair<int, FinalSpace> best{most, {}};
    double bestError = std::numeric_limits<double>::infinity();
    for (int count = most; count >= std::max(2, most - 1); --count)
        for (const FinalSpace& space : spaces)
            if (const double error = seamStray(trial, count, space.widthMm); error < bestError - 1e-9) {
                bestError = error;
                best = {count, space};
            }
    return best;
}

// Writes block k - 1 of the text `count` times in all, the last time with
// `space` for its final character when one is given.
void repeatBlock(QTextDocument& text, int k, int count, const std::optional<FinalSpace>& space)
{
    const QTextBlock block = text.findBlockByNumber(k - 1);
    QTextCursor cursor(&text);
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    const QTextDocumentFragment unit = cursor.selection();
    cursor.clearSelection();
    for (int i = 1; i < count; ++i)
        cursor.insertFragment(unit);
    if (!space)
        return;
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    QTextCharFormat format = cursor.charFormat();
    format.setFontPointSize(space->sizePt);
    cursor.insertText(space->sizePt == 0 ? QString() : QString::fromUcs4(&space->ch, 1), format);
}

} // namespace

bool isMicroTextRing(const SealDocument& doc, int k)
{
    const OutlineText text = outlineText(doc);
    if (k < 1 || k > int(text.lines.size()))
        return false;
    const OutlineTextLine& line = text.lines[size_t(k - 1)];
    const double pct = doc.line(k).CharHeightPct / 100.0;
    return !line.upper.empty() && line.lower.empty()
           && std::all_of(line.upper.begin(), line.upper.end(),
                          [pct](const GlyphRecord& c) { return c.heightMm * pct < MicroTextCellLimitMm; });
}

std::vector<std::pair<int, int>> closeMicroTextRings(SealDocument& doc)
{
    std::vector<std::pair<int, int>> closed;
    if (doc.OutlineKind != Circle || !doc.AutoDistribute)
        return closed;
    const OutlineText text = outlineText(doc);
    for (int k = 1; k <= int(text.lines.size()); ++k) {
        if (!isMicroTextRing(doc, k))
            continue;
        const GlyphLine& chars = text.lines[size_t(k - 1)].upper;
        const std::vector<double> unit = characterWidthsMm(doc, chars, k);
        const double unitMm = std::accumulate(unit.begin(), unit.end(), 0.0);
        TextPathState path;
        sampleoval(doc.OutlineRadiusMm, doc.OutlineRadiusMm, pathInsetMm(doc, text, k), path);
        if (unitMm <= 0 || path.TextPathLengthMm <= unitMm)
            continue;
        std::vector<bool> blank;
        for (const GlyphRecord& c : chars)
            blank.push_back(c.ch == U' ');
        const RingTrial trial{path,          unit, blank, doc.line(k).ShiftPct, doc.RasterResolutionPx,
                              doc.SealSizeMm};
        // As many whole repeats as fit: the characters stand at least their own width apart.
        const int most = int(std::floor(path.TextPathLengthMm / unitMm));
        // Only a final space is changed: a character that shows keeps its place.
        if (chars.back().ch != U' ' || most < 2 || std::all_of(blank.begin(), blank.end(), std::identity())) {
            repeatBlock(*doc.UpperText, k, most, std::nullopt);
            closed.emplace_back(k, most);
            continue;
        }
        const auto [count, space]
            = evenRing(trial, finalSpaces(chars.back(), doc.TextMmPerPoint, doc.line(k).CharWidthPct), most);
        repeatBlock(*doc.UpperText, k, count, space);
        closed.emplace_back(k, count);
    }
    return closed;
}

} // namespace tesmo
