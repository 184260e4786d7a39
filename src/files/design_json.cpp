/*
 * Builds the JSON view of a design from the record that parameterFields returns, adding the
 * document's pictures and texts. Texts are walked block by block and fragment by fragment, and
 * neighbouring fragments with equal attributes are merged into one run. Pictures become their size
 * and a SHA-1 of their pixels at RGB32, taken one row at a time. Everything goes into one
 * QJsonObject, serialised indented at the end, so keys come out in QJsonObject's sorted order
 * rather than the order they were inserted.
 */
#include "design_json.h"

#include "editing/char_attributes.h"
#include "parameter_document.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>

namespace tesmo {

namespace {

// Strings and bools keep their JSON types; every other element type is stored as a double, so
// integer and floating fields read alike in the output.
template <typename T, size_t N> QJsonArray arrayOf(const std::array<T, N>& values)
{
    QJsonArray array;
    for (const T& value : values) {
        if constexpr (std::is_same_v<T, QString>)
            array.append(value);
        else if constexpr (std::is_same_v<T, bool>)
            array.append(value);
        else
            array.append(double(value));
    }
    return array;
}

QJsonObject pictureJson(const QImage& picture)
{
    // The hash covers the pixels only, so that a picture reads the same
    // whatever the depth of the file it came from. Row by row: a design of
    // many large pictures is never held again at 32 bits a pixel.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int y = 0; y < picture.height(); ++y) {
        // A one-row image over the picture's own bytes, with the source's bytesPerLine so the view
        // lines up with its row, and with the colour table copied so that indexed and 1-bit
        // pictures convert to the right colours.
        QImage row(picture.constScanLine(y), picture.width(), 1, picture.bytesPerLine(), picture.format());
        row.setColorTable(picture.colorTable());
        const QImage pixels = row.convertToFormat(QImage::Format_RGB32);
        // Only width × 4 bytes are hashed, leaving out any padding at the end of the converted
        // row, so the hash depends on the pixels alone.
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(pixels.constScanLine(0)),
                                    qsizetype(pixels.width()) * 4));
    }
    // A null picture gives width 0, height 0 and the SHA-1 of no bytes, since the row loop never
    // runs.
    return {{QStringLiteral("width"), picture.width()},
            {QStringLiteral("height"), picture.height()},
            {QStringLiteral("sha1"), QString::fromLatin1(hash.result().toHex())}};
}

QJsonObject runJson(const QString& text, const CharAttributes& a)
{
    // The colour goes in as a double, like arrayOf's numbers; the flags stay JSON booleans.
    return {{QStringLiteral("text"), text},
            {QStringLiteral("face"), a.face},
            {QStringLiteral("charset"), a.charset},
            {QStringLiteral("size"), a.sizePt},
            {QStringLiteral("colour"), double(a.colour)},
            {QStringLiteral("bold"), a.bold},
            {QStringLiteral("italic"), a.italic},
            {QStringLiteral("underline"), a.underline},
            {QStringLiteral("strikeout"), a.strikeout}};
}

// Each block of the editor is a line; runs of equal attributes are merged
// across the fragments that Qt happens to keep apart.
QJsonArray textJson(const QTextDocument& text)
{
    QJsonArray lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QJsonArray runs;
        QString runText;
        CharAttributes runAttributes;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Attributes are resolved with the document's default font, so runs are compared by
            // the values readAttributes gives, not by raw character formats.
            const CharAttributes attributes = readAttributes(fragment.charFormat(), text.defaultFont());
            // A run is closed only when it already has text and the attributes change. Example:
            // fragments "ab" bold, "c" bold, "d" plain give two runs, "abc" bold and "d" plain.
            if (!runText.isEmpty() && attributes != runAttributes) {
                runs.append(runJson(runText, runAttributes));
                runText.clear();
            }
            runAttributes = attributes;
            runText += fragment.text();
        }
        // Flushes the last run; an empty block has no fragments and gets an empty runs array.
        if (!runText.isEmpty())
            runs.append(runJson(runText, runAttributes));
        // The line's text is the whole block, so it equals the runs' texts joined in order.
        lines.append(QJsonObject{{QStringLiteral("text"), block.text()}, {QStringLiteral("runs"), runs}});
    }
    return lines;
}

QJsonObject bandJson(const PictureBandSettings& band)
{
    // The keys are the field names, so a JSON diff names the field that changed.
    return {{QStringLiteral("ThicknessMm"), band.ThicknessMm},
            {QStringLiteral("Count"), band.Count},
            {QStringLiteral("Even"), band.Even},
            {QStringLiteral("EachSide"), band.EachSide}};
}

QJsonObject lineJson(const TextLineSettings& line)
{
    return {{QStringLiteral("SeparatorKind"), line.SeparatorKind},
            {QStringLiteral("Underline"), bandJson(line.Underline)},
            {QStringLiteral("CharWidthPct"), line.CharWidthPct},
            {QStringLiteral("CharHeightPct"), line.CharHeightPct},
            {QStringLiteral("Placement"), line.Placement},
            {QStringLiteral("TopIndentMm"), line.TopIndentMm},
            {QStringLiteral("BottomIndentMm"), line.BottomIndentMm},
            {QStringLiteral("UnderlineFromPictures"), line.UnderlineFromPictures},
            {QStringLiteral("Inverted"), line.Inverted},
            {QStringLiteral("ShiftPct"), line.ShiftPct},
            {QStringLiteral("UnderlineColour"), double(line.UnderlineColour)}};
}

QJsonArray outlineJson(const ParameterRecord& record)
{
    // Every entry of the record is listed, including the ExtraOutlineEntries that parameterFields
    // copies after the counted points.
    QJsonArray entries;
    for (const OutlineSegment& s : record.OutlineEntries)
        entries.append(QJsonArray{s.X1, s.Y1, s.X2, s.Y2});
    return entries;
}

// The stored controls by name, in the order of the file; the second
// UpDown9 as "UpDown9 (2)".
QJsonObject controlsJson(const ParameterRecord& r)
{
    QJsonObject controls;
    for (size_t i = 0; i < StoredControls.size(); ++i) {
        // StoredSlots maps the control's place in the list to its index within the array for its
        // kind.
        const size_t slot = StoredSlots[i];
        QJsonValue value;
        switch (StoredControls[i].kind) {
        case StoredKind::Text:
            value = r.ControlTexts[slot];
            break;
        case StoredKind::CheckBox:
            value = r.CheckBoxes[slot];
            break;
        case StoredKind::Button:
            value = r.Buttons[slot];
            break;
        case StoredKind::SpinEdit:
            value = r.SpinEdits[slot];
            break;
        case StoredKind::Panel:
            // A panel is the one kind with two values, written as an object of its colour and
            // caption.
            value = QJsonObject{{QStringLiteral("colour"), r.Panels[slot].colour},
                                {QStringLiteral("caption"), r.Panels[slot].caption}};
            break;
        case StoredKind::TrackBar:
            value = r.TrackBars[slot];
            break;
        case StoredKind::UpDown:
            value = r.UpDowns[slot];
            break;
        }
        QString name = QString::fromLatin1(StoredControls[i].name);
        // A name already present gets " (2)", so the second UpDown9 does not overwrite the first.
        if (controls.contains(name))
            name += QStringLiteral(" (2)");
        controls[name] = value;
    }
    return controls;
}

} // namespace

QByteArray designJson(const SealDocument& doc)
{
    // The record without pictures or rich text; those are taken straight from the document below,
    // not as BMP and RTF bytes.
    const ParameterRecord r = parameterFields(doc);
    QJsonObject json;
    json[QStringLiteral("OutlinePointCount")] = r.OutlinePointCount;
    json[QStringLiteral("OutlineEntries")] = outlineJson(r);

    QJsonArray masks, underlines, lines;
    // One entry per centre picture, in slot order; each array keeps its positions, so slots can be
    // compared one by one.
    for (const CentrePicture& picture : doc.Pictures)
        masks.append(pictureJson(picture.PictureMask));
    for (const QImage& picture : doc.UnderlinePictures)
        underlines.append(pictureJson(picture));
    for (const TextLineSettings& line : doc.LineSettings)
        lines.append(lineJson(line));
    json[QStringLiteral("PictureMasks")] = masks;
    json[QStringLiteral("UnderlinePictures")] = underlines;
    // Keys named after the parameter file's editors: upper, lower and centre text.
    json[QStringLiteral("Editor1")] = textJson(*doc.UpperText);
    json[QStringLiteral("Editor2")] = textJson(*doc.LowerText);
    json[QStringLiteral("editorc")] = textJson(*doc.CentreText);

    json[QStringLiteral("Controls")] = controlsJson(r);
    json[QStringLiteral("Lines")] = lines;

    // Every scalar field of the record, stored as a double under its record name; the order of
    // this table has no effect on the output, since the object sorts its keys.
    const std::pair<const char*, double> numbers[] = {
        {"LayoutLine", r.LayoutLine},
        {"CurrentLine", r.CurrentLine},
        {"OutlineKind", r.OutlineKind},
        {"CurrentEditor", r.CurrentEditor},
        {"InkColour", r.InkColour},
        {"CentreCharHeightPct", r.CentreCharHeightPct},
        {"CentreCharWidthPct", r.CentreCharWidthPct},
        {"FramePictureCountInit", r.FramePictureCountInit},
        {"FrameColour", r.FrameColour},
        {"CornerCount", r.CornerCount},
        {"ShapePreviewDxPx", r.ShapePreviewDxPx},
        {"ShapePreviewDyPx", r.ShapePreviewDyPx},
        {"ShapePreviewRadiusPx", r.ShapePreviewRadiusPx},
        {"SealSizeMm", r.SealSizeMm},
        {"CurrentPicture", r.CurrentPicture},
        {"ShapePreviewMouseX", r.ShapePreviewMouseX},
        {"ShapePreviewMouseY", r.ShapePreviewMouseY},
        {"SealPosXCm", r.SealPosXCm},
        {"SealPosYCm", r.SealPosYCm},
        {"SheetWidthCm", r.SheetWidthCm},
        {"SheetHeightCm", r.SheetHeightCm},
        {"CentreCharSpacingMm", r.CentreCharSpacingMm},
        {"CentreLineSpacingMm", r.CentreLineSpacingMm},
        {"OutlineLineThicknessMm", r.OutlineLineThicknessMm},
        {"InnerRadiusMm", r.InnerRadiusMm},
        {"CentreMmPerPoint", r.CentreMmPerPoint},
        {"TextMmPerPoint", r.TextMmPerPoint},
        {"TextPathLengthMm", r.TextPathLengthMm},
        {"CharIntervalMm", r.CharIntervalMm},
        {"FramePictureThicknessInit", r.FramePictureThicknessInit},
        {"EditStepValue", r.EditStepValue},
        {"FrameLine1Mm", r.FrameLine1Mm},
        {"FrameLine2Mm", r.FrameLine2Mm},
        {"FrameGapMm", r.FrameGapMm},
        {"OutlineRadiusMm", r.OutlineRadiusMm},
        {"OutlineHalfWidthMm", r.OutlineHalfWidthMm},
        {"OutlineHalfHeightMm", r.OutlineHalfHeightMm},
    };
    for (const auto& [name, value] : numbers)
        json[QString::fromLatin1(name)] = value;
    // The flags stay JSON booleans rather than 0 and 1.
    const std::pair<const char*, bool> flags[] = {
        {"RenderCreate", r.RenderCreate},       {"FontSyncGuard", r.FontSyncGuard},
        {"AutoDistribute", r.AutoDistribute},   {"MinimalIndent", r.MinimalIndent},
        {"LayoutLower", r.LayoutLower},         {"PolylineRubberBand", r.PolylineRubberBand},
        {"PolylineDrawing", r.PolylineDrawing}, {"OutlinePlaced", r.OutlinePlaced},
        {"SplitBySides", r.SplitBySides},       {"WearBlur", r.WearBlur},
    };
    for (const auto& [name, value] : flags)
        json[QString::fromLatin1(name)] = value;

    // One array per picture field, indexed by picture slot.
    json[QStringLiteral("PictureOffsetXMm")] = arrayOf(r.PictureOffsetXMm);
    json[QStringLiteral("PictureOffsetYMm")] = arrayOf(r.PictureOffsetYMm);
    json[QStringLiteral("PictureColour")] = arrayOf(r.PictureColour);
    json[QStringLiteral("PictureLoadColour")] = arrayOf(r.PictureLoadColour);
    json[QStringLiteral("PictureWidthPct")] = arrayOf(r.PictureWidthPct);
    json[QStringLiteral("PictureHeightPct")] = arrayOf(r.PictureHeightPct);
    json[QStringLiteral("PictureEnabled")] = arrayOf(r.PictureEnabled);
    json[QStringLiteral("PictureAutoSize")] = arrayOf(r.PictureAutoSize);
    json[QStringLiteral("FramePictureSettings")] = bandJson(r.FramePictureSettings);
    // Indented output, so that two designs can be compared line by line.
    return QJsonDocument(json).toJson(QJsonDocument::Indented);
}

} // namespace tesmo
