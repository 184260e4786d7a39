/*
 * Turns the render verb's finishing options into an ordered list of steps, then runs those steps
 * on a raster. addFinishingOptions declares the options on the parser. readFinishingOptions checks
 * the run settings, ink and seed, then walks the options in command-line order and pairs each
 * mention with its matching value; readStep turns each pair into a step or an error text.
 * applyFinishing walks the finished list and sends each step to the rotation, negative, flood-fill
 * or wear-stroke routines. All the steps share one rotation buffer, the ink colour and the random
 * source.
 */
#include "finishing_arguments.h"

#include "raster/flood_fill.h"
#include "raster/negative.h"
#include "raster/rotation.h"

#include <QCommandLineParser>
#include <QHash>

namespace tesmo {

namespace {

// The nine direction buttons, row by row from the top left.
const QStringList FocusNames{"tl", "t", "tr", "l", "c", "r", "bl", "b", "br"};

// Trims the text and accepts it only as an integer within minimum..maximum inclusive: " 45 "
// against -360..360 gives 45, while "400" and "4.5" give nothing.
std::optional<int> wholeNumber(const QString& text, int minimum, int maximum)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// The error text names the option with its "--" prefix and the accepted range, e.g. "--strokes"
// with 1 and 10000.
QString rangeError(const char* option, int minimum, int maximum)
{
    return QStringLiteral("--%1: нужно целое число от %2 до %3")
        .arg(QLatin1String(option))
        .arg(minimum)
        .arg(maximum);
}

// One step from an option and its value; nothing when the option is not a step.
std::optional<FinishingStep> readStep(const QString& name, const QString& value, int side, QString& error)
{
    FinishingStep step;
    if (name == QLatin1String("negative")) {
        step.kind = FinishingStep::Negative;
    } else if (name == QLatin1String("auto-correct")) {
        step.kind = FinishingStep::AutoCorrect;
    } else if (name == QLatin1String("rotate")) {
        // On a bad value the error is recorded but a step with 0 degrees is still built;
        // readFinishingOptions returns the error before it looks at the step, so that 0 is never
        // applied.
        const std::optional<int> degrees = wholeNumber(value, -360, 360);
        if (!degrees)
            error = rangeError("rotate", -360, 360);
        step.kind = FinishingStep::Rotate;
        step.degrees = degrees.value_or(0);
    } else if (name == QLatin1String("fill")) {
        // Needs exactly two comma-separated parts, each a pixel index inside a square of side
        // pixels: for side 500, "10,499" is accepted, while "10,500" and "10" are refused.
        const QStringList xy = value.split(QLatin1Char(','));
        const std::optional<int> x = xy.size() == 2 ? wholeNumber(xy[0], 0, side - 1) : std::nullopt;
        const std::optional<int> y = xy.size() == 2 ? wholeNumber(xy[1], 0, side - 1) : std::nullopt;
        if (!x || !y)
            error = QStringLiteral("--fill: нужно X,Y — пиксель рисунка, каждое от 0 до %1").arg(side - 1);
        step.kind = FinishingStep::Fill;
        step.point = {x.value_or(0), y.value_or(0)};
    } else if (name == QLatin1String("blur") || name == QLatin1String("scratch")) {
        // The index in FocusNames gives the cell of the 3x3 grid: "r" is index 5, so column 5%3=2
        // and row 5/3=1. An unknown name gives -1, which sets the error.
        const int place = int(FocusNames.indexOf(value.trimmed()));
        if (place < 0)
            error = QStringLiteral("--%1: нужно одно из %2").arg(name, FocusNames.join(QLatin1Char(' ')));
        step.kind = name == QLatin1String("blur") ? FinishingStep::Blur : FinishingStep::Scratch;
        step.point = {place % 3, place / 3};
    } else {
        // Options that are not steps (strokes, tolerance, ink, seed, help and others) give
        // nothing, and the caller skips them without an error.
        return std::nullopt;
    }
    return step;
}

} // namespace

// strokes and tolerance are declared with default values, so parser.value returns "1000" and "3"
// when they are not given; readFinishingOptions depends on this.
void addFinishingOptions(QCommandLineParser& parser)
{
    parser.addOption({QStringLiteral("rotate"),
                      QStringLiteral("Доработка (шаги выполняются в порядке, в котором заданы): повернуть "
                                     "рисунок по часовой стрелке на целое число градусов (от -360 до 360)."),
                      QStringLiteral("градусы")});
    parser.addOption(
        {QStringLiteral("negative"), QStringLiteral("Доработка: обратить цвет каждого пикселя.")});
    parser.addOption({QStringLiteral("fill"),
                      QStringLiteral("Доработка: залить область пикселя X,Y цветом краски."),
                      QStringLiteral("x,y")});
    parser.addOption(
        {QStringLiteral("blur"),
         QStringLiteral("Доработка: штрихи размытия, направленные к фокусу: tl t tr l c r bl b br "
                        "(углы, середины сторон, центр)."),
         QStringLiteral("фокус")});
    parser.addOption({QStringLiteral("scratch"),
                      QStringLiteral("Доработка: штрихи неточности (тонкие белые линии), направленные к "
                                     "фокусу."),
                      QStringLiteral("фокус")});
    parser.addOption({QStringLiteral("auto-correct"),
                      QStringLiteral("Доработка: штрихи размытия у случайной точки края, затем штрихи "
                                     "неточности у противоположной.")});
    parser.addOption({QStringLiteral("strokes"),
                      QStringLiteral("Число штрихов каждого прохода размытия или неточности (от 1 до 10000, "
                                     "по умолчанию 1000)."),
                      QStringLiteral("n"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("tolerance"),
                      QStringLiteral("На сколько пикселей штрих размытия затягивает краску в белое (от 1 до "
                                     "20, по умолчанию 3)."),
                      QStringLiteral("t"), QStringLiteral("3")});
    parser.addOption({QStringLiteral("ink"),
                      QStringLiteral("Цвет краски, которым рисуются чёрные элементы и заливка "
                                     "(шестнадцатеричный RRGGBB, по умолчанию 000000)."),
                      QStringLiteral("rrggbb")});
    parser.addOption(
        {QStringLiteral("seed"),
         QStringLiteral("Начальное число случайных штрихов, чтобы в точности повторить прогон (по "
                        "умолчанию — от часов)."),
         QStringLiteral("n")});
}

// The run settings are checked before any step, so a bad --strokes is refused even when no blur or
// scratch step uses it. The function returns at the first error and may leave options partly
// filled.
QString readFinishingOptions(const QCommandLineParser& parser, int side, FinishingOptions& options)
{
    const std::optional<int> strokes = wholeNumber(parser.value(QStringLiteral("strokes")), 1, 10000);
    if (!strokes)
        return rangeError("strokes", 1, 10000);
    const std::optional<int> tolerance = wholeNumber(parser.value(QStringLiteral("tolerance")), 1, 20);
    if (!tolerance)
        return rangeError("tolerance", 1, 20);
    options.strokes = *strokes;
    options.tolerance = *tolerance;

    // ink stays empty unless --ink is given.
    if (parser.isSet(QStringLiteral("ink"))) {
        options.ink = colourFromHex(parser.value(QStringLiteral("ink")));
        if (!options.ink)
            return QStringLiteral("--ink: нужен цвет из шести шестнадцатеричных цифр RRGGBB");
    }
    if (parser.isSet(QStringLiteral("seed"))) {
        bool ok = false;
        // toUInt accepts any unsigned 32-bit value; text that is negative or too large fails.
        const quint32 seed = parser.value(QStringLiteral("seed")).toUInt(&ok);
        if (!ok)
            return QStringLiteral("--seed: нужно целое число от 0 до 4294967295");
        options.seed = seed;
    }

    // The steps in the order given: the n-th mention of an option takes its n-th value.
    QHash<QString, int> mentions;
    // optionNames lists an option once for each time it appears, in command-line order. For
    // "--blur tl --rotate 90 --blur br" the list is blur, rotate, blur, and the per-name count
    // makes the second blur take values[1], which is "br".
    for (const QString& name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        const int mention = mentions[name]++;
        // Options without a value have an empty values list, so they get a null text here.
        const QString value = mention < values.size() ? values[mention] : QString();
        QString error;
        const std::optional<FinishingStep> step = readStep(name, value, side, error);
        if (!error.isEmpty())
            return error;
        if (step)
            options.steps.push_back(*step);
    }
    return QString();
}

void applyFinishing(const FinishingOptions& options, QImage& raster, Colour& ink, RandomSource& random,
                    ProgressSink* progress)
{
    // One scratch image is passed to every rotation step in the run.
    QImage rimage;
    for (const FinishingStep& step : options.steps) {
        // The blur flag is true for every kind except Scratch; only the Blur, Scratch and
        // AutoCorrect cases use this run.
        WearRun run{step.kind != FinishingStep::Scratch, options.strokes, options.tolerance};
        switch (step.kind) {
        case FinishingStep::Rotate:
            rotateRaster(raster, rimage, step.degrees, progress);
            break;
        case FinishingStep::Negative:
            negative(raster, progress);
            break;
        case FinishingStep::Fill:
            // ink is passed by reference to wearStrokes, so a fill that comes after a stroke step
            // paints in whatever colour that step left in it.
            floodFill(raster, step.point, toQRgb(ink));
            break;
        case FinishingStep::Blur:
        case FinishingStep::Scratch:
            // The grid cell becomes a focus point for the raster's current size, which is the size
            // after any earlier rotation.
            wearStrokes(raster, directionFocus(step.point.x(), step.point.y(), raster.size()), run, ink,
                        random, progress);
            break;
        case FinishingStep::AutoCorrect: {
            // A blur run at one focus, then the same settings with blur turned off at the second
            // focus; both runs draw from the one random source in turn.
            const AutoFoci foci = autoCorrectionFoci(raster.size(), random);
            wearStrokes(raster, foci.blur, run, ink, random, progress);
            run.blur = false;
            wearStrokes(raster, foci.inaccuracy, run, ink, random, progress);
            break;
        }
        }
    }
}

} // namespace tesmo
