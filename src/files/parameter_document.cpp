#include "parameter_document.h"

#include "bmp_blobs.h"
#include "document/numbers.h"
#include "editing/angle_quotes.h"
#include "editing/rtf_writer.h"
#include "editing/windows1251.h"
#include "glyphs/separators.h"
#include "parameters.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tesmo {

namespace {

constexpr int ExtraOutlineEntries = 5;

// Where a control's value sits in the record.
constexpr size_t labeledEdit(int n)
{
    return size_t(4 + n); // after ComboBox1, fontnamec, FontName, Fontsizec, FontSize
}
constexpr size_t edit(int n)
{
    return size_t(25 + n); // after LabeledEdit21
}
constexpr size_t checkBox(int n)
{
    return size_t(n - 1);
}
constexpr size_t speedButton(int n)
{
    return size_t(1 + n); // after BoldButton, ItalicButton
}
constexpr size_t upDown(int n)
{
    return size_t(n <= 9 ? n - 2 : n - 1); // UpDown1 is not stored; UpDown9 twice, this is the first
}
constexpr size_t SecondUpDown9 = upDown(9) + 1;
constexpr size_t FontNameText = 2;
constexpr size_t CentreFontNameText = 1;
constexpr size_t SeparatorText = labeledEdit(8);

// The panels that only frame other controls: the window's face colour and
// text colour, as system colour numbers.
constexpr qint32 ButtonFaceColour = qint32(0xFF00000F);
constexpr qint32 WindowTextColour = qint32(0xFF000008);

const char* const PlacementNames[] = {"Снизу", "Сверху", "Посередине"};

// The up-downs whose position shows a field; every other one only steps
// its edit, and its position is kept as it is.
constexpr int TiedUpDowns[] = {5, 13, 14, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 32, 39, 40, 41};

bool isStepper(int n)
{
    return std::find(std::begin(TiedUpDowns), std::end(TiedUpDowns), n) == std::end(TiedUpDowns);
}

const TextLineSettings& currentLine(const SealDocument& doc)
{
    return doc.line(std::clamp(int(doc.CurrentLine), 1, TextLineCount));
}

const CentrePicture& currentPicture(const SealDocument& doc)
{
    return doc.picture(std::clamp(int(doc.CurrentPicture), 1, CentrePictureCount));
}

qint16 tiedPosition(const SealDocument& doc, int n)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    auto within = [](qint32 value, int low, int high) { return qint16(std::clamp(value, low, high)); };
    switch (n) {
    case 5:
        return within(doc.FramePictureSettings.Count, 1, 1000);
    case 13:
        return within(line.ShiftPct, -100, 100);
    case 14:
        return within(doc.TextFontSizePt, 1, 300);
    case 17:
        return within(line.Underline.Count, 1, 999);
    case 18:
        return within(line.CharWidthPct, 1, 999);
    case 19:
        return within(line.CharHeightPct, 1, 999);
    case 20:
        return within(line.SeparatorKind, 1, SeparatorKindCount);
    case 21:
        return within(TextLineCount + 1 - doc.CurrentLine, 1, TextLineCount);
    case 22:
        return within(doc.RasterResolutionPx, 250, 2800);
    case 23:
        return within(doc.CentreFontSizePt, 1, 300);
    case 25:
        return within(doc.CentreCharWidthPct, 1, 999);
    case 26:
        return within(doc.CentreCharHeightPct, 1, 999);
    case 27:
        return within(picture.PictureWidthPct, 1, 999);
    case 28:
        return within(picture.PictureHeightPct, 1, 999);
    case 32:
        return within(CentrePictureCount + 1 - doc.CurrentPicture, 1, CentrePictureCount);
    case 39:
        return within(doc.RotationAngle, -360, 360);
    case 40:
        return within(doc.StrokeCount, 1, 10000);
    case 41:
        return within(doc.Tolerance, 1, 20);
    default:
        return 0;
    }
}

// Edit6 .. Edit9: the first and second size, or for a polyline the ends of
// the segment that spinedit2 selects; the edits of the other kinds' end
// point are hidden and empty.
std::array<QString, 4> outlineTexts(const SealDocument& doc)
{
    switch (doc.OutlineKind) {
    case Polyline: {
        const int n = doc.CornerCount;
        if (n < 1 || n >= OutlineSlotCount)
            return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        const OutlineSegment& s = doc.OutlinePoints[size_t(n)];
        return {formatNumber(s.X1), formatNumber(s.Y1), formatNumber(s.X2), formatNumber(s.Y2)};
    }
    case RegularPolygon:
    case Circle:
        return {formatNumber(doc.OutlineRadiusMm), formatNumber(doc.OutlineRadiusMm), QString(), QString()};
    default:
        return {formatNumber(doc.OutlineHalfWidthMm), formatNumber(doc.OutlineHalfHeightMm), QString(),
                QString()};
    }
}

std::array<QString, ControlTextCount> controlTexts(const SealDocument& doc)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    std::array<QString, ControlTextCount> t;
    if (line.Placement >= 0 && line.Placement < 3)
        t[0] = QString::fromUtf8(PlacementNames[line.Placement]);
    t[CentreFontNameText] = doc.CentreFontName;
    t[FontNameText] = doc.TextFontName;
    t[3] = QString::number(doc.CentreFontSizePt);
    t[4] = QString::number(doc.TextFontSizePt);
    t[labeledEdit(1)] = formatNumber(line.TopIndentMm);
    t[labeledEdit(2)] = formatNumber(line.BottomIndentMm);
    t[labeledEdit(3)] = QString::number(line.ShiftPct);
    t[labeledEdit(4)] = QString::number(line.CharWidthPct);
    t[labeledEdit(5)] = formatNumber(line.Underline.ThicknessMm);
    t[labeledEdit(6)] = QString::number(line.CharHeightPct);
    t[labeledEdit(7)] = QString::number(line.Underline.Count);
    // The separator's code, which the edit shows in the separator's face.
    const int kind = std::clamp(int(line.SeparatorKind), 1, SeparatorKindCount);
    const char32_t code = windows1251Char(SeparatorChars[kind]);
    t[SeparatorText] = QString::fromUcs4(&code, 1);
    t[labeledEdit(9)] = QString::number(doc.CentreCharWidthPct);
    t[labeledEdit(10)] = QString::number(doc.CentreCharHeightPct);
    t[labeledEdit(11)] = QString::number(picture.PictureWidthPct);
    t[labeledEdit(12)] = QString::number(picture.PictureHeightPct);
    t[labeledEdit(13)] = formatNumber(doc.OutlineLineThicknessMm);
    t[labeledEdit(14)] = formatNumber(picture.PictureOffsetYMm);
    t[labeledEdit(15)] = formatNumber(picture.PictureOffsetXMm);
    t[labeledEdit(16)] = formatNumber(doc.CentreCharSpacingMm);
    t[labeledEdit(17)] = formatNumber(doc.CentreLineSpacingMm);
    t[labeledEdit(18)] = formatNumber(doc.SheetWidthCm);
    t[labeledEdit(19)] = formatNumber(doc.SheetHeightCm);
    t[labeledEdit(20)] = formatNumber(doc.SealPosXCm);
    t[labeledEdit(21)] = formatNumber(doc.SealPosYCm);
    t[edit(1)] = formatNumber(doc.FrameLine1Mm);
    t[edit(2)] = formatNumber(doc.FrameLine2Mm);
    t[edit(3)] = formatNumber(doc.FrameGapMm);
    t[edit(4)] = formatNumber(doc.FramePictureSettings.ThicknessMm);
    t[edit(5)] = QString::number(doc.FramePictureSettings.Count);
    const std::array<QString, 4> outline = outlineTexts(doc);
    std::copy(outline.begin(), outline.end(), t.begin() + edit(6));
    t[edit(10)] = formatNumber(doc.CharIntervalMm);
    t[edit(11)] = formatNumber(doc.TextMmPerPoint);
    t[edit(12)] = formatNumber(doc.TextFontSizePt * doc.TextMmPerPoint);
    t[edit(13)] = QString::number(doc.RasterResolutionPx);
    t[edit(14)] = QString::number(doc.RotationAngle);
    t[edit(15)] = formatNumber(doc.CentreMmPerPoint);
    t[edit(16)] = formatNumber(doc.CentreFontSizePt * doc.CentreMmPerPoint);
    t[edit(17)] = QString::number(doc.StrokeCount);
    t[edit(18)] = QString::number(doc.Tolerance);
    return t;
}

void writeControls(const SealDocument& doc, ParameterRecord& r)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    r.ControlTexts = controlTexts(doc);

    r.CheckBoxes = {doc.FrameFromPictures,
                    doc.FramePictureSettings.Even,
                    doc.MinimalIndent,
                    doc.AutoDistribute,
                    line.Inverted,
                    line.UnderlineFromPictures,
                    doc.FramePictureSettings.EachSide,
                    line.Underline.EachSide,
                    line.Underline.Even,
                    doc.SplitBySides,
                    doc.CheckBox11,
                    picture.PictureEnabled,
                    picture.PictureAutoSize,
                    doc.AngleQuotes};

    r.Buttons = {};
    r.Buttons[0] = doc.TextBoldDown;
    r.Buttons[1] = doc.TextItalicDown;
    for (int kind = Polyline; kind <= Rectangle; ++kind)
        r.Buttons[speedButton(3 + kind)] = doc.OutlineKind == kind; // SpeedButton4 .. SpeedButton8
    r.Buttons[speedButton(11)] = doc.CentreBoldDown;
    r.Buttons[speedButton(12)] = doc.CentreItalicDown;
    r.Buttons[speedButton(17)] = doc.ZoomDown;
    r.Buttons[speedButton(28)] = doc.WearBlur;
    r.Buttons[speedButton(29)] = !doc.WearBlur;
    r.Buttons[speedButton(35)] = doc.PreviewShown;

    r.SpinEdit1 = doc.SealSizeMm;
    r.spinedit2 = doc.CornerCount;

    auto shown = [](Colour c) { return ParameterRecord::PanelColours{qint32(c), qint32(inverseColour(c))}; };
    r.Panels.fill({ButtonFaceColour, WindowTextColour});
    r.Panels[2] = shown(doc.FrameColour);
    r.Panels[3] = shown(line.UnderlineColour);
    r.Panels[4] = shown(picture.PictureColour);

    r.TrackBars = {doc.BrightnessThreshold, qint32(doc.InkColour & 0xFF), qint32((doc.InkColour >> 8) & 0xFF),
                   qint32((doc.InkColour >> 16) & 0xFF)};

    for (int n = 2; n < int(doc.StepperPositions.size()); ++n)
        r.UpDowns[upDown(n)] = isStepper(n) ? doc.StepperPositions[size_t(n)] : tiedPosition(doc, n);
    r.UpDowns[SecondUpDown9] = r.UpDowns[upDown(9)];
}

void writeRawFields(const SealDocument& doc, ParameterRecord& r)
{
    r.Lines = doc.LineSettings;
    r.CurrentLine = doc.CurrentLine;
    r.OutlineKind = doc.OutlineKind;
    r.CurrentEditor = doc.CurrentEditor;

    r.InkColour = doc.InkColour;
    r.CentreCharHeightPct = doc.CentreCharHeightPct;
    r.CentreCharWidthPct = doc.CentreCharWidthPct;
    r.FramePictureCountInit = doc.FramePictureCountInit;
    r.FrameColour = doc.FrameColour;
    r.CornerCount = doc.CornerCount;
    r.ShapePreviewDxPx = doc.ShapePreviewDxPx;
    r.ShapePreviewDyPx = doc.ShapePreviewDyPx;
    r.ShapePreviewRadiusPx = doc.ShapePreviewRadiusPx;
    r.SealSizeMm = doc.SealSizeMm;
    r.CurrentPicture = doc.CurrentPicture;
    r.ShapePreviewMouseX = doc.ShapePreviewMouseX;
    r.ShapePreviewMouseY = doc.ShapePreviewMouseY;

    r.FontSyncGuard = doc.FontSyncGuard;
    r.AutoDistribute = doc.AutoDistribute;
    r.MinimalIndent = doc.MinimalIndent;
    r.PolylineRubberBand = doc.PolylineRubberBand;
    r.PolylineDrawing = doc.PolylineDrawing;
    r.OutlinePlaced = doc.OutlinePlaced;
    r.SplitBySides = doc.SplitBySides;
    r.WearBlur = doc.WearBlur;

    r.SealPosXCm = doc.SealPosXCm;
    r.SealPosYCm = doc.SealPosYCm;
    r.SheetWidthCm = doc.SheetWidthCm;
    r.SheetHeightCm = doc.SheetHeightCm;
    r.CentreCharSpacingMm = doc.CentreCharSpacingMm;
    r.CentreLineSpacingMm = doc.CentreLineSpacingMm;
    r.OutlineLineThicknessMm = doc.OutlineLineThicknessMm;
    r.CentreMmPerPoint = doc.CentreMmPerPoint;
    r.TextMmPerPoint = doc.TextMmPerPoint;
    r.CharIntervalMm = doc.CharIntervalMm;
    r.FramePictureThicknessInit = doc.FramePictureThicknessInit;
    r.FrameLine1Mm = doc.FrameLine1Mm;
    r.FrameLine2Mm = doc.FrameLine2Mm;
    r.FrameGapMm = doc.FrameGapMm;
    r.OutlineRadiusMm = doc.OutlineRadiusMm;
    r.OutlineHalfWidthMm = doc.OutlineHalfWidthMm;
    r.OutlineHalfHeightMm = doc.OutlineHalfHeightMm;

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i) {
        const CentrePicture& p = doc.Pictures[i];
        r.PictureOffsetXMm[i] = p.PictureOffsetXMm;
        r.PictureOffsetYMm[i] = p.PictureOffsetYMm;
        r.PictureColour[i] = p.PictureColour;
        r.PictureLoadColour[i] = p.PictureLoadColour;
        r.PictureWidthPct[i] = p.PictureWidthPct;
        r.PictureHeightPct[i] = p.PictureHeightPct;
        r.PictureEnabled[i] = p.PictureEnabled;
        r.PictureAutoSize[i] = p.PictureAutoSize;
    }
    r.FramePictureSettings = doc.FramePictureSettings;
}

// Pictures that are copies of the one before (as at start-up, where every
// slot holds the same picture) are encoded once and decoded once, and stay
// one shared picture.
class BmpCodec {
public:
    QByteArray encode(const QImage& picture)
    {
        if (file_.isNull() || picture.cacheKey() != picture_.cacheKey()) {
            picture_ = picture;
            file_ = bmpFile(picture);
        }
        return file_;
    }

    std::optional<QImage> decode(const QByteArray& file)
    {
        if (file_.isNull() || file != file_) {
            const std::optional<QImage> picture = pictureOfBmp(file);
            if (!picture)
                return std::nullopt;
            picture_ = *picture;
            file_ = file;
        }
        return picture_;
    }

private:
    QImage picture_;
    QByteArray file_;
};

// Number texts written on a machine with the other decimal separator.
QString withDecimalPoint(QString text, const QString& point)
{
    text.replace(QLatin1Char(','), point);
    text.replace(QLatin1Char('.'), point);
    return text;
}

// Every text after the face names is a number, but for the separator's glyph.
bool isNumberText(size_t index)
{
    return index > FontNameText && index != SeparatorText;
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

bool allFinite(const ParameterRecord& r)
{
    std::vector<double> reals = {r.SealPosXCm,
                                 r.SealPosYCm,
                                 r.SheetWidthCm,
                                 r.SheetHeightCm,
                                 r.CentreCharSpacingMm,
                                 r.CentreLineSpacingMm,
                                 r.OutlineLineThicknessMm,
                                 r.CentreMmPerPoint,
                                 r.TextMmPerPoint,
                                 r.CharIntervalMm,
                                 r.FramePictureThicknessInit,
                                 r.FrameLine1Mm,
                                 r.FrameLine2Mm,
                                 r.FrameGapMm,
                                 r.OutlineRadiusMm,
                                 r.OutlineHalfWidthMm,
                                 r.OutlineHalfHeightMm,
                                 r.FramePictureSettings.ThicknessMm};
    for (const OutlineSegment& s : r.OutlineEntries)
        reals.insert(reals.end(), {s.X1, s.Y1, s.X2, s.Y2});
    for (const TextLineSettings& line : r.Lines)
        reals.insert(reals.end(), {line.Underline.ThicknessMm, line.TopIndentMm, line.BottomIndentMm});
    reals.insert(reals.end(), r.PictureOffsetXMm.begin(), r.PictureOffsetXMm.end());
    reals.insert(reals.end(), r.PictureOffsetYMm.begin(), r.PictureOffsetYMm.end());
    return std::all_of(reals.begin(), reals.end(), [](double d) { return std::isfinite(d); });
}

void applyRawFields(const ParameterRecord& r, SealDocument& doc)
{
    doc.LineSettings = r.Lines;
    doc.CurrentLine = r.CurrentLine;
    doc.OutlineKind = OutlineShape(r.OutlineKind);
    doc.CurrentEditor = r.CurrentEditor;

    doc.InkColour = r.InkColour;
    doc.CentreCharHeightPct = r.CentreCharHeightPct;
    doc.CentreCharWidthPct = r.CentreCharWidthPct;
    doc.FramePictureCountInit = r.FramePictureCountInit;
    doc.FrameColour = r.FrameColour;
    doc.CornerCount = r.CornerCount;
    doc.ShapePreviewDxPx = r.ShapePreviewDxPx;
    doc.ShapePreviewDyPx = r.ShapePreviewDyPx;
    doc.ShapePreviewRadiusPx = r.ShapePreviewRadiusPx;
    doc.SealSizeMm = r.SealSizeMm;
    doc.CurrentPicture = r.CurrentPicture;
    doc.ShapePreviewMouseX = r.ShapePreviewMouseX;
    doc.ShapePreviewMouseY = r.ShapePreviewMouseY;

    doc.FontSyncGuard = r.FontSyncGuard;
    doc.AutoDistribute = r.AutoDistribute;
    doc.MinimalIndent = r.MinimalIndent;
    doc.PolylineRubberBand = r.PolylineRubberBand;
    doc.PolylineDrawing = r.PolylineDrawing;
    doc.OutlinePlaced = r.OutlinePlaced;
    doc.SplitBySides = r.SplitBySides;
    doc.WearBlur = r.WearBlur;

    doc.SealPosXCm = r.SealPosXCm;
    doc.SealPosYCm = r.SealPosYCm;
    doc.SheetWidthCm = r.SheetWidthCm;
    doc.SheetHeightCm = r.SheetHeightCm;
    doc.CentreCharSpacingMm = r.CentreCharSpacingMm;
    doc.CentreLineSpacingMm = r.CentreLineSpacingMm;
    doc.OutlineLineThicknessMm = r.OutlineLineThicknessMm;
    doc.CentreMmPerPoint = r.CentreMmPerPoint;
    doc.TextMmPerPoint = r.TextMmPerPoint;
    doc.CharIntervalMm = r.CharIntervalMm;
    doc.FramePictureThicknessInit = r.FramePictureThicknessInit;
    doc.FrameLine1Mm = r.FrameLine1Mm;
    doc.FrameLine2Mm = r.FrameLine2Mm;
    doc.FrameGapMm = r.FrameGapMm;
    doc.OutlineRadiusMm = r.OutlineRadiusMm;
    doc.OutlineHalfWidthMm = r.OutlineHalfWidthMm;
    doc.OutlineHalfHeightMm = r.OutlineHalfHeightMm;

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i) {
        CentrePicture& p = doc.Pictures[i];
        p.PictureOffsetXMm = r.PictureOffsetXMm[i];
        p.PictureOffsetYMm = r.PictureOffsetYMm[i];
        p.PictureColour = r.PictureColour[i];
        p.PictureLoadColour = r.PictureLoadColour[i];
        p.PictureWidthPct = r.PictureWidthPct[i];
        p.PictureHeightPct = r.PictureHeightPct[i];
        p.PictureEnabled = r.PictureEnabled[i];
        p.PictureAutoSize = r.PictureAutoSize[i];
    }
    doc.FramePictureSettings = r.FramePictureSettings;
}

void convertQuotes(SealDocument& doc)
{
    for (QTextDocument* text : {doc.UpperText.get(), doc.LowerText.get(), doc.CentreText.get()})
        convertAngleQuotes(*text);
}

} // namespace

ParameterRecord parameterRecord(const SealDocument& doc)
{
    ParameterRecord r;
    const int count = std::clamp(int(doc.OutlinePointCount), 0, MaxOutlineSegments);
    r.OutlinePointCount = count;
    r.OutlineEntries.assign(doc.OutlinePoints.begin(),
                            doc.OutlinePoints.begin() + count + ExtraOutlineEntries);

    BmpCodec pictures;
    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        r.PictureMasks[i] = pictures.encode(doc.Pictures[i].PictureMask);
    for (size_t i = 0; i < size_t(TextLineCount); ++i)
        r.UnderlinePictures[i] = pictures.encode(doc.UnderlinePictures[i]);
    r.RichTexts = {writeRtf(*doc.UpperText), writeRtf(*doc.LowerText), writeRtf(*doc.CentreText)};

    writeControls(doc, r);
    writeRawFields(doc, r);
    return r;
}

std::variant<StagedParameters, QString> stageParameters(QByteArrayView bytes)
{
    StagedParameters staged;
    ParameterRecord& r = staged.record;
    ParameterStream stream = ParameterStream::forReading(bytes);
    parameters(stream, r);
    if (stream.failed())
        return stream.error();
    if (const QString problem = fieldRangeProblem(r); !problem.isEmpty())
        return problem;
    if (!allFinite(r))
        return QStringLiteral("число вне представимых значений");

    BmpCodec pictures;
    for (size_t i = 0; i < size_t(CentrePictureCount); ++i) {
        const std::optional<QImage> picture = pictures.decode(r.PictureMasks[i]);
        if (!picture)
            return QStringLiteral("рисунок %1 в центре не читается как BMP").arg(i + 1);
        staged.pictureMasks[i] = *picture;
    }
    for (size_t i = 0; i < size_t(TextLineCount); ++i) {
        const std::optional<QImage> picture = pictures.decode(r.UnderlinePictures[i]);
        if (!picture)
            return QStringLiteral("рисунок подчёркивания строки %1 не читается как BMP").arg(i + 1);
        staged.underlinePictures[i] = *picture;
    }
    const char* const editors[RichTextCount] = {"Верхние строки", "Нижние строки", "Строки в центре печати"};
    for (size_t i = 0; i < size_t(RichTextCount); ++i) {
        std::optional<RichText> text = readRtf(r.RichTexts[i]);
        if (!text)
            return QStringLiteral("текст «%1» не читается как RTF").arg(QString::fromUtf8(editors[i]));
        staged.richTexts[i] = std::move(*text);
    }

    const QString point = QLocale().decimalPoint();
    for (size_t i = 0; i < r.ControlTexts.size(); ++i) {
        if (isNumberText(i))
            r.ControlTexts[i] = withDecimalPoint(r.ControlTexts[i], point);
    }
    return staged;
}

void applyParameters(const StagedParameters& staged, SealDocument& doc)
{
    const ParameterRecord& r = staged.record;
    const bool quotesBefore = doc.AngleQuotes;

    std::copy(r.OutlineEntries.begin(), r.OutlineEntries.end(), doc.OutlinePoints.begin());
    doc.OutlinePointCount = r.OutlinePointCount;

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        doc.Pictures[i].PictureMask = staged.pictureMasks[i];
    doc.UnderlinePictures = staged.underlinePictures;
    setRichText(*doc.UpperText, staged.richTexts[0]);
    setRichText(*doc.LowerText, staged.richTexts[1]);
    setRichText(*doc.CentreText, staged.richTexts[2]);

    doc.CentreFontName = r.ControlTexts[CentreFontNameText];
    doc.TextFontName = r.ControlTexts[FontNameText];

    doc.FrameFromPictures = r.CheckBoxes[checkBox(1)];
    doc.CheckBox11 = r.CheckBoxes[checkBox(11)];
    doc.AngleQuotes = r.CheckBoxes[checkBox(14)];
    // The editors' change handlers convert the quotes of a loaded text while
    // the box is ticked, and ticking the box runs them again.
    if (quotesBefore || doc.AngleQuotes)
        convertQuotes(doc);

    doc.TextBoldDown = r.Buttons[0];
    doc.TextItalicDown = r.Buttons[1];
    doc.CentreBoldDown = r.Buttons[speedButton(11)];
    doc.CentreItalicDown = r.Buttons[speedButton(12)];
    doc.ZoomDown = r.Buttons[speedButton(17)];
    doc.PreviewShown = r.Buttons[speedButton(35)];

    doc.BrightnessThreshold = std::clamp(r.TrackBars[0], 0, 254);

    for (int n = 2; n < int(doc.StepperPositions.size()); ++n) {
        if (isStepper(n))
            doc.StepperPositions[size_t(n)] = r.UpDowns[n == 9 ? SecondUpDown9 : upDown(n)];
    }
    // The up-downs that hold a field of their own: their edits take the
    // position, and the edits' handlers store it.
    doc.TextFontSizePt = std::clamp<qint32>(r.UpDowns[upDown(14)], 1, 300);
    doc.CentreFontSizePt = std::clamp<qint32>(r.UpDowns[upDown(23)], 1, 300);
    doc.RasterResolutionPx = std::clamp<qint32>(r.UpDowns[upDown(22)], 250, 2800);
    doc.RotationAngle = std::clamp<qint32>(r.UpDowns[upDown(39)], -360, 360);
    doc.StrokeCount = std::clamp<qint32>(r.UpDowns[upDown(40)], 1, 10000);
    doc.Tolerance = std::clamp<qint32>(r.UpDowns[upDown(41)], 1, 20);

    applyRawFields(r, doc);
    doc.LoadingParameters = false;
}

} // namespace tesmo
