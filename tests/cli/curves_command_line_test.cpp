// tesmo render writing curves (-o seal.svg, --curves -o seal.pdf) and
// mirrored output (--mirror), drawn back and measured against the picture
// of the same seal.

#include "cli/command_line.h"
#include "export/curves_measure.h"
#include "export/ink_tracing.h"
#include "sheet/pdf_measure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace tesmo;
using namespace tesmo::testing_curves;

namespace {

// Every curves test renders at 1000 pixels, so the SVG and PDF drawn back can be compared with the
// PNG pixel for pixel.
constexpr int CurvesSide = 1000;

// The seal drawn by `render` with the options into a file of the given name.
QString rendered(const QTemporaryDir& dir, const char* name, const QStringList& options)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    // EXPECT rather than ASSERT, so the path is returned even after a failed run; the file name
    // and options label the failure.
    EXPECT_EQ(
        runCommandLine(QStringList{"render", "-o", path, "--size", QString::number(CurvesSide)} + options), 0)
        << name << " " << options.join(' ').toStdString();
    return path;
}

QImage flippedLeftToRight(const QImage& picture)
{
    // mirrored(true, false) flips horizontally only, swapping left and right and keeping top and
    // bottom.
    return picture.mirrored(true, false);
}

} // namespace

TEST(CurvesCommandLine, CurvesDrawnBackMatchThePictureUpToItsEdges)
{
    // The smoothing of pixel steps changes a few per cent of the ink; a worn
    // seal's one-pixel scratches and specks, more.
    struct Design {
        const char* name;
        QStringList options;
        double mostDiffering;
    };
    const Design designs[] = {
        {"circle with text",
         {"--upper", "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ТЕСМО»", "--lower", "г. Москва", "--centre",
          "ДЛЯ", "--centre", "ДОКУМЕНТОВ"},
         0.05},
        {"polygon with a picture frame",
         {"--outline", "polygon:6x19", "--picture-frame", "--centre", "ОТК"},
         0.05},
        {"worn and rotated", {"--rotate", "23", "--blur", "tl", "--scratch", "br", "--seed", "7"}, 0.2},
        {"negative", {"--centre", "НЕГАТИВ", "--negative"}, 0.05},
    };
    // Each design is rendered as a PNG, an SVG and a --curves PDF from the same options; the
    // vector files are drawn back at the PNG's size and matched against it, which needs
    // awayFromEdges to be zero and the differing share of ink under the design's bound.
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        QTemporaryDir dir;
        const QImage raster(rendered(dir, "seal.png", design.options));
        ASSERT_EQ(raster.size(), QSize(CurvesSide, CurvesSide));
        const QImage svg = drawSvgBack(rendered(dir, "seal.svg", design.options), raster.size());
        const QImage pdf
            = drawPdfBack(rendered(dir, "seal.pdf", design.options + QStringList{"--curves"}), raster.size());
        // The structured binding pairs each drawn-back picture with its label for the messages.
        for (const auto& [kind, drawn] : {std::pair{"SVG", svg}, std::pair{"PDF", pdf}}) {
            const CurvesMatch match = matchCurves(raster.convertToFormat(QImage::Format_RGB32), drawn);
            EXPECT_EQ(match.awayFromEdges, 0) << kind;
            EXPECT_GT(match.ink, 0) << kind;
            EXPECT_LT(match.differingShareOfInk(), design.mostDiffering) << kind;
            // Prints the measured difference for each run; for example 500 of 20000 ink pixels
            // prints 2.50 %.
            std::printf("%s, %s at %d px: %lld of %lld ink pixels differ (%.2f %%)\n", design.name, kind,
                        CurvesSide, static_cast<long long>(match.differing),
                        static_cast<long long>(match.ink), 100 * match.differingShareOfInk());
        }
    }
}

// popplerListing is given the poppler tool names pdfimages and pdffonts; an empty listing is taken
// as no embedded picture and no font, while the PDF without --curves lists exactly one picture.
TEST(CurvesCommandLine, APdfWithCurvesHoldsNoPictureAndNoFont)
{
    QTemporaryDir dir;
    const QString curves = rendered(dir, "curves.pdf", {"--curves"});
    EXPECT_EQ(popplerListing(QStringLiteral("pdfimages"), curves), QStringList());
    EXPECT_EQ(popplerListing(QStringLiteral("pdffonts"), curves), QStringList());
    // Without --curves the PDF still holds the picture.
    EXPECT_EQ(popplerListing(QStringLiteral("pdfimages"), rendered(dir, "picture.pdf", {})).size(), 1);
}

TEST(CurvesCommandLine, TracingShowsItsProgress)
{
    QTemporaryDir dir;
    ::testing::internal::CaptureStderr();
    rendered(dir, "seal.svg", {});
    const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
    // Rising percentages from 0 to 100, each line once.
    QList<int> percents;
    // MultilineOption lets ^ and $ match at each line, so only whole lines of the form «Кривые:
    // N%» are taken.
    const QRegularExpression line(QStringLiteral("^Кривые: (\\d+)%$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = line.globalMatch(said); it.hasNext();)
        percents << it.next().captured(1).toInt();
    ASSERT_GE(percents.size(), 3) << said.toStdString();
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    // is_sorted allows equal neighbours, and adjacent_find finding no equal pair rules them out,
    // so together the percentages rise strictly.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << said.toStdString();
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end()) << said.toStdString();
}

TEST(CurvesCommandLine, MirrorFlipsThePictureAndTheCurvesLeftToRight)
{
    QTemporaryDir dir;
    // The design is rotated and carries text, so its mirror image differs from it, which the first
    // check confirms before the flip is compared.
    const QStringList design{"--upper", "ЗЕРКАЛО", "--centre", "Л", "--rotate", "10"};
    const QImage plain(rendered(dir, "plain.png", design));
    const QImage mirrored(rendered(dir, "mirrored.png", design + QStringList{"--mirror"}));
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(plain, flippedLeftToRight(plain)); // the design is not its own mirror image
    EXPECT_EQ(mirrored, flippedLeftToRight(plain));

    // The renderer's smoothed edges may round a mirrored edge's cover to a
    // level or a few apart; a curve of its own would differ by far more.
    const QSize size(CurvesSide, CurvesSide);
    // The plain SVG is drawn back and then flipped, so it should match the mirrored SVG drawn back
    // directly.
    const QImage plainCurves = flippedLeftToRight(drawSvgBack(rendered(dir, "plain.svg", design), size));
    const QImage mirroredCurves
        = drawSvgBack(rendered(dir, "mirrored.svg", design + QStringList{"--mirror"}), size);
    // The largest colour distance over the whole 1000×1000 picture is kept, so a single pixel
    // above 3 * 8 fails the test.
    int largestDifference = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            largestDifference = std::max(largestDifference,
                                         colourDistance(plainCurves.pixel(x, y), mirroredCurves.pixel(x, y)));
    EXPECT_LE(largestDifference, 3 * 8);
}

TEST(CurvesCommandLine, HelpNamesCurvesAndMirror)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runCommandLine({"render", "--help"}), 0);
    const QString help = QString::fromStdString(::testing::internal::GetCapturedStdout()).simplified();
    EXPECT_TRUE(help.contains(QStringLiteral("кривые .svg"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--curves PDF: записать печать кривыми"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--mirror Отразить печать слева направо")))
        << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("--min-dot <ММ> Кривые: не обводить точки")))
        << help.toStdString();
}

namespace {

// The longest `d` attribute of an SVG file, in bytes.
qsizetype longestPathData(const QString& svgPath)
{
    // Collects the length of each d attribute in the SVG and returns the largest.
    QFile file(svgPath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    qsizetype longest = 0;
    // The search restarts one byte past the last match; at + 4 skips the four bytes of ` d="`, so
    // ` d="M0 0Z"` measures 5. A missing closing quote gives a negative length that max ignores.
    for (qsizetype at = svg.indexOf(" d=\""); at >= 0; at = svg.indexOf(" d=\"", at + 1))
        longest = std::max(longest, svg.indexOf('"', at + 4) - (at + 4));
    return longest;
}

// The pieces of ink in a picture (pixels joined by a side or a corner) and
// of white enclosed by ink (joined by a side) less than minPx wide and
// high: their numbers, and a mark on each pixel of their bounding boxes
// grown by `around` pixels.
struct SmallPieces {
    int ink = 0;
    int holes = 0;
    std::vector<bool> around;
};
// Flood-fills each unseen pixel's piece, joining ink through all eight neighbours and white only
// through the four sharing a side.
template <typename InkAt> SmallPieces smallPieces(QSize size, InkAt inkAt, int minPx, int around)
{
    const int w = size.width(), h = size.height();
    SmallPieces small;
    std::vector<bool> seen(size_t(w) * size_t(h));
    small.around.resize(seen.size());
    std::vector<QPoint> piece;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * size_t(w) + size_t(x0)])
                continue;
            const bool ink = inkAt(x0, y0);
            // piece is grown while it is walked by index rather than by iterator, since
            // emplace_back may reallocate; seen marks each pixel once, so every pixel joins
            // exactly one piece.
            piece.assign(1, QPoint(x0, y0));
            seen[size_t(y0) * size_t(w) + size_t(x0)] = true;
            QRect box(x0, y0, 1, 1);
            bool reachesSide = false;
            for (size_t i = 0; i < piece.size(); ++i)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!ink && dx != 0 && dy != 0)
                            continue;
                        const int x = piece[i].x() + dx, y = piece[i].y() + dy;
                        // A neighbour outside the picture only sets reachesSide; a white piece
                        // that touches the border is not enclosed, so it is never counted as a
                        // hole.
                        if (x < 0 || y < 0 || x >= w || y >= h) {
                            reachesSide = true;
                            continue;
                        }
                        if (seen[size_t(y) * size_t(w) + size_t(x)] || inkAt(x, y) != ink)
                            continue;
                        seen[size_t(y) * size_t(w) + size_t(x)] = true;
                        piece.emplace_back(x, y);
                        box |= QRect(x, y, 1, 1);
                    }
            // A piece is small only if both its width and height are below minPx: with minPx 7, a
            // 6×6 speck counts while a 7×1 line does not.
            if (box.width() >= minPx || box.height() >= minPx || (!ink && reachesSide))
                continue;
            ++(ink ? small.ink : small.holes);
            // The box grown by around is clipped to the picture so the marks stay inside the
            // around vector.
            const QRect grown = box.adjusted(-around, -around, around, around) & QRect(QPoint(0, 0), size);
            for (int y = grown.top(); y <= grown.bottom(); ++y)
                for (int x = grown.left(); x <= grown.right(); ++x)
                    small.around[size_t(y) * size_t(w) + size_t(x)] = true;
        }
    return small;
}

} // namespace

// The heaviest wear at the largest size: 10000 strokes, blur on every side and the centre, two
// scratches, and a negative.
TEST(CurvesCommandLine, AHeavilyWornNegativeDrawsBackWholeInPathsThatReadersTake)
{
    QTemporaryDir dir;
    // -o comes last, so the PNG and SVG paths appended afterwards turn the same arguments into
    // both outputs.
    const QStringList worn{"render", "--size",    "2800", "--seed",    "4", "--strokes",  "10000", "--blur",
                           "t",      "--blur",    "b",    "--blur",    "l", "--blur",     "r",     "--blur",
                           "c",      "--scratch", "c",    "--scratch", "t", "--negative", "-o"};
    const QString png = dir.filePath(QStringLiteral("n.png")), svg = dir.filePath(QStringLiteral("n.svg"));
    ASSERT_EQ(runCommandLine(worn + QStringList{png}), 0);
    ASSERT_EQ(runCommandLine(worn + QStringList{svg}), 0);
    const QImage raster = QImage(png).convertToFormat(QImage::Format_RGB32);
    const CurvesMatch match = matchCurves(raster, drawSvgBack(svg, raster.size()));
    EXPECT_EQ(match.awayFromEdges, 0);
    EXPECT_GT(match.ink, 0);
    // No single path's d attribute may reach a million bytes.
    EXPECT_LT(longestPathData(svg), 1000 * 1000);
}

TEST(CurvesCommandLine, MinDotLeavesOutTheSmallSpecksAndChangesNothingElse)
{
    // The README's worn seal at 2800 px over 40 mm: 0.1 mm is 7 pixels.
    QTemporaryDir dir;
    const QStringList worn{"render",         "--size",   "2800", "--seed", "1",
                           "--auto-correct", "--rotate", "15",   "-o"};
    const QString png = dir.filePath(QStringLiteral("aged.png"));
    const QString all = dir.filePath(QStringLiteral("all.svg")),
                  some = dir.filePath(QStringLiteral("some.svg"));
    ASSERT_EQ(runCommandLine(worn + QStringList{png}), 0);
    ASSERT_EQ(runCommandLine(worn + QStringList{all}), 0);
    ASSERT_EQ(runCommandLine(worn + QStringList{some, "--min-dot", "0.1"}), 0);
    const QImage raster = QImage(png).convertToFormat(QImage::Format_RGB32);
    constexpr int DotPx = 7;

    const QImage allDrawn = drawSvgBack(all, raster.size()), someDrawn = drawSvgBack(some, raster.size());
    // The seal's one ink: its first pixel not white.
    QRgb ink = qRgb(255, 255, 255);
    // Walks pixels in row order until the first one that is not white and takes its colour as the
    // seal's ink.
    for (int i = 0; ink == qRgb(255, 255, 255); ++i)
        ink = raster.pixel(i % raster.width(), i / raster.width());
    // A drawn-back pixel counts as ink if it is nearer in colour to the ink than to white, which
    // absorbs the smoothing of curve edges.
    const auto inkAt = [ink](QRgb drawn) {
        return colourDistance(drawn, ink) < colourDistance(drawn, qRgb(255, 255, 255));
    };
    // True when any of the eight surrounding pixels inside the picture differs from this one in
    // the raster.
    const auto nearEdge = [&raster](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (raster.valid(x + dx, y + dy) && raster.pixel(x + dx, y + dy) != raster.pixel(x, y))
                    return true;
        return false;
    };
    // Marks every speck and enclosed hole smaller than 7 pixels, each box grown by one pixel,
    // treating any non-white raster pixel as ink.
    const SmallPieces rasterSpecks = smallPieces(
        raster.size(), [&raster](int x, int y) { return raster.pixel(x, y) != qRgb(255, 255, 255); }, DotPx,
        1);
    const std::vector<bool>& specks = rasterSpecks.around;

    // No outline, of ink or of a hole, is left within the raster's specks,
    // each in its box grown by a pixel; of all, thousands are.
    const auto speckOutlines = [&](double minDotPx) {
        int count = 0;
        const std::optional<std::vector<InkOutline>> outlines = traceInk(raster, {minDotPx}, nullptr);
        for (const InkOutline& outline : *outlines)
            for (const QPainterPath& shape : outline.shapes)
                for (const QPolygonF& ring : shape.toSubpathPolygons()) {
                    const QRect box = ring.boundingRect().toAlignedRect() & raster.rect();
                    bool inSpeck = true;
                    for (int y = box.top(); y <= box.bottom() && inSpeck; ++y)
                        for (int x = box.left(); x <= box.right() && inSpeck; ++x)
                            inSpeck = specks[size_t(y) * size_t(raster.width()) + size_t(x)];
                    count += inSpeck;
                }
        return count;
    };
    EXPECT_EQ(speckOutlines(DotPx), 0);
    EXPECT_GT(speckOutlines(0), 1000);

    // Drawn back, the two differ only at the specks and within a pixel of an
    // edge (where the pieces of a large shape may be cut apart elsewhere).
    qint64 changed = 0, elsewhere = 0;
    // Every pixel where the two drawings disagree must lie at a speck or beside an edge of the
    // raster; at least one must disagree, so --min-dot had an effect.
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            if (inkAt(allDrawn.pixel(x, y)) != inkAt(someDrawn.pixel(x, y))) {
                ++changed;
                elsewhere += !specks[size_t(y) * size_t(raster.width()) + size_t(x)] && !nearEdge(x, y);
            }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(elsewhere, 0);
}

TEST(CurvesCommandLine, MinDotTakesMillimetresFromZeroToFiveForCurvesOnly)
{
    QTemporaryDir dir;
    const struct {
        const char* value;
        const char* output;
        int status;
    } cases[] = {
        {"0", "a.svg", 0},    {"0,05", "b.svg", 0}, {"5", "c.pdf", 0},   {"-0.1", "d.svg", 2},
        {"5.01", "e.svg", 2}, {"мало", "f.svg", 2}, {"0.1", "g.png", 2}, {"0.1", "h.pdf", 2},
    };
    for (const auto& c : cases) {
        QStringList arguments{"render",
                              "--size",
                              "250",
                              "--min-dot",
                              QString::fromUtf8(c.value),
                              "-o",
                              dir.filePath(QString::fromLatin1(c.output))};
        // Only c.pdf gets --curves; h.pdf is left without it and must be refused.
        if (QByteArray(c.output) == "c.pdf")
            arguments << "--curves";
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runCommandLine(arguments), c.status) << c.value << " " << c.output;
        const QString said = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
        // The error output names --min-dot exactly when the run is refused.
        EXPECT_EQ(said.contains(QStringLiteral("--min-dot")), c.status != 0) << said.toStdString();
    }
}
