/*
 * Dispatches the command-line verbs and implements render and dump. render registers its options
 * and checks their combinations in order: output file, format, sheet, laser, --min-dot and --size.
 * It then builds the design through makeRenderedDesign and writes it through writeSeal, either
 * once or for each row of a --data table via renderTable. answerWithoutDesigner and
 * isCommandLineVerb decide, before any window exists, whether the designer starts; runCommandLine
 * then hands the remaining arguments to the chosen verb. Qt's own messages are put into Russian
 * for the run.
 */
#include "command_line.h"

#include "canvas/large_picture.h"
#include "batch_render.h"
#include "check_command.h"
#include "curves_arguments.h"
#include "design_options.h"
#include "document/numbers.h"
#include "document/seal_document.h"
#include "document/whole_files.h"
#include "export/picture_export.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "finishing_arguments.h"
#include "laser_arguments.h"
#include "messages.h"
#include "render/renderer.h"
#include "sheet/save_errors.h"
#include "sheet/sheet_layout.h"
#include "sheet_arguments.h"
#include "sheet_command.h"
#include "template_arguments.h"
#include "version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace tesmo {

namespace {

// Inclusive bounds for --size, the side of the square picture in pixels.
constexpr int MinRasterPx = 250;
constexpr int MaxRasterPx = 2800;

// The sheet's size and the seal's place on it, which go with --sheet.
QString applySheetOptions(const QCommandLineParser& parser, SealDocument& doc)
{
    // Each option changes the design only when it is given, so a saved design otherwise keeps its
    // own sheet size and place.
    if (parser.isSet(QStringLiteral("sheet-size")))
        if (QString error = applySheetSizeArgument(parser.value(QStringLiteral("sheet-size")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("place")))
        if (QString error = applyPlaceArgument(parser.value(QStringLiteral("place")), doc); !error.isEmpty())
            return error;
    return QString();
}

// The design a render run draws: the saved one or the start-up design,
// changed by the options, and its finishing steps. `size`, as --size gives it.
QString makeRenderedDesign(const QCommandLineParser& parser, std::optional<int> size, SealDocument& doc,
                           FinishingOptions& finishing)
{
    if (const QString error = loadDesign(parser, doc, "render"); !error.isEmpty())
        return error;
    // Without --size, the resolution the design stores: a saved design's own,
    // the start-up design's 1000. As the designer's resolution box, which
    // "Создать" uses and a halftone picture is made for.
    doc.RasterResolutionPx = size.value_or(doc.RasterResolutionPx);
    if (const QString error = applyDesignOptions(parser, doc); !error.isEmpty())
        return error;
    if (const QString error = applySheetOptions(parser, doc); !error.isEmpty())
        return error;
    // Finishing sizes are read against the final resolution, so this step comes after --size has
    // been applied.
    if (const QString error = readFinishingOptions(parser, doc.RasterResolutionPx, finishing); !error.isEmpty())
        return error;
    // A given ink replaces the design's ink; otherwise the design's ink stays.
    doc.InkColour = finishing.ink.value_or(doc.InkColour);
    return QString();
}

// What the output of a render run is.
struct SealOutput {
    PictureFormat format;
    bool design = false; // a .t80 file: the design itself
    bool sheet = false;
    // Flip the output left to right before it is written.
    bool mirror = false;
    // Specks smaller than this are left out of the curves; 0 keeps all of them.
    double minDotMm = 0;
    // Set only by the laser options; when present, writeSeal produces a depth map.
    std::optional<LaserDie> laser; // a depth map for a laser engraver instead of the picture
};

// Writes the design, or draws it, finishes it and writes its picture.
// Returns an error text or an empty one.
QString writeSeal(const SealDocument& doc, const FinishingOptions& finishing, const SealOutput& seal,
                  const QString& output, ProgressSink* progress)
{
    // A design is saved as it is. Nothing is drawn, and the save's error text, if there is one, is
    // the result.
    if (seal.design) {
        QString error;
        saveParameterFile(output, doc, &error);
        return error;
    }
    // A run with --seed wears every seal of a table alike.
    if (finishing.seed)
        programRandom().seed(*finishing.seed);
    // The picture is square, with RasterResolutionPx on each side: for example, 1000 by 1000 for
    // the start-up design.
    QImage raster = largePicture(doc.RasterResolutionPx, doc.RasterResolutionPx);
    RenderOptions options;
    options.create = true;
    options.progress = progress;
    // A refused preview means the design has no outline to draw.
    if (preview(doc, raster, options).result == RenderResult::Refused)
        return QStringLiteral("контур не задан");
    // doc is const, so the finishing works on a local copy of its ink.
    Colour ink = doc.InkColour;
    applyFinishing(finishing, raster, ink, programRandom(), progress);
    // The laser depth map is made from the finished picture and replaces every other kind of
    // output.
    if (seal.laser)
        return saveLaserDepthMap(raster, doc.SealSizeMm, *seal.laser, output);
    // The sheet PDF places the picture by sheetPlacement; mirrored(true, false) flips it
    // horizontally only.
    return seal.sheet ? writeSheetPdf(output, sheetPlacement(doc),
                                      seal.mirror ? raster.mirrored(true, false) : raster)
                      : savePicture(raster, doc.SealSizeMm, seal.format, output,
                                    {seal.mirror, progress, seal.minDotMm});
}

// Registers the options of render only; render adds the finishing options itself.
void addRenderOptions(QCommandLineParser& parser)
{
    parser.addOption(
        {{QStringLiteral("o"), QStringLiteral("output")},
         QStringLiteral("Файл для записи; что в него пишется, решает расширение: рисунок .bmp "
                        "(16 бит), .jpg, .png, .tif (одноцветная печать — чёрно-белым, CCITT G4) или .pdf "
                        "с настоящим размером печати, кривые .svg, а в файл .t80 — сам проект."),
         QStringLiteral("файл")});
    parser.addOption({QStringLiteral("transparent"), QStringLiteral("PNG: сделать белый фон прозрачным.")});
    parser.addOption({QStringLiteral("curves"),
                      QStringLiteral("PDF: записать печать кривыми (контурами краски, без рисунка и "
                                     "шрифтов), как файл .svg. Самые точные кривые даёт --size 2800.")});
    parser.addOption(
        {QStringLiteral("min-dot"),
         QStringLiteral("Кривые: не обводить точки краски и белые дырочки меньше ММ в поперечнике "
                        "(по умолчанию 0 — обводить все)."),
         QStringLiteral("ММ")});
    parser.addOption(
        {QStringLiteral("mirror"),
         QStringLiteral("Отразить печать слева направо (для клише): рисунок, лист или кривые.")});
    parser.addOption({QStringLiteral("sheet"),
                      QStringLiteral("Записать в PDF (файл .pdf) весь лист, с печатью на её месте.")});
    parser.addOption({QStringLiteral("sheet-size"),
                      QStringLiteral("С --sheet: ширина и высота листа в см (по умолчанию 21x%1).")
                          .arg(formatNumber(29.7)),
                      QStringLiteral("ШxВ")});
    parser.addOption({QStringLiteral("place"),
                      QStringLiteral("С --sheet: место центра печати в см от левого верхнего угла листа "
                                     "(по умолчанию X = %1, Y = 10).")
                          .arg(formatNumber(10.5)),
                      QStringLiteral("X,Y")});
    // The default shown in the help comes from a fresh SealDocument, so it follows the start-up
    // design's resolution.
    parser.addOption({QStringLiteral("size"),
                      QStringLiteral("Сторона квадратного рисунка в пикселях, от %1 до %2. По умолчанию — "
                                     "разрешение, записанное в проекте ФАЙЛ.t80 («Разрешение в пикселях»), "
                                     "а без проекта %3. При записи проекта .t80 задаёт это разрешение.")
                          .arg(MinRasterPx)
                          .arg(MaxRasterPx)
                          .arg(SealDocument().RasterResolutionPx),
                      QStringLiteral("пкс")});
    addDesignOptions(parser);
    addDataOption(parser);
    addLaserOptions(parser);
}

// Checks the argument combinations before drawing anything, so a wrong combination costs no render
// time. Each failure goes through fail with the verb's name.
int render(const QStringList& arguments)
{
    constexpr const char* Verb = "render";
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Рисует печать в файл: проект, с которым запускается конструктор, или сохранённый "
                       "проект ФАЙЛ.t80, изменённый параметрами проекта."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ.t80"),
                                 QStringLiteral("Сохранённый проект (необязательно)."));
    addRenderOptions(parser);
    addFinishingOptions(parser);
    if (const std::optional<int> status
        = parseVerbArguments(parser, arguments, Verb,
                             QStringLiteral("Использование: tesmo render [ФАЙЛ.t80] [параметры] -o ФАЙЛ")))
        return *status;

    // -o and --output are the same option.
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return fail(QStringLiteral("не указан файл для записи: нужен -o ФАЙЛ"), Verb);
    // Said before the seal is drawn; the save itself refuses it again.
    if (isNonRegularFile(output))
        return fail(cannotWriteText(output, nonRegularFileReason()), Verb);
    // The extension alone decides whether a design is written, and case does not matter: out.T80
    // saves the design.
    const bool design = isDesignFileName(output);
    const bool sheet = parser.isSet(QStringLiteral("sheet"));
    PictureFormat format;
    // Only a picture output has a format. applyOutputArgument derives it from the extension and
    // from the transparent, sheet and curves flags.
    if (!design)
        if (const QString error = applyOutputArgument(
                output,
                {parser.isSet(QStringLiteral("transparent")), sheet, parser.isSet(QStringLiteral("curves"))},
                format);
            !error.isEmpty())
            return fail(error, Verb);
    // With a .t80 output, the sheet size and place are stored in the design, so they are allowed
    // without --sheet.
    if (!sheet && !design
        && (parser.isSet(QStringLiteral("sheet-size")) || parser.isSet(QStringLiteral("place"))))
        return fail(QStringLiteral("--sheet-size и --place действуют только вместе с --sheet"), Verb);

    std::optional<LaserDie> laser;
    if (const QString error = readLaserOptions(parser, laser); !error.isEmpty())
        return fail(error, Verb);
    // A laser die is allowed only for a picture output whose format comes out as Png, and only
    // without --mirror.
    if (laser && (design || format != PictureFormat::Png || parser.isSet(QStringLiteral("mirror"))))
        return fail(QStringLiteral("--laser пишет штамп в файл .png, уже зеркально, без --transparent и --mirror"),
                    Verb);

    double minDotMm = 0;
    // The number is checked first, then whether the output is curves.
    if (parser.isSet(QStringLiteral("min-dot"))) {
        if (const QString error = readMinDotArgument(parser.value(QStringLiteral("min-dot")), minDotMm);
            !error.isEmpty())
            return fail(error, Verb);
        // A .t80 output accepts --min-dot without an error; the value matters only for SvgCurves
        // and PdfCurves.
        if (!design && format != PictureFormat::SvgCurves && format != PictureFormat::PdfCurves)
            return fail(QStringLiteral("--min-dot действует только для кривых (.svg или --curves)"), Verb);
    }

    const bool sizeGiven = parser.isSet(QStringLiteral("size"));
    bool sizeOk = false;
    // The parse result is used only when --size is set: --size 3000 or --size abc is refused,
    // while --size 2800 passes.
    const int givenSize = parser.value(QStringLiteral("size")).toInt(&sizeOk);
    if (sizeGiven && (!sizeOk || givenSize < MinRasterPx || givenSize > MaxRasterPx))
        return fail(QStringLiteral("--size: нужно целое число от %1 до %2").arg(MinRasterPx).arg(MaxRasterPx),
                    Verb);

    // Everything writeSeal needs besides the design, fixed once for all rows.
    const SealOutput seal{format, design, sheet, parser.isSet(QStringLiteral("mirror")), minDotMm, laser};
    // A laser die is sampled from the finest raster unless --size says otherwise.
    const std::optional<int> size
        = sizeGiven ? std::optional<int>(givenSize) : laser ? std::optional<int>(MaxRasterPx) : std::nullopt;
    // Captured by reference: the parser and size outlive every call, including each table row's.
    const auto makeDesign = [&](SealDocument& doc, FinishingOptions& finishing) {
        return makeRenderedDesign(parser, size, doc, finishing);
    };
    // For each table row, writeSeal runs without a progress sink, and the picture-option warnings
    // below are not given.
    if (parser.isSet(QStringLiteral("data")))
        return renderTable(parser.value(QStringLiteral("data")), output, makeDesign,
                           [&](const SealDocument& doc, const FinishingOptions& finishing, const QString& target) {
                               return writeSeal(doc, finishing, seal, target, nullptr);
                           });

    SealDocument doc;
    FinishingOptions finishing;
    if (const QString error = makeDesign(doc, finishing); !error.isEmpty())
        return fail(error, Verb);
    if (design)
        // A design holds no picture: what only shapes the picture is said to do nothing.
        for (const char* pictureOption : {"sheet", "transparent", "curves", "mirror", "min-dot"})
            if (parser.isSet(QLatin1String(pictureOption)))
                warn(QStringLiteral("--%1 не действует: в проект .t80 рисунок не записывается")
                         .arg(QLatin1String(pictureOption)),
                     Verb);
    // Progress of the drawing and finishing is reported on standard error while the seal is
    // written.
    StandardErrorProgress progress;
    if (const QString error = writeSeal(doc, finishing, seal, output, &progress); !error.isEmpty())
        return fail(error, Verb);
    // The confirmation goes to standard error, with the path in the local 8-bit encoding.
    std::fprintf(stderr, "записан %s\n", output.toLocal8Bit().constData());
    return 0;
}

int dump(const QStringList& arguments)
{
    // Exactly one argument that is not an option is needed: tesmo dump a.t80 b.t80 or tesmo dump
    // -x prints the usage.
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fputs("Использование: tesmo dump ФАЙЛ.t80\n"
                   "Выводит сохранённый проект в виде JSON на стандартный вывод.\n",
                   stderr);
        // Only a lone --help counts as a request for help; every other misuse exits with 2 after
        // the same usage text.
        return arguments == QStringList{QStringLiteral("--help")} ? 0 : 2;
    }
    SealDocument doc;
    // The error text that openParameterFile fills in is the one reported.
    if (QString error; !openParameterFile(arguments.first(), doc, &error))
        return fail(error, "dump");
    const QByteArray json = designJson(doc);
    // The JSON bytes are written raw to standard output, with no text conversion.
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

} // namespace

// Only the first argument is looked at; these five names are exactly the verbs that runCommandLine
// dispatches.
bool isCommandLineVerb(const QStringList& arguments)
{
    return !arguments.isEmpty()
           && (arguments.first() == QLatin1String("render") || arguments.first() == QLatin1String("dump")
               || arguments.first() == QLatin1String("check")
               || arguments.first() == QLatin1String("templates") || arguments.first() == QLatin1String("sheet"));
}

std::optional<int> answerWithoutDesigner(const QStringList& arguments, bool hasDisplay)
{
    // value(0) gives an empty text when there are no arguments, and an empty first argument starts
    // the designer.
    const QString first = arguments.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        std::fputs("Использование:\n"
                   "  tesmo [ФАЙЛ.t80]       конструктор печатей, с открытым проектом (нужен дисплей)\n"
                   "  tesmo rec | demo       конструктор, записывающий или показывающий демонстрацию\n"
                   "  tesmo render [ФАЙЛ.t80] [параметры] -o ФАЙЛ\n"
                   "                         рисунок печати, лист PDF или проект .t80 (tesmo render --help)\n"
                   "  tesmo dump ФАЙЛ.t80    проект в виде JSON\n"
                   "  tesmo check [ФАЙЛ.t80] [параметры] [--rules maker|gost] [--json]\n"
                   "                         проверка для изготовления (tesmo check --help)\n"
                   "  tesmo sheet ФАЙЛ.t80 ... -o ЛИСТ.pdf|ЛИСТ.svg\n"
                   "                         лист оттисков для изготовителя (tesmo sheet --help)\n"
                   "  tesmo templates        шаблоны печатей и их поля; проект по шаблону:\n"
                   "                         tesmo render --template ИМЯ --field ПОЛЕ=ЗНАЧЕНИЕ ... -o ФАЙЛ\n"
                   "  tesmo --version        версия программы\n",
                   stdout);
        return 0;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        // TESMO_VERSION is joined to the surrounding literals at compile time, so it has to expand
        // to a string literal.
        std::fputs("Tesmo " TESMO_VERSION "\n", stdout);
        return 0;
    }
    // Options of the window toolkit (-platform, -style) go to the designer.
    const bool designer = first.isEmpty() || first.startsWith(QLatin1Char('-'))
                          || first == QLatin1String("rec") || first == QLatin1String("demo")
                          || isDesignFileName(first);
    // Anything else, such as tesmo foo, is an unknown command with exit code 2. This is decided
    // before the display check, so it is reported on a machine without one.
    if (!designer) {
        warn(QStringLiteral("неизвестная команда «%1»; команды: render, dump, check, sheet, templates, rec, demo, "
                            "или файл проекта .t80 (tesmo --help)")
                 .arg(first),
             "");
        return 2;
    }
    if (!hasDisplay) {
        warn(
            QStringLiteral("конструктору печатей нужен дисплей, а его нет (DISPLAY не задан или недоступен); "
                           "без дисплея работают tesmo render, tesmo dump, tesmo check, tesmo sheet и tesmo templates"),
            "");
        return 2;
    }
    return std::nullopt;
}

int runCommandLine(const QStringList& arguments)
{
    // The toolkit's part of the messages (the help's headings, an unknown
    // option) in Russian, as the designer has it.
    QTranslator qtRussian;
    // The translator lives until this function returns, which covers the whole verb run.
    if (qtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtRussian);
    // Expects a non-empty list whose first item is a verb, as isCommandLineVerb checks.
    if (arguments.first() == QLatin1String("dump"))
        return dump(arguments.mid(1));
    if (arguments.first() == QLatin1String("check"))
        return runCheck(arguments.mid(1));
    if (arguments.first() == QLatin1String("templates"))
        return listTemplates(arguments.mid(1));
    if (arguments.first() == QLatin1String("sheet"))
        return runSheet(arguments.mid(1));
    // Any first argument not matched above runs render.
    return render(arguments.mid(1));
}

QString designFileArgument(const QStringList& arguments)
{
    // Only a lone .t80 argument is opened: tesmo a.t80 b.t80 gives an empty text.
    return arguments.size() == 1 && isDesignFileName(arguments.first()) ? arguments.first() : QString();
}

} // namespace tesmo
