#include "parameter_document.h"

#include "bmp_blobs.h"
#include "document/numbers.h"
#include "editing/angle_quotes.h"
#include "editing/rtf_writer.h"
#include "editing/windows1251.h"
#include "glyphs/separators.h"

#include <algorithm>

namespace tesmo {

namespace {

// The panels that only frame other controls: the window's face colour and
// text colour, as system colour numbers.
constexpr qint32 ButtonFaceColour = qint32(0xFF00000F);
constexpr qint32 WindowTextColour = qint32(0xFF000008);

const char* const PlacementNames[] = {"Снизу", "Сверху", "Посередине"};

const TextLineSettings& currentLine(const SealDocument& doc)
{
    return doc.line(std::clamp(int(doc.CurrentLine), 1, TextLineCount));
}

const CentrePicture& currentPicture(const SealDocument& doc)
{
    return doc.picture(std::clamp(int(doc.CurrentPicture), 1, CentrePictureCount));
}

// The up-downs whose position shows a field, kept within their range; every
// other one only steps its edit, and its position is kept as it is.
struct TiedUpDown {
    int number;
    int low;
    int high;
    qint32 (*field)(const SealDocument&);
};
const TiedUpDown TiedUpDowns[] = {
    {5, 1, 1000, [](const SealDocument& d) { return d.FramePictureSettings.Count; }},
    {13, -100, 100, [](const SealDocument& d) { return currentLine(d).ShiftPct; }},
    {14, 1, 300, [](const SealDocument& d) { return d.TextFontSizePt; }},
    {17, 1, 999, [](const SealDocument& d) { return currentLine(d).Underline.Count; }},
    {18, 1, 999, [](const SealDocument& d) { return currentLine(d).CharWidthPct; }},
    {19, 1, 999, [](const SealDocument& d) { return currentLine(d).CharHeightPct; }},
    {20, 1, SeparatorKindCount, [](const SealDocument& d) { return qint32(currentLine(d).SeparatorKind); }},
    {21, 1, TextLineCount, [](const SealDocument& d) { return TextLineCount + 1 - d.CurrentLine; }},
    {22, 250, 2800, [](const SealDocument& d) { return d.RasterResolutionPx; }},
    {23, 1, 300, [](const SealDocument& d) { return d.CentreFontSizePt; }},
    {25, 1, 999, [](const SealDocument& d) { return d.CentreCharWidthPct; }},
    {26, 1, 999, [](const SealDocument& d) { return d.CentreCharHeightPct; }},
    {27, 1, 999, [](const SealDocument& d) { return currentPicture(d).PictureWidthPct; }},
    {28, 1, 999, [](const SealDocument& d) { return currentPicture(d).PictureHeightPct; }},
    {32, 1, CentrePictureCount,
     [](const SealDocument& d) { return CentrePictureCount + 1 - d.CurrentPicture; }},
    {39, -360, 360, [](const SealDocument& d) { return d.RotationAngle; }},
    {40, 1, 10000, [](const SealDocument& d) { return d.StrokeCount; }},
    {41, 1, 20, [](const SealDocument& d) { return d.Tolerance; }},
};

const TiedUpDown* tiedUpDown(int number)
{
    // Asked for every up-down each time a design is saved or opened.
    using ByNumber
        = std::array<const TiedUpDown*, std::tuple_size_v<decltype(SealDocument::StepperPositions)>>;
    static const ByNumber byNumber = [] {
        ByNumber table{};
        for (const TiedUpDown& tied : TiedUpDowns)
            table[size_t(tied.number)] = &tied;
        return table;
    }();
    return number >= 0 && size_t(number) < byNumber.size() ? byNumber[size_t(number)] : nullptr;
}

qint16 upDownPosition(const SealDocument& doc, int number)
{
    if (const TiedUpDown* tied = tiedUpDown(number))
        return qint16(std::clamp(tied->field(doc), tied->low, tied->high));
    return doc.StepperPositions[size_t(number)];
}

// The position of an up-down whose edit holds a field of its own, as its
// edit's handler stores it.
qint32 tiedField(const ParameterRecord& r, int number)
{
    const TiedUpDown* tied = tiedUpDown(number);
    return std::clamp<qint32>(r.UpDowns[slotOfUpDown(number)], tied->low, tied->high);
}

// Edit6 .. Edit9: the first and second size, or for a polyline the ends of
// the segment that spinedit2 selects; the other kinds keep the end point's
// edits hidden with the text they had.
std::array<QString, 4> outlineTexts(const SealDocument& doc)
{
    const auto& [endX, endY] = doc.SegmentEndTexts;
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
        return {formatNumber(doc.OutlineRadiusMm), formatNumber(doc.OutlineRadiusMm), endX, endY};
    default:
        return {formatNumber(doc.OutlineHalfWidthMm), formatNumber(doc.OutlineHalfHeightMm), endX, endY};
    }
}

std::array<QString, ControlTextCount> controlTexts(const SealDocument& doc)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    const QChar point = decimalSeparator(); // asked once: the locale's answer is slow
    const auto number = [point](double value) { return formatNumber(value, point); };
    std::array<QString, ControlTextCount> t;
    if (line.Placement >= 0 && line.Placement < 3)
        t[0] = QString::fromUtf8(PlacementNames[line.Placement]);
    t[CentreFontNameText] = doc.CentreFontName;
    t[FontNameText] = doc.TextFontName;
    t[3] = QString::number(doc.CentreFontSizePt);
    t[4] = QString::number(doc.TextFontSizePt);
    t[textOfLabeledEdit(1)] = number(line.TopIndentMm);
    t[textOfLabeledEdit(2)] = number(line.BottomIndentMm);
    t[textOfLabeledEdit(3)] = QString::number(line.ShiftPct);
    t[textOfLabeledEdit(4)] = QString::number(line.CharWidthPct);
    t[textOfLabeledEdit(5)] = number(line.Underline.ThicknessMm);
    t[textOfLabeledEdit(6)] = QString::number(line.CharHeightPct);
    t[textOfLabeledEdit(7)] = QString::number(line.Underline.Count);
    // The separator's code, which the edit shows in the separator's face.
    const int kind = std::clamp(int(line.SeparatorKind), 1, SeparatorKindCount);
    const char32_t code = windows1251Char(SeparatorChars[kind]);
    t[SeparatorText] = QString::fromUcs4(&code, 1);
    t[textOfLabeledEdit(9)] = QString::number(doc.CentreCharWidthPct);
    t[textOfLabeledEdit(10)] = QString::number(doc.CentreCharHeightPct);
    t[textOfLabeledEdit(11)] = QString::number(picture.PictureWidthPct);
    t[textOfLabeledEdit(12)] = QString::number(picture.PictureHeightPct);
    t[textOfLabeledEdit(13)] = number(doc.OutlineLineThicknessMm);
    t[textOfLabeledEdit(14)] = number(picture.PictureOffsetYMm);
    t[textOfLabeledEdit(15)] = number(picture.PictureOffsetXMm);
    t[textOfLabeledEdit(16)] = number(doc.CentreCharSpacingMm);
    t[textOfLabeledEdit(17)] = number(doc.CentreLineSpacingMm);
    t[textOfLabeledEdit(18)] = number(doc.SheetWidthCm);
    t[textOfLabeledEdit(19)] = number(doc.SheetHeightCm);
    t[textOfLabeledEdit(20)] = number(doc.SealPosXCm);
    t[textOfLabeledEdit(21)] = number(doc.SealPosYCm);
    t[textOfEdit(1)] = number(doc.FrameLine1Mm);
    t[textOfEdit(2)] = number(doc.FrameLine2Mm);
    t[textOfEdit(3)] = number(doc.FrameGapMm);
    t[textOfEdit(4)] = number(doc.FramePictureSettings.ThicknessMm);
    t[textOfEdit(5)] = QString::number(doc.FramePictureSettings.Count);
    const std::array<QString, 4> outline = outlineTexts(doc);
    std::copy(outline.begin(), outline.end(), t.begin() + textOfEdit(6));
    t[textOfEdit(10)] = number(doc.CharIntervalMm);
    t[textOfEdit(11)] = number(doc.TextMmPerPoint);
    t[textOfEdit(12)] = number(doc.TextFontSizePt * doc.TextMmPerPoint);
    t[textOfEdit(13)] = QString::number(doc.RasterResolutionPx);
    t[textOfEdit(14)] = QString::number(doc.RotationAngle);
    t[textOfEdit(15)] = number(doc.CentreMmPerPoint);
    t[textOfEdit(16)] = number(doc.CentreFontSizePt * doc.CentreMmPerPoint);
    t[textOfEdit(17)] = QString::number(doc.StrokeCount);
    t[textOfEdit(18)] = QString::number(doc.Tolerance);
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
        r.Buttons[stateOfSpeedButton(3 + kind)] = doc.OutlineKind == kind; // SpeedButton4 .. SpeedButton8
    r.Buttons[stateOfSpeedButton(11)] = doc.CentreBoldDown;
    r.Buttons[stateOfSpeedButton(12)] = doc.CentreItalicDown;
    r.Buttons[stateOfSpeedButton(17)] = doc.ZoomDown;
    r.Buttons[stateOfSpeedButton(28)] = doc.WearBlur;
    r.Buttons[stateOfSpeedButton(29)] = !doc.WearBlur;
    r.Buttons[stateOfSpeedButton(35)] = doc.PreviewShown;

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
        r.UpDowns[slotOfUpDown(n)] = upDownPosition(doc, n);
    r.UpDowns[SecondSlotOfUpDown9] = r.UpDowns[slotOfUpDown(9)];
}

// The raw fields: each field of the document beside its place in the record,
// in one list for both directions. `move` copies from one to the other.
template <typename Document, typename Record, typename Move>
void rawFields(Document& doc, Record& r, Move move)
{
    move(doc.LineSettings, r.Lines);
    move(doc.CurrentLine, r.CurrentLine);
    move(doc.OutlineKind, r.OutlineKind);
    move(doc.CurrentEditor, r.CurrentEditor);
    move(doc.InkColour, r.InkColour);
    move(doc.CentreCharHeightPct, r.CentreCharHeightPct);
    move(doc.CentreCharWidthPct, r.CentreCharWidthPct);
    move(doc.FramePictureCountInit, r.FramePictureCountInit);
    move(doc.FrameColour, r.FrameColour);
    move(doc.CornerCount, r.CornerCount);
    move(doc.ShapePreviewDxPx, r.ShapePreviewDxPx);
    move(doc.ShapePreviewDyPx, r.ShapePreviewDyPx);
    move(doc.ShapePreviewRadiusPx, r.ShapePreviewRadiusPx);
    move(doc.SealSizeMm, r.SealSizeMm);
    move(doc.CurrentPicture, r.CurrentPicture);
    move(doc.ShapePreviewMouseX, r.ShapePreviewMouseX);
    move(doc.ShapePreviewMouseY, r.ShapePreviewMouseY);
    move(doc.FontSyncGuard, r.FontSyncGuard);
    move(doc.AutoDistribute, r.AutoDistribute);
    move(doc.MinimalIndent, r.MinimalIndent);
    move(doc.PolylineRubberBand, r.PolylineRubberBand);
    move(doc.PolylineDrawing, r.PolylineDrawing);
    move(doc.OutlinePlaced, r.OutlinePlaced);
    move(doc.SplitBySides, r.SplitBySides);
    move(doc.WearBlur, r.WearBlur);
    move(doc.SealPosXCm, r.SealPosXCm);
    move(doc.SealPosYCm, r.SealPosYCm);
    move(doc.SheetWidthCm, r.SheetWidthCm);
    move(doc.SheetHeightCm, r.SheetHeightCm);
    move(doc.CentreCharSpacingMm, r.CentreCharSpacingMm);
    move(doc.CentreLineSpacingMm, r.CentreLineSpacingMm);
    move(doc.OutlineLineThicknessMm, r.OutlineLineThicknessMm);
    move(doc.CentreMmPerPoint, r.CentreMmPerPoint);
    move(doc.TextMmPerPoint, r.TextMmPerPoint);
    move(doc.CharIntervalMm, r.CharIntervalMm);
    move(doc.FramePictureThicknessInit, r.FramePictureThicknessInit);
    move(doc.FrameLine1Mm, r.FrameLine1Mm);
    move(doc.FrameLine2Mm, r.FrameLine2Mm);
    move(doc.FrameGapMm, r.FrameGapMm);
    move(doc.OutlineRadiusMm, r.OutlineRadiusMm);
    move(doc.OutlineHalfWidthMm, r.OutlineHalfWidthMm);
    move(doc.OutlineHalfHeightMm, r.OutlineHalfHeightMm);
    move(doc.FramePictureSettings, r.FramePictureSettings);
    for (size_t i = 0; i < size_t(CentrePictureCount); ++i) {
        auto& p = doc.Pictures[i];
        move(p.PictureOffsetXMm, r.PictureOffsetXMm[i]);
        move(p.PictureOffsetYMm, r.PictureOffsetYMm[i]);
        move(p.PictureColour, r.PictureColour[i]);
        move(p.PictureLoadColour, r.PictureLoadColour[i]);
        move(p.PictureWidthPct, r.PictureWidthPct[i]);
        move(p.PictureHeightPct, r.PictureHeightPct[i]);
        move(p.PictureEnabled, r.PictureEnabled[i]);
        move(p.PictureAutoSize, r.PictureAutoSize[i]);
    }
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

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        r.PictureMasks[i] = bmpFile(doc.Pictures[i].PictureMask);
    for (size_t i = 0; i < size_t(TextLineCount); ++i)
        r.UnderlinePictures[i] = bmpFile(doc.UnderlinePictures[i]);
    r.RichTexts = {writeRtf(*doc.UpperText), writeRtf(*doc.LowerText), writeRtf(*doc.CentreText)};

    writeControls(doc, r);
    rawFields(doc, r,
              [](const auto& field, auto& slot) { slot = std::remove_cvref_t<decltype(slot)>(field); });
    return r;
}

void readParameters(StagedParameters&& staged, SealDocument& doc)
{
    doc.LoadingParameters = true;
    const ParameterRecord& r = staged.record;
    const bool quotesBefore = doc.AngleQuotes;

    std::copy(r.OutlineEntries.begin(), r.OutlineEntries.end(), doc.OutlinePoints.begin());
    doc.OutlinePointCount = r.OutlinePointCount;

    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        doc.Pictures[i].PictureMask = std::move(staged.pictureMasks[i]);
    doc.UnderlinePictures = std::move(staged.underlinePictures);
    setRichText(*doc.UpperText, staged.richTexts[0]);
    setRichText(*doc.LowerText, staged.richTexts[1]);
    setRichText(*doc.CentreText, staged.richTexts[2]);

    doc.CentreFontName = r.ControlTexts[CentreFontNameText];
    doc.TextFontName = r.ControlTexts[FontNameText];
    doc.SegmentEndTexts = {r.ControlTexts[textOfEdit(8)], r.ControlTexts[textOfEdit(9)]};

    doc.FrameFromPictures = r.CheckBoxes[stateOfCheckBox(1)];
    doc.CheckBox11 = r.CheckBoxes[stateOfCheckBox(11)];
    doc.AngleQuotes = r.CheckBoxes[stateOfCheckBox(14)];
    // The editors' change handlers convert the quotes of a loaded text while
    // the box is ticked, and ticking the box runs them again.
    if (quotesBefore || doc.AngleQuotes)
        convertQuotes(doc);

    doc.TextBoldDown = r.Buttons[0];
    doc.TextItalicDown = r.Buttons[1];
    doc.CentreBoldDown = r.Buttons[stateOfSpeedButton(11)];
    doc.CentreItalicDown = r.Buttons[stateOfSpeedButton(12)];
    doc.ZoomDown = r.Buttons[stateOfSpeedButton(17)];
    doc.PreviewShown = r.Buttons[stateOfSpeedButton(35)];

    doc.BrightnessThreshold = std::clamp(r.TrackBars[0], 0, 254);

    for (int n = 2; n < int(doc.StepperPositions.size()); ++n) {
        if (!tiedUpDown(n))
            doc.StepperPositions[size_t(n)] = r.UpDowns[n == 9 ? SecondSlotOfUpDown9 : slotOfUpDown(n)];
    }
    // The up-downs that hold a field of their own: their edits take the
    // position, and the edits' handlers store it.
    doc.TextFontSizePt = tiedField(r, 14);
    doc.RasterResolutionPx = tiedField(r, 22);
    doc.CentreFontSizePt = tiedField(r, 23);
    doc.RotationAngle = tiedField(r, 39);
    doc.StrokeCount = tiedField(r, 40);
    doc.Tolerance = tiedField(r, 41);

    rawFields(doc, r,
              [](auto& field, const auto& slot) { field = std::remove_cvref_t<decltype(field)>(slot); });
}

void applyParameters(StagedParameters&& staged, SealDocument& doc)
{
    readParameters(std::move(staged), doc);
    doc.LoadingParameters = false;
}

} // namespace tesmo
