/*
 * Checks the finishing options, which are picture steps such as blur, rotate, fill and negative,
 * plus settings such as strokes, tolerance, ink and seed. readFinishingOptions reads them from a
 * QCommandLineParser into FinishingOptions, keeping the steps in order and the settings apart. Bad
 * values must be named in the error text, and through runCommandLine they give status 2 with no
 * picture written. Further runs check that a seed reproduces a picture exactly and that ink, fill
 * and negative change its colours.
 */
#include "cli/command_line.h"
#include "cli/finishing_arguments.h"
#include "qstring_printer.h"

#include <QCommandLineParser>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// The parser takes the first list entry as the program name, so the options follow it.
// readFinishingOptions gets 1000 here, and the --fill cases show its reach: 3,999 is accepted and
// 1000,0 refused. The returned error is empty on success.
QString readOptions(const QStringList& arguments, FinishingOptions& options)
{
    QCommandLineParser parser;
    addFinishingOptions(parser);
    EXPECT_TRUE(parser.parse(QStringList{QStringLiteral("tesmo render")} + arguments))
        << parser.errorText().toStdString();
    return readFinishingOptions(parser, 1000, options);
}

} // namespace

TEST(FinishingArguments, KeepTheStepsInTheOrderGiven)
{
    FinishingOptions options;
    // Only blur, rotate, negative, fill, scratch and auto-correct become steps, seven here in the
    // order typed, with rotate twice. Strokes, tolerance, ink and seed are settings and add no
    // step.
    ASSERT_EQ(readOptions({"--blur",      "br", "--rotate", "15",     "--negative",     "--fill",    "3,999",
                           "--scratch",   "t",  "--rotate", "-90",    "--auto-correct", "--strokes", "20",
                           "--tolerance", "7",  "--ink",    "FF8000", "--seed",         "4000000000"},
                          options),
              QString());
    ASSERT_EQ(options.steps.size(), 7u);
    EXPECT_EQ(options.steps[0].kind, FinishingStep::Blur);
    // The position words become points: "br" reads as (2,2) and "t" as (1,0).
    EXPECT_EQ(options.steps[0].point, QPoint(2, 2));
    EXPECT_EQ(options.steps[1].kind, FinishingStep::Rotate);
    EXPECT_EQ(options.steps[1].degrees, 15);
    EXPECT_EQ(options.steps[2].kind, FinishingStep::Negative);
    EXPECT_EQ(options.steps[3].kind, FinishingStep::Fill);
    EXPECT_EQ(options.steps[3].point, QPoint(3, 999));
    EXPECT_EQ(options.steps[4].kind, FinishingStep::Scratch);
    EXPECT_EQ(options.steps[4].point, QPoint(1, 0));
    EXPECT_EQ(options.steps[5].degrees, -90);
    EXPECT_EQ(options.steps[6].kind, FinishingStep::AutoCorrect);
    EXPECT_EQ(options.strokes, 20);
    EXPECT_EQ(options.tolerance, 7);
    EXPECT_EQ(options.ink, Colour(0x0080FF)); // RRGGBB typed, 0x00BBGGRR kept
    // 4000000000 is above the largest signed 32-bit int, so the seed must be read as unsigned.
    EXPECT_EQ(options.seed, 4000000000u);

    FinishingOptions defaults;
    ASSERT_EQ(readOptions({}, defaults), QString());
    EXPECT_TRUE(defaults.steps.empty());
    EXPECT_EQ(defaults.strokes, 1000);
    EXPECT_EQ(defaults.tolerance, 3);
    // With no --ink or --seed both settings test false, as unset.
    EXPECT_FALSE(defaults.ink);
    EXPECT_FALSE(defaults.seed);
}

TEST(FinishingArguments, NameTheOptionOfABadValue)
{
    // Each case must fail with an error that starts with the option holding the bad value.
    // Examples are a rotation of 361, a fill point at 1000 or below 0, 0 or 10001 strokes,
    // tolerance 21, and ink that is not six hex digits.
    const struct {
        QStringList arguments;
        const char* option;
    } cases[] = {
        {{"--rotate", "361"}, "--rotate"},     {{"--rotate", "a"}, "--rotate"},
        {{"--fill", "1000,0"}, "--fill"},      {{"--fill", "5"}, "--fill"},
        {{"--fill", "-1,3"}, "--fill"},        {{"--blur", "centre"}, "--blur"},
        {{"--scratch", ""}, "--scratch"},      {{"--strokes", "0"}, "--strokes"},
        {{"--strokes", "10001"}, "--strokes"}, {{"--tolerance", "21"}, "--tolerance"},
        {{"--ink", "12345"}, "--ink"},         {{"--ink", "GG0000"}, "--ink"},
        {{"--seed", "-1"}, "--seed"},
    };
    for (const auto& c : cases) {
        FinishingOptions options;
        const QString error = readOptions(c.arguments, options);
        EXPECT_TRUE(error.startsWith(QLatin1String(c.option)))
            << c.arguments.join(' ').toStdString() << ": " << error.toStdString();
    }
}

TEST(FinishingCommandLine, RefusesBadValuesWithStatusTwo)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("x.png"));
    // At --size 300 the point 300,1 lies off the picture, so --fill refuses it just as --rotate
    // 400, an unknown blur position and tolerance 0 are refused.
    for (const QStringList& bad : {QStringList{"--rotate", "400"}, QStringList{"--blur", "up"},
                                   QStringList{"--fill", "300,1"}, QStringList{"--tolerance", "0"}})
        EXPECT_EQ(runCommandLine(QStringList{"render", "-o", png, "--size", "300"} + bad), 2)
            << bad.join(' ').toStdString();
    EXPECT_FALSE(QFile::exists(png));
}

TEST(FinishingCommandLine, ASeedRepeatsTheRunExactly)
{
    QTemporaryDir dir;
    // Auto-correct, 300 strokes and a rotation make a run that depends on the seed. The same seed
    // twice must give equal pictures, and another seed a different one.
    auto run = [&](const char* name, const char* seed) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_EQ(runCommandLine({"render", "-o", path, "--size", "300", "--seed", seed, "--auto-correct",
                                  "--strokes", "300", "--rotate", "15"}),
                  0);
        return QImage(path);
    };
    const QImage first = run("a.png", "1"), again = run("b.png", "1"), other = run("c.png", "2");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(FinishingCommandLine, InkAndFillAndNegativeReachThePicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.png"));
    // The ink draws the seal green and the fill paints the ground outside it
    // in the ink; the negative turns both magenta and the white inside black.
    ASSERT_EQ(runCommandLine(
                  {"render", "-o", path, "--size", "300", "--ink", "00FF00", "--fill", "0,0", "--negative"}),
              0);
    const QImage picture(path);
    int magenta = 0, black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels are counted only when they are exactly magenta or exactly black.
            magenta += picture.pixel(x, y) == qRgb(255, 0, 255);
            black += picture.pixel(x, y) == qRgb(0, 0, 0);
        }
    // Point 0,0 is where the fill started, outside the seal, so after the negative it must be
    // magenta.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_GT(black, 10000);
    // Together the two counts must cover all 90,000 pixels, so no other colour may appear
    // anywhere.
    EXPECT_EQ(magenta + black, 300 * 300) << "nothing else";
}
