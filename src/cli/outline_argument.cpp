/*
 * Parses the design options for the outline, frame, outline line thickness and seal size. Each
 * function writes into the document only after all of its values pass their checks.
 * applyOutlineArgument picks a shape from the text before the colon and reads its sizes. It then
 * sets the kind, corner count and typed sizes, rebuilds the outline, and ends any polyline
 * drawing. The other functions each check one to four values against the fieldRules ranges.
 */
#include "outline_argument.h"

#include "bounded_number.h"
#include "document/field_rules.h"
#include "document/numbers.h"
#include "geometry/outline_shapes.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tesmo {

namespace {

const QString OutlineUsage
    = QStringLiteral("--outline: нужно circle:R, ellipse:AxB, rectangle:AxB или polygon:NxR (размеры в мм %1, N "
                     "углов %2)")
          .arg(rangeText(fieldRules::MinOutlineSizeMm, fieldRules::MaxLengthMm),
               rangeText(fieldRules::MinCornerCount, fieldRules::MaxCornerCount));

// The sizes after the colon: `count` sizes separated by 'x', each within the
// range of the outline's size edits.
std::optional<std::vector<double>> sizes(const QString& text, qsizetype count)
{
    // Sizes are split on 'x': "30x20" with count 2 gives {30, 20}, while "30" with count 2, or any
    // size outside the range, gives nothing.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (const QString& part : parts) {
        const std::optional<double> value
            = numberWithin(part, fieldRules::MinOutlineSizeMm, fieldRules::MaxLengthMm);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// A length in mm of 0 up to the longest.
std::optional<double> lengthMm(const QString& text)
{
    return numberWithin(text, 0, fieldRules::MaxLengthMm);
}

} // namespace

QString applyOutlineArgument(const QString& text, SealDocument& doc)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return OutlineUsage;
    const QString kind = text.left(colon);
    const QString rest = text.mid(colon + 1);

    OutlineShape shape;
    double first = 0, second = 0;
    // Shapes other than polygon keep the document's current corner count.
    int corners = doc.CornerCount;
    if (kind == QLatin1String("circle")) {
        const auto v = sizes(rest, 1);
        if (!v)
            return OutlineUsage;
        shape = Circle;
        // A circle uses its one size for both axes.
        first = second = (*v)[0];
    } else if (kind == QLatin1String("ellipse") || kind == QLatin1String("rectangle")) {
        const auto v = sizes(rest, 2);
        if (!v)
            return OutlineUsage;
        shape = kind == QLatin1String("ellipse") ? Ellipse : Rectangle;
        first = (*v)[0];
        second = (*v)[1];
    } else if (kind == QLatin1String("polygon")) {
        // For a polygon the first part is the corner count and the second is the radius in mm,
        // e.g. "6x25" gives six corners with radius 25.
        const QStringList parts = rest.split(QLatin1Char('x'));
        const std::optional<qint32> n
            = parts.size() == 2
                  ? wholeNumberWithin(parts[0], fieldRules::MinCornerCount, fieldRules::MaxCornerCount)
                  : std::nullopt;
        const auto r = parts.size() == 2 ? sizes(parts[1], 1) : std::nullopt;
        if (!n || !r)
            return QStringLiteral("--outline: для polygon:NxR нужно целое N %1 и радиус R в мм %2")
                .arg(rangeText(fieldRules::MinCornerCount, fieldRules::MaxCornerCount),
                     rangeText(fieldRules::MinOutlineSizeMm, fieldRules::MaxLengthMm));
        shape = RegularPolygon;
        corners = *n;
        first = second = (*r)[0];
    } else {
        return OutlineUsage;
    }

    // The kind, the corner count and both typed sizes are all set before rebuildTypedOutline is
    // called.
    doc.OutlineKind = shape;
    doc.CornerCount = corners;
    setTypedSize(doc, Axis::X, first);
    setTypedSize(doc, Axis::Y, second);
    rebuildTypedOutline(doc);
    // For a rectangle the point count is set to 4 after the rebuild, so this value replaces
    // whatever the rebuild left.
    if (shape == Rectangle)
        doc.OutlinePointCount = 4;
    // Marks the outline as placed and turns off polyline drawing and its rubber band.
    doc.OutlinePlaced = true;
    doc.PolylineDrawing = false;
    doc.PolylineRubberBand = false;
    return QString();
}

QString applyFrameArgument(const QString& text, SealDocument& doc)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QString usage = QStringLiteral(
                              "--frame: нужно L1,L2,ЗАЗОР[,RRGGBB] — толщины двух линий и зазор между ними в мм, "
                              "%1, и цвет рамки (000000 — цвет краски)")
                              .arg(rangeText(0, fieldRules::MaxLengthMm));
    // Needs three or four comma-separated parts: "1,0.5,1" uses colour 0, and a fourth part sets
    // the frame colour from hex.
    if (parts.size() != 3 && parts.size() != 4)
        return usage;
    double mm[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = lengthMm(parts[i]);
        if (!value)
            return usage;
        mm[i] = *value;
    }
    // Without a fourth part the colour is Colour(0), which the usage text calls the ink colour.
    const std::optional<Colour> colour = parts.size() == 4 ? colourFromHex(parts[3]) : Colour(0);
    if (!colour)
        return usage;
    doc.FrameLine1Mm = mm[0];
    doc.FrameLine2Mm = mm[1];
    doc.FrameGapMm = mm[2];
    doc.FrameColour = *colour;
    return QString();
}

QString applyOutlineLineArgument(const QString& text, SealDocument& doc)
{
    const std::optional<double> thickness = lengthMm(text);
    if (!thickness)
        return QStringLiteral("--outline-line: нужна толщина в мм %1").arg(rangeText(0, fieldRules::MaxLengthMm));
    doc.OutlineLineThicknessMm = *thickness;
    return QString();
}

QString applySealSizeArgument(const QString& text, SealDocument& doc)
{
    // The whole number must pass fieldRules::isSealSizeMm; the error text gives that range as 1 to
    // 200 mm.
    const std::optional<qint32> size = parseInteger(text);
    if (!size || !fieldRules::isSealSizeMm(*size))
        return QStringLiteral("--seal-size: нужно целое число миллиметров от 1 до 200");
    doc.SealSizeMm = *size;
    return QString();
}

} // namespace tesmo
