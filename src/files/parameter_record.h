#pragma once

#include "document/seal_document.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace tesmo {

constexpr int ControlTextCount = 44;
constexpr int CheckBoxCount = 14;
constexpr int ButtonCount = 37;
constexpr int PanelCount = 7;
constexpr int TrackBarCount = 4;
constexpr int UpDownSlotCount = 41;
constexpr int RichTextCount = 3;

// Slots beyond the last segment that the file keeps: the working slot after
// it and three more, as the format has always stored them.
constexpr int ExtraOutlineEntries = 5;

// Where a control's value sits in the record, by the control's number.
constexpr size_t CentreFontNameText = 1; // fontnamec
constexpr size_t FontNameText = 2;
constexpr size_t textOfLabeledEdit(int n)
{
    return size_t(4 + n); // after ComboBox1, fontnamec, FontName, Fontsizec, FontSize
}
constexpr size_t textOfEdit(int n)
{
    return size_t(25 + n); // after LabeledEdit21
}
constexpr size_t SeparatorText = textOfLabeledEdit(8); // the separator's glyph, not a number
constexpr size_t stateOfCheckBox(int n)
{
    return size_t(n - 1);
}
constexpr size_t stateOfSpeedButton(int n)
{
    return size_t(1 + n); // after BoldButton, ItalicButton
}
constexpr size_t slotOfUpDown(int n)
{
    return size_t(n <= 9 ? n - 2 : n - 1); // UpDown1 is not stored; of UpDown9's two slots, the first
}
constexpr size_t SecondSlotOfUpDown9 = slotOfUpDown(9) + 1;

// Everything a parameter file holds, field by field in the order of the file
// (the walk in parameters.h), as plain values: the blobs as the bytes of their
// files, the controls' texts, states and positions as the designer's
// controls keep them, and the raw fields of the design.
struct ParameterRecord {
    // 1. Outline geometry: entries 0 .. OutlinePointCount + 4 of the segment array.
    qint32 OutlinePointCount = 0;
    std::vector<OutlineSegment> OutlineEntries;

    // 2.-4. BMP files of the picture masks and the underline pictures; RTF
    // files of Editor1, Editor2 and editorc.
    std::array<QByteArray, CentrePictureCount> PictureMasks;
    std::array<QByteArray, TextLineCount> UnderlinePictures;
    std::array<QByteArray, RichTextCount> RichTexts;

    // 5.-11. Controls: ComboBox1, fontnamec, FontName, Fontsizec, FontSize,
    // LabeledEdit1..21, Edit1..18; CheckBox1..14; BoldButton, ItalicButton,
    // SpeedButton1..35; SpinEdit1, spinedit2; Panel1..7 colour and caption
    // colour; TrackBar1..4; UpDown2..9, UpDown9 again, UpDown10..41.
    std::array<QString, ControlTextCount> ControlTexts;
    std::array<bool, CheckBoxCount> CheckBoxes{};
    std::array<bool, ButtonCount> Buttons{};
    qint32 SpinEdit1 = 0;
    qint32 spinedit2 = 0;
    struct PanelColours {
        qint32 colour = 0;
        qint32 caption = 0;
    };
    std::array<PanelColours, PanelCount> Panels{};
    std::array<qint32, TrackBarCount> TrackBars{};
    std::array<qint16, UpDownSlotCount> UpDowns{};

    // 12. The 50 line records.
    std::array<TextLineSettings, TextLineCount> Lines{};

    // 13. Bytes.
    quint8 LayoutLine = 0;
    quint8 CurrentLine = 1;
    quint8 OutlineKind = 0;
    quint8 CurrentEditor = 1;

    // 14. Whole numbers.
    Colour InkColour = 0;
    qint32 CentreCharHeightPct = 0;
    qint32 CentreCharWidthPct = 0;
    qint32 UnusedInteger = 0;
    qint32 FramePictureCountInit = 0;
    Colour FrameColour = 0;
    qint32 CornerCount = 0;
    qint32 ShapePreviewDxPx = 0;
    qint32 ShapePreviewDyPx = 0;
    qint32 ShapePreviewRadiusPx = 0;
    qint32 SealSizeMm = 0;
    qint32 CurrentPicture = 1;
    qint32 ShapePreviewMouseX = 0;
    qint32 ShapePreviewMouseY = 0;

    // 15. Flags.
    bool RenderCreate = false;
    bool FontSyncGuard = false;
    bool AutoDistribute = false;
    bool MinimalIndent = false;
    bool LayoutLower = false;
    bool UnusedFlag = false;
    bool PolylineRubberBand = false;
    bool PolylineDrawing = false;
    bool OutlinePlaced = false;
    bool SplitBySides = false;
    bool WearBlur = false;

    // 16. Reals.
    double SealPosXCm = 0;
    double SealPosYCm = 0;
    double SheetWidthCm = 0;
    double SheetHeightCm = 0;
    double CentreCharSpacingMm = 0;
    double CentreLineSpacingMm = 0;
    double OutlineLineThicknessMm = 0;
    double InnerRadiusMm = 0;
    double CentreMmPerPoint = 0;
    double TextMmPerPoint = 0;
    double TextPathLengthMm = 0;
    double CharIntervalMm = 0;
    double FramePictureThicknessInit = 0;
    double EditStepValue = 0;
    double FrameLine1Mm = 0;
    double FrameLine2Mm = 0;
    double FrameGapMm = 0;
    double OutlineRadiusMm = 0;
    double OutlineHalfWidthMm = 0;
    double OutlineHalfHeightMm = 0;

    // 17. The five centre picture slots, field by field, and the picture frame.
    std::array<double, CentrePictureCount> PictureOffsetXMm{};
    std::array<double, CentrePictureCount> PictureOffsetYMm{};
    std::array<Colour, CentrePictureCount> PictureColour{};
    std::array<Colour, CentrePictureCount> PictureLoadColour{};
    std::array<qint32, CentrePictureCount> PictureWidthPct{};
    std::array<qint32, CentrePictureCount> PictureHeightPct{};
    std::array<bool, CentrePictureCount> PictureEnabled{};
    std::array<bool, CentrePictureCount> PictureAutoSize{};
    PictureBandSettings FramePictureSettings;
};

} // namespace tesmo
