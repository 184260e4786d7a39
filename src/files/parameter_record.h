#pragma once

#include "document/seal_document.h"
#include "stored_controls.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace tesmo {

constexpr int RichTextCount = 3;

// Slots beyond the last segment that the file keeps: the working slot after
// it and three more, as the format has always stored them.
constexpr int ExtraOutlineEntries = 5;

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

    // 5.-11. The stored controls (stored_controls.h), kind by kind, each
    // array in the order of the list.
    std::array<QString, storedCount(StoredKind::Text)> ControlTexts;
    std::array<bool, storedCount(StoredKind::CheckBox)> CheckBoxes{};
    std::array<bool, storedCount(StoredKind::Button)> Buttons{};
    std::array<qint32, storedCount(StoredKind::SpinEdit)> SpinEdits{};
    struct PanelColours {
        qint32 colour = 0;
        qint32 caption = 0;
    };
    std::array<PanelColours, storedCount(StoredKind::Panel)> Panels{};
    std::array<qint32, storedCount(StoredKind::TrackBar)> TrackBars{};
    std::array<qint16, storedCount(StoredKind::UpDown)> UpDowns{};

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
