/*
 * Parses command-line values for the outline shape and the seal size into a SealDocument.
 * applyOutlineArgument splits "kind:sizes" at the first colon and checks the sizes with the local
 * sizes helper. It then writes the kind, corner count and both typed sizes and rebuilds the
 * outline before marking it placed. Each function returns an empty string on success and a message
 * otherwise, and the document is changed only after every check has passed.
 */
#include "outline_argument.h"

#include "document/field_rules.h"
#include "document/numbers.h"
#include "geometry/outline_shapes.h"

#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace tesmo {

namespace {

constexpr int MinCorners = 3;
constexpr int MaxCorners = 100;

const QString Usage = QStringLiteral(
    "--outline takes circle:R, ellipse:AxB, rectangle:AxB or polygon:NxR (sizes in mm, N corners)");

// The sizes after the colon: `count` positive numbers separated by 'x'.
std::optional<std::vector<double>> sizes(const QString& text, qsizetype count)
{
    // Only a lowercase 'x' separates sizes, so "3X4" stays one part and fails the count check.
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (const QString& part : parts) {
        const std::optional<double> value = parseNumber(part);
        // Zero, negative and unparsable sizes all reject the whole argument.
        if (!value || *value <= 0)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace

QString applyOutlineArgument(const QString& text, SealDocument& doc)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return Usage;
    const QString kind = text.left(colon);
    const QString rest = text.mid(colon + 1);

    OutlineShape shape;
    double first = 0, second = 0;
    // Circle, ellipse and rectangle keep the document's existing corner count.
    int corners = doc.CornerCount;
    if (kind == QLatin1String("circle")) {
        const auto v = sizes(rest, 1);
        if (!v)
            return Usage;
        shape = Circle;
        first = second = (*v)[0];
    } else if (kind == QLatin1String("ellipse") || kind == QLatin1String("rectangle")) {
        const auto v = sizes(rest, 2);
        if (!v)
            return Usage;
        shape = kind == QLatin1String("ellipse") ? Ellipse : Rectangle;
        first = (*v)[0];
        second = (*v)[1];
    } else if (kind == QLatin1String("polygon")) {
        const auto v = sizes(rest, 2);
        // N must be a whole number: "polygon:5.5x10" fails the floor comparison, while
        // "polygon:6x12" gives 6 corners of radius 12.
        if (!v || (*v)[0] < MinCorners || (*v)[0] > MaxCorners || (*v)[0] != std::floor((*v)[0]))
            return QStringLiteral(
                "--outline polygon:NxR needs a whole N from 3 to 100 and a radius R above 0");
        shape = RegularPolygon;
        corners = int((*v)[0]);
        first = second = (*v)[1];
    } else {
        return Usage;
    }

    doc.OutlineKind = shape;
    doc.CornerCount = corners;
    // Both typed sizes are set before rebuildTypedOutline, so the rebuilt outline uses the new
    // sizes.
    setTypedSize(doc, Axis::X, first);
    setTypedSize(doc, Axis::Y, second);
    rebuildTypedOutline(doc);
    // Set after the rebuild, so this is the count that stays for a rectangle.
    if (shape == Rectangle)
        doc.OutlinePointCount = 4;
    doc.OutlinePlaced = true;
    // Clearing both polyline flags ends any polyline drawing still in progress in the editor.
    doc.PolylineDrawing = false;
    doc.PolylineRubberBand = false;
    return QString();
}

QString applySealSizeArgument(const QString& text, SealDocument& doc)
{
    const std::optional<qint32> size = parseInteger(text);
    // Text that is not a whole number and a size that fieldRules refuses give the same message.
    if (!size || !fieldRules::isSealSizeMm(*size))
        return QStringLiteral("--seal-size must be a whole number of millimetres from 1 to 200");
    doc.SealSizeMm = *size;
    return QString();
}

} // namespace tesmo
