#include "canvas/large_picture.h"
#include "render/renderer.h"
#include "template_samples.h"

#include <QTextBlock>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

using namespace tesmo;

namespace {

constexpr int SizePx = 2800;

// An angle's stretch of the rim: [first, last] sample of a run of angles at
// which the rim's white letters show.
struct LetterRun {
    int first;
    int last;
};

// The letters of the rim seen from the centre: the runs of angles at which
// some pixel between radii inner and outer (pixels) is white, the angle
// stepped by `step` pixels of arc at the middle radius. The runs go round the
// circle; a run over the start is joined to the last.
std::vector<LetterRun> whiteRuns(const QImage& seal, double inner, double outer, double step, int& samples)
{
    const double middle = (inner + outer) / 2;
    samples = int(std::lround(2 * std::numbers::pi * middle / step));
    const double cx = seal.width() / 2, cy = seal.height() / 2;
    std::vector<bool> white(size_t(samples), false);
    for (int a = 0; a < samples; ++a) {
        const double angle = 2 * std::numbers::pi * a / samples;
        for (double r = inner; r <= outer && !white[size_t(a)]; r += 0.5)
            white[size_t(a)] = seal.pixel(int(std::floor(cx + r * std::cos(angle))),
                                          int(std::floor(cy + r * std::sin(angle))))
                               == qRgb(255, 255, 255);
    }
    // Start at an angle without letters, so that no run wraps.
    int start = 0;
    while (start < samples && white[size_t(start)])
        ++start;
    std::vector<LetterRun> runs;
    for (int i = 0; i < samples; ++i) {
        const int a = (start + i) % samples;
        if (!white[size_t(a)])
            continue;
        if (!runs.empty() && runs.back().last == start + i - 1)
            runs.back().last = start + i;
        else
            runs.push_back({start + i, start + i});
    }
    return runs;
}

} // namespace

// The rim's repeats go round the whole ring: between the last repeat and the
// first lies the same gap as between any two. The gaps are measured on the
// picture at 2800 pixels between the runs of white letters, each repeat's
// first letter found from the first repeat's, which stands centred on the
// bottom of the ring. The characters of a ring text land on the samples of
// its path, 0.064 mm apart at 40 mm (4.2 pixels) and 0.098 mm at 50 mm, and on
// whole pixels: a gap between repeats is as true as that.
TEST(MicroTextRingSeam, TheLastRepeatMeetsTheFirstAsTheyMeetEachOther)
{
    const std::optional<SealTemplate> official
        = findTemplate(QStringLiteral("Гербовая печать (ГОСТ Р 51511)"), {shippedTemplateFolder()});
    ASSERT_TRUE(official);
    const struct {
        const char* diameter;
        const char* certificate;
    } cases[] = {{"40", "7"},      {"45", "0123-45/2026"}, {"50", "РОСС RU.001"}, {"42.5", "12"},
                 {"41", "000001"}, {"47", "99"},           {"48.5", "№ 5/Б"},     {"43", "1234567"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.diameter) + " " + c.certificate);
        SealDocument doc;
        ASSERT_EQ(readTemplate(*official, doc), QString());
        FieldValues values = sampleFieldValues(doc);
        values[DiameterField] = QString::fromUtf8(c.diameter);
        values[QStringLiteral("Номер сертификата")] = QString::fromUtf8(c.certificate);
        ASSERT_EQ(makeFromTemplate(doc, values), QString());
        const int repeats = int(doc.UpperText->firstBlock().text().count(QStringLiteral("СЕРТИФИКАТ")));
        ASSERT_GE(repeats, 3);

        QImage seal = largePicture(SizePx, SizePx);
        RenderOptions options;
        options.create = true;
        preview(doc, seal, options);
        const double pxPerMm = double(SizePx) / doc.SealSizeMm;
        const double outlinePx = doc.OutlineRadiusMm * pxPerMm;
        constexpr double StepPx = 0.25;
        int samples = 0;
        const std::vector<LetterRun> runs
            = whiteRuns(seal, outlinePx - 1.25 * pxPerMm, outlinePx - 0.1 * pxPerMm, StepPx, samples);
        // The first letter: the run over the bottom of the ring, a quarter turn from the start.
        const int bottom = samples / 4;
        auto covers = [&](const LetterRun& run, int at) {
            return (run.first <= at && at <= run.last)
                   || (run.first <= at + samples && at + samples <= run.last);
        };
        const auto first = std::find_if(runs.begin(), runs.end(),
                                        [&](const LetterRun& run) { return covers(run, bottom); });
        ASSERT_NE(first, runs.end());
        // The gap before each repeat's first letter, the first repeat's (the seam) first: each
        // other repeat's first letter is the run that starts nearest a whole share of the ring on.
        std::vector<double> gapsPx;
        for (int r = 0; r < repeats; ++r) {
            const double expected = first->first + double(r) * samples / repeats;
            auto away = [&](const LetterRun& run) {
                return std::abs(std::remainder(run.first - expected, samples));
            };
            size_t at = 0;
            for (size_t i = 1; i < runs.size(); ++i)
                if (away(runs[i]) < away(runs[at]))
                    at = i;
            const size_t before = (at + runs.size() - 1) % runs.size();
            const int start = runs[at].first + (at == 0 ? samples : 0);
            gapsPx.push_back((start - runs[before].last - 1) * StepPx);
        }
        const auto [least, most] = std::minmax_element(gapsPx.begin() + 1, gapsPx.end());
        EXPECT_GE(gapsPx[0], *least - 1.0);
        EXPECT_LE(gapsPx[0], *most + 1.0);
    }
}
