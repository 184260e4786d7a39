/*
 * One template walk over a ParameterRecord, in file order, serves writing and reading alike. Each
 * step calls the stream's method for its field, which either writes the value or reads it back
 * into the same field. Changing any step changes the format in both directions at once. Each part
 * names itself first, so a reader's error says where the file broke.
 */
#include "parameters.h"

namespace tesmo {

namespace {

// These names hold no "%1", so they are set without a number.
const char* const TextParts[RichTextCount]
    = {"текст «Верхние строки»", "текст «Нижние строки»", "текст «Строки в центре печати»"};

template <typename Stream> void outline(Stream& s, ParameterRecord& r)
{
    s.part("контур");
    s.int32(r.OutlinePointCount);
    // Only a reader checks the count and sizes the entries. A writer walks the vector as the
    // record already holds it. On a failed stream, every later call is a no-op.
    if (s.reading() && !s.failed()) {
        // The count is checked before the resize, so a value from the file cannot size the vector.
        // With 10 segments, 15 entries of 32 bytes are walked.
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

template <typename Stream> void blobs(Stream& s, ParameterRecord& r)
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

template <typename Stream> void controls(Stream& s, ParameterRecord& r)
{
    s.part("тексты полей");
    // `each` takes a member pointer of the stream's own type, so this line binds to the writer's
    // or the reader's method.
    s.each(r.ControlTexts, &Stream::shortText);
    s.part("флажки");
    s.each(r.CheckBoxes, &Stream::flag);
    s.part("кнопки");
    s.each(r.Buttons, &Stream::flag);
    s.part("размер формы и число углов");
    s.each(r.SpinEdits, &Stream::int32);
    s.part("цвета панелей");
    // The file interleaves each panel's colour and caption colour, rather than storing two arrays.
    for (ParameterRecord::PanelColours& panel : r.Panels) {
        s.int32(panel.colour);
        s.int32(panel.caption);
    }
    s.part("ползунки");
    s.each(r.TrackBars, &Stream::int32);
    s.part("стрелки");
    s.each(r.UpDowns, &Stream::upDown);
}

// 72 bytes, with the padding of the record the format was laid out from.
template <typename Stream> void lineSettings(Stream& s, TextLineSettings& line)
{
    s.byte(line.SeparatorKind);
    // The padding keeps each real on an 8-byte offset. The 1 + 7 bytes put ThicknessMm at 8, and
    // the 4 bytes after Placement put TopIndentMm at 40.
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
    // These 4 bytes take the record from 68 to 72 bytes.
    s.padding(4);
}

template <typename Stream> void rawFields(Stream& s, ParameterRecord& r)
{
    s.part("настройки строк");
    for (TextLineSettings& line : r.Lines)
        lineSettings(s, line);

    s.part("байтовые поля");
    // Each byte field takes four bytes in the file. Reading keeps only the low byte, so a stored
    // 257 reads as 1.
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
    // The file holds each field for all picture slots in turn: all X offsets, then all Y offsets,
    // and so on.
    s.each(r.PictureOffsetXMm, &Stream::real);
    s.each(r.PictureOffsetYMm, &Stream::real);
    s.each(r.PictureColour, &Stream::int32);
    s.each(r.PictureLoadColour, &Stream::int32);
    s.each(r.PictureWidthPct, &Stream::int32);
    s.each(r.PictureHeightPct, &Stream::int32);
    s.each(r.PictureEnabled, &Stream::flag);
    s.each(r.PictureAutoSize, &Stream::flag);
    s.real(r.FramePictureSettings.ThicknessMm);
    s.int32(r.FramePictureSettings.Count);
    s.flag(r.FramePictureSettings.Even);
    s.flag(r.FramePictureSettings.EachSide);
    // The frame settings end at 16 bytes (8 + 4 + 1 + 1 + 2), and with them the file.
    s.padding(2);
}

template <typename Stream> void walk(Stream& stream, ParameterRecord& record)
{
    // The order is fixed, because every offset depends on what comes before it. A reader must also
    // read the outline count first to size its entries.
    outline(stream, record);
    blobs(stream, record);
    controls(stream, record);
    rawFields(stream, record);
}

} // namespace

void parameters(ParameterWriter& stream, ParameterRecord& record)
{
    walk(stream, record);
}

void parameters(ParameterReader& stream, ParameterRecord& record)
{
    walk(stream, record);
}

} // namespace tesmo
