#pragma once

#include "colour.h"

#include <QImage>
#include <QString>
#include <QTextDocument>
#include <QtGlobal>

#include <array>
#include <memory>

namespace tesmo {

// The outline kinds; 0 is set only while a parameter file is read.
enum OutlineShape : quint8 {
    NoOutline = 0,
    Polyline = 1,
    RegularPolygon = 2,
    Ellipse = 3,
    Circle = 4,
    Rectangle = 5,
};

// One segment of an outline, in mm from the seal centre, y downward.
struct OutlineSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Slots 0..1000; slot 0 and the slot after the last segment are working slots.
constexpr int OutlineSlotCount = 1001;
constexpr int MaxOutlineSegments = 996;
using OutlinePointArray = std::array<OutlineSegment, OutlineSlotCount>;

// A band of repeated pictures (the frame, or a line's underline): thickness,
// picture count, even spacing (mitred corners for lines), count on each side.
struct PictureBandSettings {
    double ThicknessMm = 1.5;
    qint32 Count = 40;
    bool Even = true;
    bool EachSide = false;
};

constexpr int TextLineCount = 50;
constexpr int CentrePictureCount = 5;
constexpr int SeparatorKindCount = 17;

// Settings of one outline text line.
struct TextLineSettings {
    quint8 SeparatorKind = 1;
    // UnderlineThicknessMm, UnderlinePictureCount, UnderlineEven, UnderlineEachSide
    PictureBandSettings Underline{0.0, 40, true, false};
    qint32 CharWidthPct = 100;
    qint32 CharHeightPct = 100;
    qint32 Placement = 0; // 0 "Снизу", 1 "Сверху", 2 "Посередине"
    double TopIndentMm = 0.0;
    double BottomIndentMm = 0.1;
    bool UnderlineFromPictures = false;
    bool Inverted = false;
    qint32 ShiftPct = 0;
    Colour UnderlineColour = 0;
};

// One of the five centre picture slots.
struct CentrePicture {
    bool PictureEnabled = false;
    bool PictureAutoSize = true;
    qint32 PictureWidthPct = 90;
    qint32 PictureHeightPct = 90;
    double PictureOffsetXMm = 0.0;
    double PictureOffsetYMm = 0.0;
    Colour PictureColour = 0;
    Colour PictureLoadColour = 0; // the colour in force when the picture was opened; kept, not drawn
    QImage PictureMask;           // one colour on white: every pixel that is not white is drawn
};

// The whole design of one seal, plus the little run-time state that several
// parts of the program share. Plain data: the defaults are the start-up values.
// Values that the windows keep in controls (rich texts, check boxes, pictures)
// are mirrored here so that rendering and files need no widget.
struct SealDocument {
    SealDocument();
    SealDocument(const SealDocument&) = delete;
    SealDocument& operator=(const SealDocument&) = delete;

    // --- Outline ---
    OutlineShape OutlineKind = Circle;
    bool OutlinePlaced = true;
    qint32 OutlinePointCount = 0;
    OutlinePointArray OutlinePoints{};
    bool PolylineRubberBand = false;
    bool PolylineDrawing = false;
    qint32 CornerCount = 3;
    qint32 SealSizeMm = 40;
    double OutlineRadiusMm = 19.0;
    double OutlineHalfWidthMm = 19.0;
    double OutlineHalfHeightMm = 19.0;
    qint32 ShapePreviewRadiusPx = 71;
    qint32 ShapePreviewDxPx = 71;
    qint32 ShapePreviewDyPx = 71;
    qint32 ShapePreviewMouseX = 0;
    qint32 ShapePreviewMouseY = 0;

    // --- Frame ---
    double FrameLine1Mm = 0.4;
    double FrameLine2Mm = 0.2;
    double FrameGapMm = 0.4;
    Colour FrameColour = 0;
    bool FrameFromPictures = false; // CheckBox1 "Рамка из рисунков"
    QImage FramePicture;            // Imageramka
    PictureBandSettings FramePictureSettings{1.5, 40, true, false};
    double FramePictureThicknessInit = 1.5;
    qint32 FramePictureCountInit = 40;

    // --- Outline text ---
    std::unique_ptr<QTextDocument> UpperText; // Editor1
    std::unique_ptr<QTextDocument> LowerText; // Editor2
    quint8 CurrentEditor = 1;
    bool FontSyncGuard = false; // on while a font row is filled from a selection
    qint32 TextFontSizePt = 15; // FontSize with UpDown14
    double TextMmPerPoint = 0.2;
    double CharIntervalMm = 0.2;
    bool MinimalIndent = false;
    bool AutoDistribute = true;
    bool SplitBySides = false;
    bool AngleQuotes = false;                                   // CheckBox14
    std::array<TextLineSettings, TextLineCount> LineSettings{}; // TextLineSettings[1..50] at [0..49]
    std::array<QImage, TextLineCount> UnderlinePictures;
    QImage UnderlineSamplePicture; // Image1
    quint8 CurrentLine = 1;

    // --- Centre block ---
    std::unique_ptr<QTextDocument> CentreText; // editorc
    qint32 CentreFontSizePt = 15;              // Fontsizec with UpDown23
    double CentreMmPerPoint = 0.5;
    qint32 CentreCharWidthPct = 100;
    qint32 CentreCharHeightPct = 100;
    double CentreCharSpacingMm = 0.1;
    double CentreLineSpacingMm = 0.1;
    double OutlineLineThicknessMm = 0.3;
    qint32 CurrentPicture = 1;
    qint32 BrightnessThreshold = 127; // TrackBar1 position; import uses 255 - position
    QImage CentreStartPicture;        // Image4: the built-in picture or the recoloured "rusgerb.bmp"
    std::array<CentrePicture, CentrePictureCount> Pictures{};

    // --- Raster finishing ---
    qint32 RasterResolutionPx = 1000; // UpDown22 / Edit13
    qint32 UndoCount = 0;
    bool WearBlur = true;
    qint32 StrokeCount = 1000; // Edit17 / UpDown40
    qint32 Tolerance = 3;      // Edit18 / UpDown41
    qint32 RotationAngle = 0;  // Edit14 / UpDown39
    qint32 ClickMode = 0;      // ComboBox2: 0 "Нет", 1 "Заливка", 2 "Коррекция"
    Colour InkColour = 0;
    bool AutoCorrecting = false;
    bool RasterCreated = false;
    QImage WorkingRaster; // Image3: square, 32 bits a pixel; empty until the first "Создать"

    // --- Sheet ---
    double SheetWidthCm = 21.0;
    double SheetHeightCm = 29.7;
    double SealPosXCm = 10.5;
    double SealPosYCm = 10.0;

    // --- Control states that only the parameter file keeps ---
    QString TextFontName = QStringLiteral("Arial");   // FontName: the face box of tab "Строки"
    QString CentreFontName = QStringLiteral("Arial"); // fontnamec
    bool TextBoldDown = false;                        // BoldButton
    bool TextItalicDown = false;                      // ItalicButton
    bool CentreBoldDown = false;                      // SpeedButton11
    bool CentreItalicDown = false;                    // SpeedButton12
    bool ZoomDown = false;                            // SpeedButton17, the raster view's zoom
    bool CheckBox11 = false;                          // a hidden box that nothing uses
    // Edit8 and Edit9 as they read. A polyline shows its selected segment's
    // end there; the other kinds hide them with whatever text they had.
    std::array<QString, 2> SegmentEndTexts;
    // UpDownN's position at [N], for the up-downs that only step their
    // edits and whose position nothing reads.
    std::array<qint16, 42> StepperPositions{};

    // --- Run-time state ---
    bool PreviewShown = false;
    bool LoadingParameters = false;
    QString TempDir;

    // Text line i (1..50) and picture slot i (1..5), numbered as the user sees them.
    TextLineSettings& line(int i) { return LineSettings[size_t(i - 1)]; }
    const TextLineSettings& line(int i) const { return LineSettings[size_t(i - 1)]; }
    CentrePicture& picture(int i) { return Pictures[size_t(i - 1)]; }
    const CentrePicture& picture(int i) const { return Pictures[size_t(i - 1)]; }
};

} // namespace tesmo
