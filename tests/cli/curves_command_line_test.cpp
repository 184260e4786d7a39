// tesmo render writing curves (-o seal.svg, --curves -o seal.pdf) and
// mirrored output (--mirror), drawn back and measured against the picture
// of the same seal.

#include "cli/command_line.h"
#include "export/curves_measure.h"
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

constexpr int CurvesSide = 1000;

// The seal drawn by `render` with the options into a file of the given name.
QString rendered(const QTemporaryDir& dir, const char* name, const QStringList& options)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    EXPECT_EQ(
        runCommandLine(QStringList{"render", "-o", path, "--size", QString::number(CurvesSide)} + options), 0)
        << name << " " << options.join(' ').toStdString();
    return path;
}

QImage flippedLeftToRight(const QImage& picture)
{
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
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        QTemporaryDir dir;
        const QImage raster(rendered(dir, "seal.png", design.options));
        ASSERT_EQ(raster.size(), QSize(CurvesSide, CurvesSide));
        const QImage svg = drawSvgBack(rendered(dir, "seal.svg", design.options), raster.size());
        const QImage pdf
            = drawPdfBack(rendered(dir, "seal.pdf", design.options + QStringList{"--curves"}), raster.size());
        for (const auto& [kind, drawn] : {std::pair{"SVG", svg}, std::pair{"PDF", pdf}}) {
            const CurvesMatch match = matchCurves(raster.convertToFormat(QImage::Format_RGB32), drawn);
            EXPECT_EQ(match.awayFromEdges, 0) << kind;
            EXPECT_GT(match.ink, 0) << kind;
            EXPECT_LT(match.differingShareOfInk(), design.mostDiffering) << kind;
            std::printf("%s, %s at %d px: %lld of %lld ink pixels differ (%.2f %%)\n", design.name, kind,
                        CurvesSide, static_cast<long long>(match.differing),
                        static_cast<long long>(match.ink), 100 * match.differingShareOfInk());
        }
    }
}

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
    const QRegularExpression line(QStringLiteral("^Кривые: (\\d+)%$"), QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator it = line.globalMatch(said); it.hasNext();)
        percents << it.next().captured(1).toInt();
    ASSERT_GE(percents.size(), 3) << said.toStdString();
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end())) << said.toStdString();
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end()), percents.end()) << said.toStdString();
}

TEST(CurvesCommandLine, MirrorFlipsThePictureAndTheCurvesLeftToRight)
{
    QTemporaryDir dir;
    const QStringList design{"--upper", "ЗЕРКАЛО", "--centre", "Л", "--rotate", "10"};
    const QImage plain(rendered(dir, "plain.png", design));
    const QImage mirrored(rendered(dir, "mirrored.png", design + QStringList{"--mirror"}));
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(plain, flippedLeftToRight(plain)); // the design is not its own mirror image
    EXPECT_EQ(mirrored, flippedLeftToRight(plain));

    // The renderer's smoothed edges may round a mirrored edge's cover to a
    // level or a few apart; a curve of its own would differ by far more.
    const QSize size(CurvesSide, CurvesSide);
    const QImage plainCurves = flippedLeftToRight(drawSvgBack(rendered(dir, "plain.svg", design), size));
    const QImage mirroredCurves
        = drawSvgBack(rendered(dir, "mirrored.svg", design + QStringList{"--mirror"}), size);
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
}
