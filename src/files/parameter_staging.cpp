#include "parameter_staging.h"

#include "bmp_blobs.h"
#include "canvas/bmp_length.h"
#include "document/numbers.h"
#include "parameters.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace tesmo {

namespace {

// Number texts written on a machine with the other decimal separator.
void useDecimalPoint(QString& text, QChar point)
{
    for (QChar separator : {QChar(u','), QChar(u'.')}) {
        if (separator != point)
            text.replace(separator, point);
    }
}

// Every text after the face names is a number, but for the separator's glyph.
bool isNumberText(size_t index)
{
    return index > slotOf("FontName") && index != slotOf("LabeledEdit8");
}

// The fields that index the design or divide by: a file that puts them out
// of range would make the designer read outside its arrays.
QString fieldRangeProblem(const ParameterRecord& r)
{
    struct Range {
        const char* name;
        qint64 value;
        qint64 low;
        qint64 high;
    };
    const Range ranges[] = {
        {"номер текущей строки", r.CurrentLine, 1, TextLineCount},
        {"номер текущего рисунка", r.CurrentPicture, 1, CentrePictureCount},
        {"номер текущего редактора", r.CurrentEditor, 1, 2},
        {"вид формы", r.OutlineKind, Polyline, Rectangle},
        {"число углов", r.CornerCount, 0, MaxOutlineSegments},
        {"размер формы в мм", r.SealSizeMm, 1, 200},
    };
    for (const Range& range : ranges) {
        if (range.value < range.low || range.value > range.high)
            return QStringLiteral("%1 %2 вне %3..%4")
                .arg(QString::fromUtf8(range.name))
                .arg(range.value)
                .arg(range.low)
                .arg(range.high);
    }
    return {};
}

bool isFinite(double d)
{
    return std::isfinite(d);
}

bool finite(std::initializer_list<double> reals)
{
    return std::all_of(reals.begin(), reals.end(), isFinite);
}

bool allFinite(const ParameterRecord& r)
{
    const bool fields = finite(
        {r.SealPosXCm, r.SealPosYCm, r.SheetWidthCm, r.SheetHeightCm, r.CentreCharSpacingMm,
         r.CentreLineSpacingMm, r.OutlineLineThicknessMm, r.CentreMmPerPoint, r.TextMmPerPoint,
         r.CharIntervalMm, r.FramePictureThicknessInit, r.FrameLine1Mm, r.FrameLine2Mm, r.FrameGapMm,
         r.OutlineRadiusMm, r.OutlineHalfWidthMm, r.OutlineHalfHeightMm, r.FramePictureSettings.ThicknessMm});
    const bool outline
        = std::all_of(r.OutlineEntries.begin(), r.OutlineEntries.end(), [](const OutlineSegment& s) {
              return finite({s.X1, s.Y1, s.X2, s.Y2});
          });
    const bool lines = std::all_of(r.Lines.begin(), r.Lines.end(), [](const TextLineSettings& line) {
        return finite({line.Underline.ThicknessMm, line.TopIndentMm, line.BottomIndentMm});
    });
    const bool pictures = std::all_of(r.PictureOffsetXMm.begin(), r.PictureOffsetXMm.end(), isFinite)
                          && std::all_of(r.PictureOffsetYMm.begin(), r.PictureOffsetYMm.end(), isFinite);
    return fields && outline && lines && pictures;
}

// A picture blob refused by pictureOfBmp: which one and, when it is too
// large or its rows are cut short, how.
QString unreadableBmp(const QString& which, const QByteArray& file)
{
    if (const std::optional<QSize> size = oversizedBmp(file))
        return which
               + QStringLiteral(
                     " слишком велик: %1 × %2 точек, а в рисунке может быть не больше %3 × %3 точек")
                     .arg(size->width())
                     .arg(size->height())
                     .arg(MaxPictureSide);
    const QString cut = bmpCutShort(file, file.size());
    return which + QStringLiteral(" не читается как BMP")
           + (cut.isEmpty() ? QString() : QStringLiteral(": ") + cut);
}

// Fills `staged` from the bytes; the problem, or nothing when they are a design.
QString stage(QByteArrayView bytes, StagedParameters& staged)
{
    ParameterRecord& r = staged.record;
    ParameterReader stream(bytes);
    parameters(stream, r);
    if (stream.failed())
        return stream.error();
    if (const QString problem = fieldRangeProblem(r); !problem.isEmpty())
        return problem;
    if (!allFinite(r))
        return QStringLiteral("число вне представимых значений");

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i) {
        std::optional<QImage> picture = pictureOfBmp(r.PictureMasks[i]);
        if (!picture)
            return unreadableBmp(QStringLiteral("рисунок %1 в центре").arg(i + 1), r.PictureMasks[i]);
        staged.pictureMasks[i] = std::move(*picture);
    }
    for (size_t i = 0; i < size_t(TextLineCount); ++i) {
        std::optional<QImage> picture = pictureOfBmp(r.UnderlinePictures[i]);
        if (!picture)
            return unreadableBmp(QStringLiteral("рисунок подчёркивания строки %1").arg(i + 1),
                                 r.UnderlinePictures[i]);
        staged.underlinePictures[i] = std::move(*picture);
    }
    const char* const editors[RichTextCount] = {"Верхние строки", "Нижние строки", "Строки в центре печати"};
    for (size_t i = 0; i < size_t(RichTextCount); ++i) {
        QString tooLarge;
        std::optional<RichText> text = readRtf(r.RichTexts[i], &tooLarge);
        if (!tooLarge.isEmpty())
            return QStringLiteral("текст «%1» слишком велик: %2").arg(QString::fromUtf8(editors[i]), tooLarge);
        if (!text)
            return QStringLiteral("текст «%1» не читается как RTF").arg(QString::fromUtf8(editors[i]));
        staged.richTexts[i] = std::move(*text);
    }

    // The files are decoded, and their bytes are the caller's.
    r.PictureMasks = {};
    r.UnderlinePictures = {};
    r.RichTexts = {};

    const QChar point = decimalSeparator();
    for (size_t i = 0; i < r.ControlTexts.size(); ++i) {
        if (isNumberText(i))
            useDecimalPoint(r.ControlTexts[i], point);
    }
    return {};
}

} // namespace

std::variant<StagedParameters, QString> stageParameters(QByteArrayView bytes)
{
    // Staged in place: the record is large, and is not moved on the way out.
    std::variant<StagedParameters, QString> result(std::in_place_type<StagedParameters>);
    if (QString problem = stage(bytes, std::get<StagedParameters>(result)); !problem.isEmpty())
        result = std::move(problem);
    return result;
}

} // namespace tesmo
