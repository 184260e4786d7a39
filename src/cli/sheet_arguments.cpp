/*
 * Reads the sheet-related command-line values: the sheet size, the seal's place on the sheet and
 * the output file's picture format. Size and place share one parser for two numbers around a
 * separator. Each applier checks everything before it writes to the document, so a rejected value
 * leaves the document as it was. The place is checked against the sheet size the document holds at
 * that moment, so a new sheet size must be applied first to count.
 */
#include "sheet_arguments.h"

#include "document/numbers.h"
#include "sheet/sheet_layout.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

namespace tesmo {

namespace {

// Two numbers separated by `separator`.
std::optional<std::pair<double, double>> numberPair(const QString& text, QChar separator)
{
    // Exactly two parts are needed: "21x29.7" gives (21, 29.7), while "21" or "1x2x3" give
    // nothing.
    const QStringList parts = text.split(separator);
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> first = parseNumber(parts[0]);
    const std::optional<double> second = parseNumber(parts[1]);
    if (!first || !second)
        return std::nullopt;
    return std::pair(*first, *second);
}

} // namespace

QString applySheetSizeArgument(const QString& text, SealDocument& doc)
{
    const auto size = numberPair(text, QLatin1Char('x'));
    if (!size || !isSheetSide(size->first) || !isSheetSide(size->second))
        return QStringLiteral(
                   "--sheet-size: ширина и высота листа в см, каждая от %1 до %2 (например, 21x29.7)")
            .arg(formatNumber(MinSheetSideCm), formatNumber(MaxSheetSideCm));
    doc.SheetWidthCm = size->first;
    doc.SheetHeightCm = size->second;
    // Only the far edges need pulling in: on a new 21x29.7 sheet, a seal at (25, 10) moves to (21,
    // 10).
    doc.SealPosXCm = std::min(doc.SealPosXCm, doc.SheetWidthCm);
    doc.SealPosYCm = std::min(doc.SealPosYCm, doc.SheetHeightCm);
    return QString();
}

QString applyPlaceArgument(const QString& text, SealDocument& doc)
{
    const auto place = numberPair(text, QLatin1Char(','));
    // Both edges are allowed, so X may be exactly 0 or exactly the sheet's width.
    if (!place || place->first < 0 || place->first > doc.SheetWidthCm || place->second < 0
        || place->second > doc.SheetHeightCm)
        return QStringLiteral("--place: нужно X,Y в см от левого верхнего угла листа, в пределах листа "
                              "(X от 0 до %1, Y от 0 до %2)")
            .arg(formatNumber(doc.SheetWidthCm), formatNumber(doc.SheetHeightCm));
    doc.SealPosXCm = place->first;
    doc.SealPosYCm = place->second;
    return QString();
}

QString applyOutputArgument(const QString& path, const OutputChoices& choices, PictureFormat& format)
{
    const std::optional<PictureFormat> byExtension = pictureFormatOfSuffix(QFileInfo(path).suffix());
    if (!byExtension)
        return QStringLiteral(
                   "«%1»: имя файла для записи должно оканчиваться на .bmp, .jpg, .png, .tif, .pdf или .svg")
            .arg(path);
    // All conflicts are checked before the format is chosen, so format is left untouched on any
    // error.
    if (choices.transparent && *byExtension != PictureFormat::Png)
        return QStringLiteral("--transparent: нужен файл для записи .png");
    if (choices.sheet && *byExtension != PictureFormat::Pdf)
        return QStringLiteral("--sheet записывает PDF: имя файла для записи должно оканчиваться на .pdf");
    if (choices.curves && choices.sheet)
        return QStringLiteral("--curves записывает одну печать, а не лист: уберите --sheet или --curves");
    if (choices.curves && *byExtension != PictureFormat::Pdf && *byExtension != PictureFormat::SvgCurves)
        return QStringLiteral("--curves: нужен файл для записи .pdf или .svg");
    // An .svg suffix already maps to SvgCurves, so only a curved PDF needs its own format here.
    // Transparent and curves cannot both pass the checks above, because they need different
    // suffixes.
    if (choices.transparent)
        format = PictureFormat::TransparentPng;
    else if (choices.curves)
        format = *byExtension == PictureFormat::Pdf ? PictureFormat::PdfCurves : PictureFormat::SvgCurves;
    else
        format = *byExtension;
    return QString();
}

} // namespace tesmo
