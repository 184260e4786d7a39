/*
 * Builds the seal design for the command-line verbs. loadDesign picks the starting design: a saved
 * .t80 file, a template with its fields, or the start-up design with any start picture found in
 * the current directory. applyDesignOptions then lays the options that addDesignOptions registers
 * over that design. The options are applied in a fixed order because later ones depend on earlier
 * results: the seal size comes before the outline, and the centre picture comes last so that its
 * halftone matches the final size and resolution. Each step returns an error text, empty on
 * success, and the first error stops the rest.
 */
#include "design_options.h"

#include "canvas/picture_mask.h"
#include "centre/centre_picture_slots.h"
#include "document/numbers.h"
#include "document/whole_files.h"
#include "files/parameter_file.h"
#include "line_argument.h"
#include "messages.h"
#include "outline_argument.h"
#include "picture_band_argument.h"
#include "render/centre_picture_halftone.h"
#include "template_arguments.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTextDocument>

namespace tesmo {

namespace {

// The given lines as the text of an editor, in its start font.
void setTextLines(QTextDocument& text, const QStringList& lines)
{
    // An option given no times leaves the editor's text, from a saved design or template, as it
    // was; given lines replace that text entirely.
    if (!lines.isEmpty())
        text.setPlainText(lines.join(QLatin1Char('\n')));
}

// The screen of --halftone: lines per centimetre, then the angle.
std::optional<HalftoneScreen> parseHalftoneArgument(const QString& text)
{
    // Split on commas into lines per cm and angle. 80 gives 80 lines with the screen's own angle,
    // 80,45 sets the angle to 45, and 80,45,1 is refused.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > 2)
        return std::nullopt;
    HalftoneScreen screen;
    const std::optional<double> lines = parseNumber(parts.at(0));
    // Zero or negative line counts are refused.
    if (!lines || *lines <= 0.0)
        return std::nullopt;
    screen.linesPerCm = *lines;
    if (parts.size() == 2) {
        const std::optional<double> angle = parseNumber(parts.at(1));
        // Any parsed angle is taken, with no range.
        if (!angle)
            return std::nullopt;
        screen.angleDeg = *angle;
    }
    return screen;
}

// Slot 1's picture from --centre-picture, one-colour or as --halftone says.
QString applyCentrePictureOptions(const QCommandLineParser& parser, SealDocument& doc)
{
    const bool halftone = parser.isSet(QStringLiteral("halftone"));
    // --halftone without a picture is an error; with neither option, nothing changes.
    if (!parser.isSet(QStringLiteral("centre-picture")))
        return halftone ? QStringLiteral("--halftone: нужен рисунок --centre-picture") : QString();
    QString error;
    const QImage picture = readPictureFile(parser.value(QStringLiteral("centre-picture")), &error);
    // readPictureFile's error text is returned as it is when the file gives no picture.
    if (picture.isNull())
        return error;
    // Only picture slot 1 is set from the command line, and it is switched on before its mask is
    // made.
    CentrePicture& slot = doc.picture(1);
    slot.PictureEnabled = true;
    if (!halftone) {
        // Without --halftone, the picture becomes a one-colour mask at the design's brightness
        // threshold.
        slot.PictureMask = centrePictureMask(picture, doc.BrightnessThreshold);
        return QString();
    }
    // The screen is parsed only after the picture has been read, so a missing file is reported
    // first.
    const std::optional<HalftoneScreen> screen
        = parseHalftoneArgument(parser.value(QStringLiteral("halftone")));
    if (!screen)
        return QStringLiteral("--halftone: нужно число линий на сантиметр больше 0 и, через запятую, угол в "
                              "градусах");
    // The screen is checked against the picture's pixels per millimetre: for example, 1000 px over
    // a 40 mm seal gives 25 px/mm.
    if (const QString problem
        = halftoneScreenProblem(double(doc.RasterResolutionPx) / doc.SealSizeMm, *screen);
        !problem.isEmpty())
        return QStringLiteral("--halftone: ") + problem;
    // A null mask means slot 1 has no room in the seal, so there is nothing to screen.
    const QImage mask = centrePictureHalftone(doc, 1, picture, *screen);
    if (mask.isNull())
        return QStringLiteral("--halftone: рисунок 1 не помещается в печать, растр рассчитать не для чего");
    slot.PictureMask = mask;
    return QString();
}

} // namespace

// Case-insensitive: a.T80 counts as a design name.
bool isDesignFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".t80"), Qt::CaseInsensitive);
}

// The template options are registered first, then each design option; these option names are the
// ones applyDesignOptions reads.
void addDesignOptions(QCommandLineParser& parser)
{
    addTemplateOptions(parser);
    parser.addOption({QStringLiteral("outline"),
                      QStringLiteral("Контур: circle:R, ellipse:AxB, rectangle:AxB или polygon:NxR (радиус и "
                                     "полуоси в мм, N углов; по умолчанию circle:19)."),
                      QStringLiteral("контур")});
    parser.addOption({QStringLiteral("seal-size"),
                      QStringLiteral("Сколько миллиметров занимает сторона рисунка (от 1 до 200, по "
                                     "умолчанию 40)."),
                      QStringLiteral("мм")});
    parser.addOption(
        {QStringLiteral("frame"),
         QStringLiteral("Линии рамки: толщина внешней и внутренней линии и зазор между ними в мм "
                        "и цвет (000000 — цвет краски; по умолчанию линии %1 и %2 мм, зазор "
                        "%1 мм, цвет 000000).")
             .arg(formatNumber(0.4), formatNumber(0.2)),
         QStringLiteral("L1,L2,ЗАЗОР[,RRGGBB]")});
    parser.addOption({QStringLiteral("outline-line"),
                      QStringLiteral("Толщина линии контура внутри строк текста в мм (по умолчанию %1).")
                          .arg(formatNumber(0.3)),
                      QStringLiteral("мм")});
    parser.addOption({QStringLiteral("picture-frame"),
                      QStringLiteral("Рисовать рамку лентой из повторяющихся рисунков.")});
    parser.addOption(
        {QStringLiteral("picture-band"),
         QStringLiteral("Лента рамки из рисунков: толщина в мм, число рисунков по контуру (или на "
                        "каждой стороне), uneven — неровный внешний край; включает "
                        "--picture-frame."),
         QStringLiteral("ТОЛЩИНА,ЧИСЛО[,uneven][,each-side]")});
    parser.addOption({QStringLiteral("frame-picture"),
                      QStringLiteral("Рисунок для рамки из рисунков (.bmp, .png, .jpg или .gif); включает "
                                     "--picture-frame."),
                      QStringLiteral("файл")});
    // applyCentrePictureOptions reads this picture into slot 1.
    parser.addOption({QStringLiteral("centre-picture"),
                      QStringLiteral("Рисунок 1 в центре из файла (.bmp, .png, .jpg или .gif), одноцветный, "
                                     "как его открывает конструктор."),
                      QStringLiteral("файл")});
    parser.addOption({QStringLiteral("halftone"),
                      QStringLiteral("Рисунок --centre-picture полутоном: растр в линиях на сантиметр и его "
                                     "угол в градусах (по умолчанию 45), рассчитанный на размер рисунка в "
                                     "печати, например 80 или 80,45."),
                      QStringLiteral("ЛИН/СМ[,УГОЛ]")});
    parser.addOption({QStringLiteral("centre"),
                      QStringLiteral("Строка текста в центре, шрифтом Arial 15 пунктов (повторите для "
                                     "следующих строк)."),
                      QStringLiteral("текст")});
    parser.addOption({QStringLiteral("upper"),
                      QStringLiteral("Строка верхнего текста, читаемая по часовой стрелке поверху (можно "
                                     "повторять, по строке на каждое повторение; Arial 15 пунктов)."),
                      QStringLiteral("текст")});
    parser.addOption({QStringLiteral("lower"),
                      QStringLiteral("Строка нижнего текста, читаемая вдоль низа (можно повторять)."),
                      QStringLiteral("текст")});
    parser.addOption({QStringLiteral("line"),
                      QStringLiteral("Настройки строки текста K (можно повторять): K:НАСТРОЙКА,... через "
                                     "запятую, K от 1 до 50, настройки top=ММ, bottom=ММ, width=ПРОЦ, "
                                     "height=ПРОЦ, placement=0|1|2, shift=ПРОЦ, inverted, separator=ВИД, "
                                     "underline=ММ, pictures, count=N, colour=RRGGBB."),
                      QStringLiteral("настройки")});
    parser.addOption(
        {QStringLiteral("split-sides"),
         QStringLiteral("Раскладывать слова каждой строки по сторонам многоугольного контура.")});
    parser.addOption({QStringLiteral("interval"),
                      QStringLiteral("Писать тексты в их естественную длину с таким промежутком между "
                                     "символами (мм), а не растягивать их."),
                      QStringLiteral("мм")});
}

QString applyDesignOptions(const QCommandLineParser& parser, SealDocument& doc)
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
    // The flag only switches the picture frame on; its band and picture come from the options
    // below or from the design.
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
        // The frame picture is made one-colour at FramePictureThreshold before use, and giving it
        // also switches the picture frame on.
        doc.FramePicture = uncolor(picture, FramePictureThreshold, 0);
        doc.FrameFromPictures = true;
    }
    setTextLines(*doc.CentreText, parser.values(QStringLiteral("centre")));
    setTextLines(*doc.UpperText, parser.values(QStringLiteral("upper")));
    setTextLines(*doc.LowerText, parser.values(QStringLiteral("lower")));
    // Each --line value is applied in the order given, and the first bad one stops the rest.
    for (const QString& line : parser.values(QStringLiteral("line")))
        if (QString error = applyLineArgument(line, doc); !error.isEmpty())
            return error;
    // Only set: a design read from a file keeps its own choice otherwise.
    if (parser.isSet(QStringLiteral("split-sides")))
        doc.SplitBySides = true;
    if (parser.isSet(QStringLiteral("interval"))) {
        const std::optional<double> interval = parseNumber(parser.value(QStringLiteral("interval")));
        if (!interval || *interval < 0)
            return QStringLiteral("--interval: нужно число миллиметров, 0 или больше");
        // A given interval turns off automatic spreading, so the texts keep their natural length
        // with this gap between characters; 0 is allowed, and a negative value is refused.
        doc.AutoDistribute = false;
        doc.CharIntervalMm = *interval;
    }
    // Last: a halftone is made for the size the other options leave the picture.
    return applyCentrePictureOptions(parser, doc);
}

// verb only labels the warning about the start pictures.
QString loadDesign(const QCommandLineParser& parser, SealDocument& doc, const char* verb)
{
    // At most one positional argument is allowed; with two, the second is named in the error.
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return QStringLiteral("лишний аргумент «%1»").arg(positional.at(1));
    // A template and a saved design exclude each other; with a template, the design comes only
    // from loadTemplateDesign.
    if (templateGiven(parser)) {
        if (!positional.isEmpty())
            return QStringLiteral("--template и сохранённый проект «%1» вместе не задаются")
                .arg(positional.first());
        return loadTemplateDesign(parser, doc);
    }
    // --field without --template is refused, not ignored.
    if (parser.isSet(QStringLiteral("field")))
        return QStringLiteral("--field задаёт поле шаблона и действует только вместе с --template");
    // With no file, the start-up design is used, with the centre pictures taken from
    // StartPictureFileName in the current directory. A problem there is only a warning, and the
    // run goes on.
    if (positional.isEmpty()) {
        const QString startPicture = QDir::current().filePath(QString::fromLatin1(StartPictureFileName));
        if (const QString problem = setStartCentrePictures(doc, startPicture); !problem.isEmpty())
            warn(problem, verb);
        return QString();
    }
    // A positional argument that is not a .t80 name is refused before any file is opened.
    if (!isDesignFileName(positional.first()))
        return QStringLiteral("лишний аргумент «%1» (имя сохранённого проекта оканчивается на .t80)")
            .arg(positional.first());
    QString error;
    // The result is whatever error text openParameterFile leaves; an empty one lets the run go on.
    openParameterFile(positional.first(), doc, &error);
    return error;
}

} // namespace tesmo
