#include "parameters.h"

namespace tesmo {

namespace {

const char* const TextParts[RichTextCount]
    = {"текст «Верхние строки»", "текст «Нижние строки»", "текст «Строки в центре печати»"};

void outline(ParameterStream& s, ParameterRecord& r)
{
    s.part("контур");
    s.int32(r.OutlinePointCount);
    if (s.reading() && !s.failed()) {
        if (r.OutlinePointCount < 0 || r.OutlinePointCount > MaxOutlineSegments) {
            s.fail(QStringLiteral("число отрезков %1 вне 0..%2")
                       .arg(r.OutlinePointCount)
                       .arg(MaxOutlineSegments));
            return;
        }
        r.OutlineEntries.resize(size_t(r.OutlinePointCount + ExtraOutlineEntries));
    }
    for (OutlineSegment& entry : r.OutlineEntries) {
        s.real(entry.X1);
        s.real(entry.Y1);
        s.real(entry.X2);
        s.real(entry.Y2);
    }
}

void blobs(ParameterStream& s, ParameterRecord& r)
{
    for (int i = 0; i < CentrePictureCount; ++i) {
        s.part("рисунок %1 в центре", i + 1);
        s.blob(r.PictureMasks[size_t(i)]);
    }
    for (int i = 0; i < TextLineCount; ++i) {
        s.part("рисунок подчёркивания строки %1", i + 1);
        s.blob(r.UnderlinePictures[size_t(i)]);
    }
    for (int i = 0; i < RichTextCount; ++i) {
        s.part(TextParts[i]);
        s.blob(r.RichTexts[size_t(i)]);
    }
}

void controls(ParameterStream& s, ParameterRecord& r)
{
    s.part("тексты полей");
    s.each(r.ControlTexts, &ParameterStream::shortText);
    s.part("флажки");
    s.each(r.CheckBoxes, &ParameterStream::flag);
    s.part("кнопки");
    s.each(r.Buttons, &ParameterStream::flag);
    s.part("размер формы и число углов");
    s.int32(r.SpinEdit1);
    s.int32(r.spinedit2);
    s.part("цвета панелей");
    for (ParameterRecord::PanelColours& panel : r.Panels) {
        s.int32(panel.colour);
        s.int32(panel.caption);
    }
    s.part("ползунки");
    s.each(r.TrackBars, &ParameterStream::int32);
    s.part("стрелки");
    s.each(r.UpDowns, &ParameterStream::upDown);
}

// 72 bytes, with the padding of the record the format was laid out from.
void lineSettings(ParameterStream& s, TextLineSettings& line)
{
    s.byte(line.SeparatorKind);
    s.padding(7);
    s.real(line.Underline.ThicknessMm);
    s.int32(line.Underline.Count);
    s.flag(line.Underline.Even);
    s.flag(line.Underline.EachSide);
    s.padding(2);
    s.int32(line.CharWidthPct);
    s.int32(line.CharHeightPct);
    s.int32(line.Placement);
    s.padding(4);
    s.real(line.TopIndentMm);
    s.real(line.BottomIndentMm);
    s.flag(line.UnderlineFromPictures);
    s.flag(line.Inverted);
    s.padding(2);
    s.int32(line.ShiftPct);
    s.int32(line.UnderlineColour);
    s.padding(4);
}

void rawFields(ParameterStream& s, ParameterRecord& r)
{
    s.part("настройки строк");
    for (TextLineSettings& line : r.Lines)
        lineSettings(s, line);

    s.part("байтовые поля");
    for (quint8* b : {&r.LayoutLine, &r.CurrentLine, &r.OutlineKind, &r.CurrentEditor})
        s.byteAsInt32(*b);

    s.part("целые поля");
    s.int32(r.InkColour);
    for (qint32* n :
         {&r.CentreCharHeightPct, &r.CentreCharWidthPct, &r.UnusedInteger, &r.FramePictureCountInit})
        s.int32(*n);
    s.int32(r.FrameColour);
    for (qint32* n : {&r.CornerCount, &r.ShapePreviewDxPx, &r.ShapePreviewDyPx, &r.ShapePreviewRadiusPx,
                      &r.SealSizeMm, &r.CurrentPicture, &r.ShapePreviewMouseX, &r.ShapePreviewMouseY})
        s.int32(*n);

    s.part("флаги");
    for (bool* f : {&r.RenderCreate, &r.FontSyncGuard, &r.AutoDistribute, &r.MinimalIndent, &r.LayoutLower,
                    &r.UnusedFlag, &r.PolylineRubberBand, &r.PolylineDrawing, &r.OutlinePlaced,
                    &r.SplitBySides, &r.WearBlur})
        s.flag(*f);

    s.part("вещественные поля");
    for (double* d : {&r.SealPosXCm,
                      &r.SealPosYCm,
                      &r.SheetWidthCm,
                      &r.SheetHeightCm,
                      &r.CentreCharSpacingMm,
                      &r.CentreLineSpacingMm,
                      &r.OutlineLineThicknessMm,
                      &r.InnerRadiusMm,
                      &r.CentreMmPerPoint,
                      &r.TextMmPerPoint,
                      &r.TextPathLengthMm,
                      &r.CharIntervalMm,
                      &r.FramePictureThicknessInit,
                      &r.EditStepValue,
                      &r.FrameLine1Mm,
                      &r.FrameLine2Mm,
                      &r.FrameGapMm,
                      &r.OutlineRadiusMm,
                      &r.OutlineHalfWidthMm,
                      &r.OutlineHalfHeightMm})
        s.real(*d);

    s.part("рисунки в центре и рамка");
    s.each(r.PictureOffsetXMm, &ParameterStream::real);
    s.each(r.PictureOffsetYMm, &ParameterStream::real);
    s.each(r.PictureColour, &ParameterStream::int32);
    s.each(r.PictureLoadColour, &ParameterStream::int32);
    s.each(r.PictureWidthPct, &ParameterStream::int32);
    s.each(r.PictureHeightPct, &ParameterStream::int32);
    s.each(r.PictureEnabled, &ParameterStream::flag);
    s.each(r.PictureAutoSize, &ParameterStream::flag);
    s.real(r.FramePictureSettings.ThicknessMm);
    s.int32(r.FramePictureSettings.Count);
    s.flag(r.FramePictureSettings.Even);
    s.flag(r.FramePictureSettings.EachSide);
    s.padding(2);
}

} // namespace

void parameters(ParameterStream& stream, ParameterRecord& record)
{
    outline(stream, record);
    blobs(stream, record);
    controls(stream, record);
    rawFields(stream, record);
}

} // namespace tesmo
