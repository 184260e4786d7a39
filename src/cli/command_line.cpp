#include "command_line.h"

#include "canvas/picture_mask.h"
#include "centre/centre_picture_slots.h"
#include "document/numbers.h"
#include "document/seal_document.h"
#include "document/whole_files.h"
#include "export/picture_export.h"
#include "files/design_json.h"
#include "files/parameter_file.h"
#include "finishing_arguments.h"
#include "line_argument.h"
#include "outline_argument.h"
#include "picture_band_argument.h"
#include "render/renderer.h"
#include "sheet/save_errors.h"
#include "sheet/sheet_layout.h"
#include "sheet_arguments.h"
#include "version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

namespace tesmo {

namespace {

constexpr int MinRasterPx = 250;
constexpr int MaxRasterPx = 2800;

class StandardErrorProgress : public ProgressSink {
public:
    void showProgress(const QString& text) override
    {
        if (!text.isEmpty())
            std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
};

// A message on standard error, after the program's name and the verb (none: "").
void warn(const QString& message, const char* verb = "render")
{
    std::fprintf(stderr, "tesmo%s%s: %s\n", *verb ? " " : "", verb, message.toLocal8Bit().constData());
}

int fail(const QString& message, const char* verb = "render")
{
    warn(message, verb);
    return 2;
}

bool isDesignFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".t80"), Qt::CaseInsensitive);
}

void addRenderOptions(QCommandLineParser& parser)
{
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("The picture to write, by its extension: .bmp (16 bit), .jpg, .png "
                                     "or .pdf; it records the seal's true size. A .t80 file receives "
                                     "the design itself."),
                      QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("transparent"), QStringLiteral("PNG: make the white ground transparent.")});
    parser.addOption(
        {QStringLiteral("sheet"),
         QStringLiteral("Write the whole sheet as a PDF (.pdf output), the seal at its place.")});
    parser.addOption({QStringLiteral("sheet-size"),
                      QStringLiteral("With --sheet: the sheet's width and height in cm (default 21x29.7)."),
                      QStringLiteral("WxH")});
    parser.addOption({QStringLiteral("place"),
                      QStringLiteral("With --sheet: the seal centre's place, in cm from the sheet's top-left "
                                     "corner (default 10.5,10)."),
                      QStringLiteral("X,Y")});
    parser.addOption({QStringLiteral("size"),
                      QStringLiteral("Side of the square raster in pixels (250 to 2800, default 1000)."),
                      QStringLiteral("px"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("outline"),
                      QStringLiteral("The outline: circle:R, ellipse:AxB, rectangle:AxB or polygon:NxR "
                                     "(radius and half sizes in mm, N corners; default circle:19)."),
                      QStringLiteral("shape")});
    parser.addOption({QStringLiteral("seal-size"),
                      QStringLiteral("Millimetres spanned by the picture's side (1 to 200, default 40)."),
                      QStringLiteral("mm")});
    parser.addOption({QStringLiteral("frame"),
                      QStringLiteral("The frame's ring lines: outer and inner thickness and the gap between "
                                     "them in mm, and the colour (000000 for the ink; default "
                                     "0.4,0.2,0.4,000000)."),
                      QStringLiteral("L1,L2,GAP[,RRGGBB]")});
    parser.addOption(
        {QStringLiteral("outline-line"),
         QStringLiteral("Thickness of the outline line inside the text lines in mm (default 0.3)."),
         QStringLiteral("mm")});
    parser.addOption(
        {QStringLiteral("picture-frame"), QStringLiteral("Draw the frame as a band of repeated pictures.")});
    parser.addOption({QStringLiteral("picture-band"),
                      QStringLiteral("The picture frame's band: thickness in mm, pictures around the outline "
                                     "(or on each side), the outer edge uneven; implies --picture-frame."),
                      QStringLiteral("THICKNESS,COUNT[,uneven][,each-side]")});
    parser.addOption({QStringLiteral("frame-picture"),
                      QStringLiteral("The picture of the picture frame (.bmp, .png, .jpg or .gif); "
                                     "implies --picture-frame."),
                      QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("centre"),
         QStringLiteral("A line of the centre text, in Arial, 15 points (repeat for more lines)."),
         QStringLiteral("text")});
    parser.addOption({QStringLiteral("upper"),
                      QStringLiteral("A line of the upper text, read clockwise over the top (repeatable: "
                                     "one line each, Arial 15 points)."),
                      QStringLiteral("text")});
    parser.addOption({QStringLiteral("lower"),
                      QStringLiteral("A line of the lower text, read along the bottom (repeatable)."),
                      QStringLiteral("text")});
    parser.addOption({QStringLiteral("line"),
                      QStringLiteral("Settings of text line K (repeatable): K:top=MM,bottom=MM,width=PCT,"
                                     "height=PCT,placement=0|1|2,shift=PCT,inverted,separator=KIND,"
                                     "underline=MM,pictures,count=N,colour=RRGGBB."),
                      QStringLiteral("settings")});
    parser.addOption({QStringLiteral("split-sides"),
                      QStringLiteral("Lay the words of each line on the sides of a polygonal outline.")});
    parser.addOption({QStringLiteral("interval"),
                      QStringLiteral("Lay the texts at their natural length with this space between "
                                     "characters instead of spreading them (mm)."),
                      QStringLiteral("mm")});
}

// The given lines as the text of an editor, in its start font.
void setTextLines(QTextDocument& text, const QStringList& lines)
{
    if (!lines.isEmpty())
        text.setPlainText(lines.join(QLatin1Char('\n')));
}

// Applies the design options to the start-up design. Returns an error text,
// or an empty one when every option was understood.
QString configureDocument(const QCommandLineParser& parser, SealDocument& doc)
{
    // The seal size first: the outline's editor sizes are measured in it.
    if (parser.isSet(QStringLiteral("seal-size")))
        if (QString error = applySealSizeArgument(parser.value(QStringLiteral("seal-size")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("outline")))
        if (QString error = applyOutlineArgument(parser.value(QStringLiteral("outline")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("frame")))
        if (QString error = applyFrameArgument(parser.value(QStringLiteral("frame")), doc); !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("outline-line")))
        if (QString error = applyOutlineLineArgument(parser.value(QStringLiteral("outline-line")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("picture-frame")))
        doc.FrameFromPictures = true;
    if (parser.isSet(QStringLiteral("picture-band")))
        if (QString error = applyPictureBandArgument(parser.value(QStringLiteral("picture-band")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("frame-picture"))) {
        QString error;
        const QImage picture = readPictureFile(parser.value(QStringLiteral("frame-picture")), &error);
        if (picture.isNull())
            return error;
        doc.FramePicture = uncolor(picture, FramePictureThreshold, 0);
        doc.FrameFromPictures = true;
    }
    setTextLines(*doc.CentreText, parser.values(QStringLiteral("centre")));
    setTextLines(*doc.UpperText, parser.values(QStringLiteral("upper")));
    setTextLines(*doc.LowerText, parser.values(QStringLiteral("lower")));
    for (const QString& line : parser.values(QStringLiteral("line")))
        if (QString error = applyLineArgument(line, doc); !error.isEmpty())
            return error;
    // Only set: a design read from a file keeps its own choice otherwise.
    if (parser.isSet(QStringLiteral("split-sides")))
        doc.SplitBySides = true;
    if (parser.isSet(QStringLiteral("interval"))) {
        const std::optional<double> interval = parseNumber(parser.value(QStringLiteral("interval")));
        if (!interval || *interval < 0)
            return QStringLiteral("--interval takes a number of millimetres, 0 or more");
        doc.AutoDistribute = false;
        doc.CharIntervalMm = *interval;
    }
    if (parser.isSet(QStringLiteral("sheet-size")))
        if (QString error = applySheetSizeArgument(parser.value(QStringLiteral("sheet-size")), doc);
            !error.isEmpty())
            return error;
    if (parser.isSet(QStringLiteral("place")))
        if (QString error = applyPlaceArgument(parser.value(QStringLiteral("place")), doc); !error.isEmpty())
            return error;
    return QString();
}

// The design to start from: the saved one named on the command line, or
// the start-up design.
QString loadDesign(const QStringList& positional, SealDocument& doc)
{
    if (positional.size() > 1)
        return QStringLiteral("unexpected argument: ") + positional.at(1);
    if (positional.isEmpty()) {
        const QString startPicture = QDir::current().filePath(QString::fromLatin1(StartPictureFileName));
        if (const QString problem = setStartCentrePictures(doc, startPicture); !problem.isEmpty())
            warn(problem);
        return QString();
    }
    if (!isDesignFileName(positional.first()))
        return QStringLiteral("unexpected argument: ") + positional.first()
               + QStringLiteral(" (a saved design ends in .t80)");
    QString error;
    openParameterFile(positional.first(), doc, &error);
    return error;
}

int render(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders a seal design to a picture: the start-up design, or the saved design "
                       "FILE.t80, changed by the design options."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE.t80"), QStringLiteral("A saved design (optional)."));
    addRenderOptions(parser);
    addFinishingOptions(parser);
    if (!parser.parse(QStringList{QStringLiteral("tesmo render")} + arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        // The toolkit names the program by its file path: name the verb instead.
        QString help = parser.helpText();
        help.replace(0, help.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: tesmo render [FILE.t80] [options] -o FILE"));
        QTextStream(stdout) << help;
        return 0;
    }

    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return fail(QStringLiteral("no output file: give -o FILE"));
    // Said before the seal is drawn; the save itself refuses it again.
    if (isNonRegularFile(output))
        return fail(cannotWriteText(output, nonRegularFileReason()));
    const bool design = isDesignFileName(output);
    const bool sheet = parser.isSet(QStringLiteral("sheet"));
    PictureFormat format;
    if (!design)
        if (const QString error
            = applyOutputArgument(output, parser.isSet(QStringLiteral("transparent")), sheet, format);
            !error.isEmpty())
            return fail(error);
    if (!sheet && !design
        && (parser.isSet(QStringLiteral("sheet-size")) || parser.isSet(QStringLiteral("place"))))
        return fail(QStringLiteral("--sheet-size and --place go with --sheet"));

    bool sizeOk = false;
    const int size = parser.value(QStringLiteral("size")).toInt(&sizeOk);
    if (!sizeOk || size < MinRasterPx || size > MaxRasterPx)
        return fail(QStringLiteral("--size must be a whole number from 250 to 2800"));

    SealDocument doc;
    if (const QString error = loadDesign(parser.positionalArguments(), doc); !error.isEmpty())
        return fail(error);
    if (const QString error = configureDocument(parser, doc); !error.isEmpty())
        return fail(error);
    FinishingOptions finishing;
    if (const QString error = readFinishingOptions(parser, size, finishing); !error.isEmpty())
        return fail(error);
    doc.InkColour = finishing.ink.value_or(doc.InkColour);
    if (design) {
        // A design holds no picture: what only shapes the picture is said to do nothing.
        for (const char* pictureOption : {"sheet", "transparent"})
            if (parser.isSet(QLatin1String(pictureOption)))
                warn(QStringLiteral("--%1 не действует: в проект .t80 рисунок не записывается")
                         .arg(QLatin1String(pictureOption)));
        // As the designer's resolution box, which "Создать" then uses.
        if (parser.isSet(QStringLiteral("size")))
            doc.RasterResolutionPx = size;
        if (QString error; !saveParameterFile(output, doc, &error))
            return fail(error);
        std::fprintf(stderr, "wrote %s\n", output.toLocal8Bit().constData());
        return 0;
    }
    if (finishing.seed)
        programRandom().seed(*finishing.seed);

    StandardErrorProgress progress;
    QImage raster(size, size, QImage::Format_RGB32);
    RenderOptions options;
    options.create = true;
    options.progress = &progress;
    if (preview(doc, raster, options).result == RenderResult::Refused)
        return fail(QStringLiteral("the outline is not set"));
    applyFinishing(finishing, raster, doc.InkColour, programRandom(), &progress);
    const QString error = sheet ? writeSheetPdf(output, sheetPlacement(doc), raster)
                                : savePicture(raster, doc.SealSizeMm, format, output);
    if (!error.isEmpty())
        return fail(error);
    std::fprintf(stderr, "wrote %s\n", output.toLocal8Bit().constData());
    return 0;
}

int dump(const QStringList& arguments)
{
    if (arguments.size() != 1 || arguments.first().startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "Usage: tesmo dump FILE.t80\n"
                             "Prints the saved design as JSON on standard output.\n");
        return arguments == QStringList{QStringLiteral("--help")} ? 0 : 2;
    }
    SealDocument doc;
    if (QString error; !openParameterFile(arguments.first(), doc, &error))
        return fail(error, "dump");
    const QByteArray json = designJson(doc);
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    return 0;
}

} // namespace

bool isCommandLineVerb(const QStringList& arguments)
{
    return !arguments.isEmpty()
           && (arguments.first() == QLatin1String("render") || arguments.first() == QLatin1String("dump"));
}

std::optional<int> answerWithoutDesigner(const QStringList& arguments, bool hasDisplay)
{
    const QString first = arguments.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        std::fputs("Использование:\n"
                   "  tesmo [ФАЙЛ.t80]       конструктор печатей, с открытым проектом (нужен дисплей)\n"
                   "  tesmo rec | demo       конструктор, записывающий или показывающий демонстрацию\n"
                   "  tesmo render [ФАЙЛ.t80] [параметры] -o ФАЙЛ\n"
                   "                         рисунок печати, лист PDF или проект .t80 (tesmo render --help)\n"
                   "  tesmo dump ФАЙЛ.t80    проект в виде JSON\n"
                   "  tesmo --version        версия программы\n",
                   stdout);
        return 0;
    }
    if (first == QLatin1String("--version") || first == QLatin1String("-v")) {
        std::fputs("Tesmo " TESMO_VERSION "\n", stdout);
        return 0;
    }
    // Options of the window toolkit (-platform, -style) go to the designer.
    const bool designer = first.isEmpty() || first.startsWith(QLatin1Char('-'))
                          || first == QLatin1String("rec") || first == QLatin1String("demo")
                          || isDesignFileName(first);
    if (!designer) {
        warn(QStringLiteral("неизвестная команда «%1»; команды: render, dump, rec, demo, или файл проекта "
                            ".t80 (tesmo --help)")
                 .arg(first),
             "");
        return 2;
    }
    if (!hasDisplay) {
        warn(QStringLiteral("конструктору печатей нужен дисплей, а его нет (DISPLAY не задан или недоступен); "
                            "без дисплея работают tesmo render и tesmo dump"),
             "");
        return 2;
    }
    return std::nullopt;
}

int runCommandLine(const QStringList& arguments)
{
    if (arguments.first() == QLatin1String("dump"))
        return dump(arguments.mid(1));
    return render(arguments.mid(1));
}

QString designFileArgument(const QStringList& arguments)
{
    return arguments.size() == 1 && isDesignFileName(arguments.first()) ? arguments.first() : QString();
}

} // namespace tesmo
