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

#include <QCommandLineParser>
#include <QDir>
#include <QTextDocument>

namespace tesmo {

namespace {

// The given lines as the text of an editor, in its start font.
void setTextLines(QTextDocument& text, const QStringList& lines)
{
    if (!lines.isEmpty())
        text.setPlainText(lines.join(QLatin1Char('\n')));
}

} // namespace

bool isDesignFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".t80"), Qt::CaseInsensitive);
}

void addDesignOptions(QCommandLineParser& parser)
{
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
    return QString();
}

QString loadDesign(const QStringList& positional, SealDocument& doc, const char* verb)
{
    if (positional.size() > 1)
        return QStringLiteral("unexpected argument: ") + positional.at(1);
    if (positional.isEmpty()) {
        const QString startPicture = QDir::current().filePath(QString::fromLatin1(StartPictureFileName));
        if (const QString problem = setStartCentrePictures(doc, startPicture); !problem.isEmpty())
            warn(problem, verb);
        return QString();
    }
    if (!isDesignFileName(positional.first()))
        return QStringLiteral("unexpected argument: ") + positional.first()
               + QStringLiteral(" (a saved design ends in .t80)");
    QString error;
    openParameterFile(positional.first(), doc, &error);
    return error;
}

} // namespace tesmo
