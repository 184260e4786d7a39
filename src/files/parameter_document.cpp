/*
 * Converts between a SealDocument and the ParameterRecord of a parameter file, in both directions.
 * Writing, writeControls fills every stored control as the form shows it for the current line and
 * picture, and rawFields copies the fields that map one to one; parameterRecord then adds the BMP
 * masks and RTF texts. Reading, readParameters takes a record whose pictures and texts are already
 * decoded, restores the document fields that live only in controls, and runs rawFields the other
 * way. LoadingParameters is set for the whole read, and applyParameters clears it afterwards.
 */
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

// ComboBox1's items in index order; a Placement outside 0..2 leaves the box's text empty.
const char* const PlacementNames[] = {"Снизу", "Сверху", "Посередине"};

const TextLineSettings& currentLine(const SealDocument& doc)
{
    return doc.line(std::clamp(int(doc.CurrentLine), 1, TextLineCount));
}

// CurrentPicture counts from 1 and is clamped the same way, to 1..CentrePictureCount.
const CentrePicture& currentPicture(const SealDocument& doc)
{
    return doc.picture(std::clamp(int(doc.CurrentPicture), 1, CentrePictureCount));
}

// The up-downs whose position shows a field, kept within their range; every
// other one only steps its edit, and its position is kept as it is.
struct TiedUpDown {
    // The up-down's name as stored in the file's control list.
    std::string_view name;
    // low and high are the up-down's range; a field outside it is stored at the nearer bound.
    int low;
    int high;
    // Reads the document value that the up-down's position shows.
    qint32 (*field)(const SealDocument&);
};
const TiedUpDown TiedUpDowns[] = {
    {"UpDown5", 1, 1000, [](const SealDocument& d) { return d.FramePictureSettings.Count; }},
    {"UpDown13", -100, 100, [](const SealDocument& d) { return currentLine(d).ShiftPct; }},
    {"UpDown14", 1, 300, [](const SealDocument& d) { return d.TextFontSizePt; }},
    {"UpDown17", 1, 999, [](const SealDocument& d) { return currentLine(d).Underline.Count; }},
    {"UpDown18", 1, 999, [](const SealDocument& d) { return currentLine(d).CharWidthPct; }},
    {"UpDown19", 1, 999, [](const SealDocument& d) { return currentLine(d).CharHeightPct; }},
    {"UpDown20", 1, SeparatorKindCount, [](const SealDocument& d) { return qint32(currentLine(d).SeparatorKind); }},
    {"UpDown21", 1, TextLineCount, [](const SealDocument& d) { return TextLineCount + 1 - d.CurrentLine; }},
    {"UpDown22", 250, 2800, [](const SealDocument& d) { return d.RasterResolutionPx; }},
    {"UpDown23", 1, 300, [](const SealDocument& d) { return d.CentreFontSizePt; }},
    {"UpDown25", 1, 999, [](const SealDocument& d) { return d.CentreCharWidthPct; }},
    {"UpDown26", 1, 999, [](const SealDocument& d) { return d.CentreCharHeightPct; }},
    {"UpDown27", 1, 999, [](const SealDocument& d) { return currentPicture(d).PictureWidthPct; }},
    {"UpDown28", 1, 999, [](const SealDocument& d) { return currentPicture(d).PictureHeightPct; }},
    {"UpDown32", 1, CentrePictureCount,
     [](const SealDocument& d) { return CentrePictureCount + 1 - d.CurrentPicture; }},
    {"UpDown39", -360, 360, [](const SealDocument& d) { return d.RotationAngle; }},
    {"UpDown40", 1, 10000, [](const SealDocument& d) { return d.StrokeCount; }},
    {"UpDown41", 1, 20, [](const SealDocument& d) { return d.Tolerance; }},
};

const TiedUpDown* tiedUpDown(std::string_view name)
{
    // Linear search by name over the table; it has a few dozen entries at most.
    const auto tied = std::ranges::find(TiedUpDowns, name, &TiedUpDown::name);
    return tied != std::end(TiedUpDowns) ? tied : nullptr;
}

// Every range in the table lies within qint16, so the cast after clamping keeps the value. An
// untied up-down keeps the position the document holds under its number.
qint16 upDownPosition(const SealDocument& doc, std::string_view name)
{
    if (const TiedUpDown* tied = tiedUpDown(name))
        return qint16(std::clamp(tied->field(doc), tied->low, tied->high));
    return doc.StepperPositions[size_t(upDownNumber(name))];
}

// The position of an up-down whose edit holds a field of its own, as its
// edit's handler stores it.
qint32 tiedField(const ParameterRecord& r, std::string_view name)
{
    // Precondition: name is one of TiedUpDowns, as every caller in this file passes; for any other
    // name tied is null.
    const TiedUpDown* tied = tiedUpDown(name);
    // The stored position is clamped to the table's range: UpDown22 stored as 3000 reads as 2800.
    return std::clamp<qint32>(r.UpDowns[storedSlot(name)], tied->low, tied->high);
}

// Edit6 .. Edit9: the first and second size, or for a polyline the ends of
// the segment that spinedit2 selects; the other kinds keep the end point's
// edits hidden with the text they had.
std::array<QString, 4> outlineTexts(const SealDocument& doc)
{
    // The end-point edits' texts as last read from a file, written back unchanged for the kinds
    // that don't use them.
    const auto& [endX, endY] = doc.SegmentEndTexts;
    switch (doc.OutlineKind) {
    case Polyline: {
        const int n = doc.CornerCount;
        // Slot 0 is never a segment, and CornerCount must index OutlinePoints; anything else shows
        // all four edits as "0".
        if (n < 1 || n >= OutlineSlotCount)
            return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        const OutlineSegment& s = doc.OutlinePoints[size_t(n)];
        return {formatNumber(s.X1), formatNumber(s.Y1), formatNumber(s.X2), formatNumber(s.Y2)};
    }
    case RegularPolygon:
    case Circle:
        // A circle or regular polygon has one size, its radius, shown in both size edits.
        return {formatNumber(doc.OutlineRadiusMm), formatNumber(doc.OutlineRadiusMm), endX, endY};
    default:
        return {formatNumber(doc.OutlineHalfWidthMm), formatNumber(doc.OutlineHalfHeightMm), endX, endY};
    }
}

decltype(ParameterRecord::ControlTexts) controlTexts(const SealDocument& doc)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    const QChar point = decimalSeparator(); // asked once: the locale's answer is slow
    const auto number = [point](double value) { return formatNumber(value, point); };
    decltype(ParameterRecord::ControlTexts) t;
    // A Placement outside the three names leaves ComboBox1's text empty.
    if (line.Placement >= 0 && line.Placement < 3)
        t[slotOf("ComboBox1")] = QString::fromUtf8(PlacementNames[line.Placement]);
    t[slotOf("fontnamec")] = doc.CentreFontName;
    t[slotOf("FontName")] = doc.TextFontName;
    t[slotOf("Fontsizec")] = QString::number(doc.CentreFontSizePt);
    t[slotOf("FontSize")] = QString::number(doc.TextFontSizePt);
    t[slotOf("LabeledEdit1")] = number(line.TopIndentMm);
    t[slotOf("LabeledEdit2")] = number(line.BottomIndentMm);
    t[slotOf("LabeledEdit3")] = QString::number(line.ShiftPct);
    t[slotOf("LabeledEdit4")] = QString::number(line.CharWidthPct);
    t[slotOf("LabeledEdit5")] = number(line.Underline.ThicknessMm);
    t[slotOf("LabeledEdit6")] = QString::number(line.CharHeightPct);
    t[slotOf("LabeledEdit7")] = QString::number(line.Underline.Count);
    // The separator's code, which the edit shows in the separator's face.
    const int kind = std::clamp(int(line.SeparatorKind), 1, SeparatorKindCount);
    // SeparatorChars holds the separator as a Windows-1251 byte, converted here to its Unicode
    // character for the edit.
    const char32_t code = windows1251Char(SeparatorChars[kind]);
    t[slotOf("LabeledEdit8")] = QString::fromUcs4(&code, 1);
    t[slotOf("LabeledEdit9")] = QString::number(doc.CentreCharWidthPct);
    t[slotOf("LabeledEdit10")] = QString::number(doc.CentreCharHeightPct);
    t[slotOf("LabeledEdit11")] = QString::number(picture.PictureWidthPct);
    t[slotOf("LabeledEdit12")] = QString::number(picture.PictureHeightPct);
    t[slotOf("LabeledEdit13")] = number(doc.OutlineLineThicknessMm);
    t[slotOf("LabeledEdit14")] = number(picture.PictureOffsetYMm);
    t[slotOf("LabeledEdit15")] = number(picture.PictureOffsetXMm);
    t[slotOf("LabeledEdit16")] = number(doc.CentreCharSpacingMm);
    t[slotOf("LabeledEdit17")] = number(doc.CentreLineSpacingMm);
    t[slotOf("LabeledEdit18")] = number(doc.SheetWidthCm);
    t[slotOf("LabeledEdit19")] = number(doc.SheetHeightCm);
    t[slotOf("LabeledEdit20")] = number(doc.SealPosXCm);
    t[slotOf("LabeledEdit21")] = number(doc.SealPosYCm);
    t[slotOf("Edit1")] = number(doc.FrameLine1Mm);
    t[slotOf("Edit2")] = number(doc.FrameLine2Mm);
    t[slotOf("Edit3")] = number(doc.FrameGapMm);
    t[slotOf("Edit4")] = number(doc.FramePictureSettings.ThicknessMm);
    t[slotOf("Edit5")] = QString::number(doc.FramePictureSettings.Count);
    const std::array<QString, 4> outline = outlineTexts(doc);
    // Edit6 to Edit9 are filled as one block, which needs their four slots to be consecutive, in
    // that order.
    std::copy(outline.begin(), outline.end(), t.begin() + slotOf("Edit6"));
    t[slotOf("Edit10")] = number(doc.CharIntervalMm);
    t[slotOf("Edit11")] = number(doc.TextMmPerPoint);
    // Edit12 shows the text's height in millimetres: 12 pt at 0.35 mm per point gives 4.2.
    t[slotOf("Edit12")] = number(doc.TextFontSizePt * doc.TextMmPerPoint);
    t[slotOf("Edit13")] = QString::number(doc.RasterResolutionPx);
    t[slotOf("Edit14")] = QString::number(doc.RotationAngle);
    t[slotOf("Edit15")] = number(doc.CentreMmPerPoint);
    t[slotOf("Edit16")] = number(doc.CentreFontSizePt * doc.CentreMmPerPoint);
    t[slotOf("Edit17")] = QString::number(doc.StrokeCount);
    t[slotOf("Edit18")] = QString::number(doc.Tolerance);
    return t;
}

void writeControls(const SealDocument& doc, ParameterRecord& r)
{
    const TextLineSettings& line = currentLine(doc);
    const CentrePicture& picture = currentPicture(doc);
    // The texts for every Text control, built by controlTexts for the current line and picture.
    r.ControlTexts = controlTexts(doc);

    auto& box = r.CheckBoxes;
    box[slotOf("CheckBox1")] = doc.FrameFromPictures;
    box[slotOf("CheckBox2")] = doc.FramePictureSettings.Even;
    box[slotOf("CheckBox3")] = doc.MinimalIndent;
    box[slotOf("CheckBox4")] = doc.AutoDistribute;
    box[slotOf("CheckBox5")] = line.Inverted;
    box[slotOf("CheckBox6")] = line.UnderlineFromPictures;
    box[slotOf("CheckBox7")] = doc.FramePictureSettings.EachSide;
    box[slotOf("CheckBox8")] = line.Underline.EachSide;
    box[slotOf("CheckBox9")] = line.Underline.Even;
    box[slotOf("CheckBox10")] = doc.SplitBySides;
    box[slotOf("CheckBox11")] = doc.CheckBox11;
    box[slotOf("CheckBox12")] = picture.PictureEnabled;
    box[slotOf("CheckBox13")] = picture.PictureAutoSize;
    box[slotOf("CheckBox14")] = doc.AngleQuotes;

    // Only the buttons that stay down have a state; the rest are stored up.
    auto& down = r.Buttons;
    // Resets every button to up before setting the ones that stay down.
    down = {};
    down[slotOf("BoldButton")] = doc.TextBoldDown;
    down[slotOf("ItalicButton")] = doc.TextItalicDown;
    // At most one of the five shape buttons is down: the one matching OutlineKind.
    down[slotOf("SpeedButton4")] = doc.OutlineKind == Polyline;
    down[slotOf("SpeedButton5")] = doc.OutlineKind == RegularPolygon;
    down[slotOf("SpeedButton6")] = doc.OutlineKind == Ellipse;
    down[slotOf("SpeedButton7")] = doc.OutlineKind == Circle;
    down[slotOf("SpeedButton8")] = doc.OutlineKind == Rectangle;
    down[slotOf("SpeedButton11")] = doc.CentreBoldDown;
    down[slotOf("SpeedButton12")] = doc.CentreItalicDown;
    down[slotOf("SpeedButton17")] = doc.ZoomDown;
    // The two wear buttons are a pair: exactly one of them is down.
    down[slotOf("SpeedButton28")] = doc.WearBlur;
    down[slotOf("SpeedButton29")] = !doc.WearBlur;
    down[slotOf("SpeedButton35")] = doc.PreviewShown;

    r.SpinEdits[slotOf("SpinEdit1")] = doc.SealSizeMm;
    r.SpinEdits[slotOf("spinedit2")] = doc.CornerCount;

    // A colour panel stores its colour and, as its caption colour, the inverse from inverseColour.
    auto shown = [](Colour c) { return ParameterRecord::PanelColours{qint32(c), qint32(inverseColour(c))}; };
    // Every panel starts as a plain frame; only the three colour panels are then overwritten.
    r.Panels.fill({ButtonFaceColour, WindowTextColour});
    r.Panels[slotOf("Panel3")] = shown(doc.FrameColour);
    r.Panels[slotOf("Panel4")] = shown(line.UnderlineColour);
    r.Panels[slotOf("Panel5")] = shown(picture.PictureColour);

    r.TrackBars[slotOf("TrackBar1")] = doc.BrightnessThreshold;
    // The ink colour is split into three bytes: TrackBar2 takes the lowest, TrackBar3 the next and
    // TrackBar4 the third; 0x00336699 gives 0x99, 0x66 and 0x33. The top byte is not stored.
    r.TrackBars[slotOf("TrackBar2")] = qint32(doc.InkColour & 0xFF);
    r.TrackBars[slotOf("TrackBar3")] = qint32((doc.InkColour >> 8) & 0xFF);
    r.TrackBars[slotOf("TrackBar4")] = qint32((doc.InkColour >> 16) & 0xFF);

    // Every up-down in the list gets a position, both UpDown9 slots included.
    for (size_t i = 0; i < StoredControls.size(); ++i) {
        if (StoredControls[i].kind == StoredKind::UpDown)
            r.UpDowns[StoredSlots[i]] = upDownPosition(doc, StoredControls[i].name);
    }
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
    // The per-picture fields go to parallel arrays in the record, one element per picture slot.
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
    // Converts the quotes in all three editors: upper, lower and centre.
    for (QTextDocument* text : {doc.UpperText.get(), doc.LowerText.get(), doc.CentreText.get()})
        convertAngleQuotes(*text);
}

} // namespace

ParameterRecord parameterFields(const SealDocument& doc)
{
    ParameterRecord r;
    // The point count is kept within 0..MaxOutlineSegments, so the copy below stays within
    // OutlinePoints for any stored count.
    const int count = std::clamp(int(doc.OutlinePointCount), 0, MaxOutlineSegments);
    r.OutlinePointCount = count;
    // Copies the counted entries plus ExtraOutlineEntries after them; OutlinePoints must hold at
    // least MaxOutlineSegments + ExtraOutlineEntries entries.
    r.OutlineEntries.assign(doc.OutlinePoints.begin(),
                            doc.OutlinePoints.begin() + count + ExtraOutlineEntries);
    writeControls(doc, r);
    rawFields(doc, r,
              [](const auto& field, auto& slot) { slot = std::remove_cvref_t<decltype(slot)>(field); });
    return r;
}

// The full record for the file: the fields plus the BMP bytes of each mask and underline picture
// and the RTF of the three editors.
ParameterRecord parameterRecord(const SealDocument& doc)
{
    ParameterRecord r = parameterFields(doc);
    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        r.PictureMasks[i] = bmpFile(doc.Pictures[i].PictureMask);
    for (size_t i = 0; i < size_t(TextLineCount); ++i)
        r.UnderlinePictures[i] = bmpFile(doc.UnderlinePictures[i]);
    r.RichTexts = {writeRtf(*doc.UpperText), writeRtf(*doc.LowerText), writeRtf(*doc.CentreText)};
    return r;
}

void readParameters(StagedParameters&& staged, SealDocument& doc)
{
    // Set for the whole read and left set on return; applyParameters clears it.
    doc.LoadingParameters = true;
    const ParameterRecord& r = staged.record;
    // The quote setting before loading, needed below to tell whether the loaded texts must be
    // converted.
    const bool quotesBefore = doc.AngleQuotes;

    // Copies every entry of the record into OutlinePoints; the record must not hold more entries
    // than OutlinePoints has.
    std::copy(r.OutlineEntries.begin(), r.OutlineEntries.end(), doc.OutlinePoints.begin());
    doc.OutlinePointCount = r.OutlinePointCount;

    // The pictures are moved out of the staged data, which is left without them.
    for (size_t i = 0; i < size_t(CentrePictureCount); ++i)
        doc.Pictures[i].PictureMask = std::move(staged.pictureMasks[i]);
    doc.UnderlinePictures = std::move(staged.underlinePictures);
    setRichText(*doc.UpperText, staged.richTexts[0]);
    setRichText(*doc.LowerText, staged.richTexts[1]);
    setRichText(*doc.CentreText, staged.richTexts[2]);

    // The font names exist only as the font boxes' texts in the file.
    doc.CentreFontName = r.ControlTexts[slotOf("fontnamec")];
    doc.TextFontName = r.ControlTexts[slotOf("FontName")];
    // Kept so that outlineTexts writes Edit8 and Edit9 back unchanged for the kinds that don't use
    // them.
    doc.SegmentEndTexts = {r.ControlTexts[slotOf("Edit8")], r.ControlTexts[slotOf("Edit9")]};

    doc.FrameFromPictures = r.CheckBoxes[slotOf("CheckBox1")];
    doc.CheckBox11 = r.CheckBoxes[slotOf("CheckBox11")];
    doc.AngleQuotes = r.CheckBoxes[slotOf("CheckBox14")];
    // The editors' change handlers convert the quotes of a loaded text while
    // the box is ticked, and ticking the box runs them again.
    if (quotesBefore || doc.AngleQuotes)
        convertQuotes(doc);

    // Only the buttons with a state of their own are read back; the shape buttons follow from
    // OutlineKind, which rawFields restores.
    doc.TextBoldDown = r.Buttons[slotOf("BoldButton")];
    doc.TextItalicDown = r.Buttons[slotOf("ItalicButton")];
    doc.CentreBoldDown = r.Buttons[slotOf("SpeedButton11")];
    doc.CentreItalicDown = r.Buttons[slotOf("SpeedButton12")];
    doc.ZoomDown = r.Buttons[slotOf("SpeedButton17")];
    doc.PreviewShown = r.Buttons[slotOf("SpeedButton35")];

    // The threshold is kept within 0..254, whatever the file holds.
    doc.BrightnessThreshold = std::clamp(r.TrackBars[slotOf("TrackBar1")], 0, 254);

    // In list order, so that of UpDown9's two slots the later one counts.
    for (size_t i = 0; i < StoredControls.size(); ++i) {
        const StoredControl& control = StoredControls[i];
        // The tied up-downs are skipped here; their fields are read below through tiedField, with
        // clamping.
        if (control.kind == StoredKind::UpDown && !tiedUpDown(control.name))
            doc.StepperPositions[size_t(upDownNumber(control.name))] = r.UpDowns[StoredSlots[i]];
    }
    // The up-downs that hold a field of their own: their edits take the
    // position, and the edits' handlers store it.
    doc.TextFontSizePt = tiedField(r, "UpDown14");
    doc.RasterResolutionPx = tiedField(r, "UpDown22");
    doc.CentreFontSizePt = tiedField(r, "UpDown23");
    doc.RotationAngle = tiedField(r, "UpDown39");
    doc.StrokeCount = tiedField(r, "UpDown40");
    doc.Tolerance = tiedField(r, "UpDown41");

    // Copies the one-to-one fields back, converting each to the document field's type.
    rawFields(doc, r,
              [](auto& field, const auto& slot) { field = std::remove_cvref_t<decltype(field)>(slot); });
}

// Runs the whole read, then clears LoadingParameters, which readParameters leaves set.
void applyParameters(StagedParameters&& staged, SealDocument& doc)
{
    readParameters(std::move(staged), doc);
    doc.LoadingParameters = false;
}

} // namespace tesmo
