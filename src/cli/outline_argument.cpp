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

const QString OutlineUsage = QStringLiteral(
    "--outline: нужно circle:R, ellipse:AxB, rectangle:AxB или polygon:NxR (размеры в мм больше 0, N углов)");

// The sizes after the colon: `count` positive numbers separated by 'x'.
std::optional<std::vector<double>> sizes(const QString& text, qsizetype count)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (const QString& part : parts) {
        const std::optional<double> value = parseNumber(part);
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
        return OutlineUsage;
    const QString kind = text.left(colon);
    const QString rest = text.mid(colon + 1);

    OutlineShape shape;
    double first = 0, second = 0;
    int corners = doc.CornerCount;
    if (kind == QLatin1String("circle")) {
        const auto v = sizes(rest, 1);
        if (!v)
            return OutlineUsage;
        shape = Circle;
        first = second = (*v)[0];
    } else if (kind == QLatin1String("ellipse") || kind == QLatin1String("rectangle")) {
        const auto v = sizes(rest, 2);
        if (!v)
            return OutlineUsage;
        shape = kind == QLatin1String("ellipse") ? Ellipse : Rectangle;
        first = (*v)[0];
        second = (*v)[1];
    } else if (kind == QLatin1String("polygon")) {
        const auto v = sizes(rest, 2);
        if (!v || (*v)[0] < MinCorners || (*v)[0] > MaxCorners || (*v)[0] != std::floor((*v)[0]))
            return QStringLiteral("--outline: для polygon:NxR нужно целое N от %1 до %2 и радиус R больше 0")
                .arg(MinCorners)
                .arg(MaxCorners);
        shape = RegularPolygon;
        corners = int((*v)[0]);
        first = second = (*v)[1];
    } else {
        return OutlineUsage;
    }

    doc.OutlineKind = shape;
    doc.CornerCount = corners;
    setTypedSize(doc, Axis::X, first);
    setTypedSize(doc, Axis::Y, second);
    rebuildTypedOutline(doc);
    if (shape == Rectangle)
        doc.OutlinePointCount = 4;
    doc.OutlinePlaced = true;
    doc.PolylineDrawing = false;
    doc.PolylineRubberBand = false;
    return QString();
}

QString applyFrameArgument(const QString& text, SealDocument& doc)
{
    const QStringList parts = text.split(QLatin1Char(','));
    const QString usage = QStringLiteral(
        "--frame: нужно L1,L2,ЗАЗОР[,RRGGBB] — толщины двух линий и зазор между ними в мм, 0 или "
        "больше, и цвет рамки (000000 — цвет краски)");
    if (parts.size() != 3 && parts.size() != 4)
        return usage;
    double mm[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> value = parseNumber(parts[i]);
        if (!value || *value < 0)
            return usage;
        mm[i] = *value;
    }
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
    const std::optional<double> thickness = parseNumber(text);
    if (!thickness || *thickness < 0)
        return QStringLiteral("--outline-line: нужна толщина в мм, 0 или больше");
    doc.OutlineLineThicknessMm = *thickness;
    return QString();
}

QString applySealSizeArgument(const QString& text, SealDocument& doc)
{
    const std::optional<qint32> size = parseInteger(text);
    if (!size || !fieldRules::isSealSizeMm(*size))
        return QStringLiteral("--seal-size: нужно целое число миллиметров от 1 до 200");
    doc.SealSizeMm = *size;
    return QString();
}

} // namespace tesmo
