#include "line_argument.h"

#include "document/field_rules.h"
#include "document/numbers.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace tesmo {

namespace {

const QString LineUsage = QStringLiteral(
    "--line: нужно K:НАСТРОЙКА,... с K от 1 до 50 и настройками top=ММ, bottom=ММ, width=ПРОЦ, "
    "height=ПРОЦ, placement=0|1|2, shift=ПРОЦ, inverted, separator=ВИД, underline=ММ, pictures, "
    "count=N, colour=RRGGBB");

// Applies one setting; false when it is not understood.
bool applySetting(const QString& name, const QString& value, TextLineSettings& line)
{
    const std::optional<double> number = parseNumber(value);
    const std::optional<qint32> whole = parseInteger(value);
    if (name == QLatin1String("inverted") && value.isNull())
        line.Inverted = true;
    else if (name == QLatin1String("pictures") && value.isNull())
        line.UnderlineFromPictures = true;
    else if (name == QLatin1String("top") && number)
        line.TopIndentMm = *number;
    else if (name == QLatin1String("bottom") && number)
        line.BottomIndentMm = *number;
    else if (name == QLatin1String("underline") && number)
        line.Underline.ThicknessMm = fieldRules::notBelowZeroMm(*number);
    else if (name == QLatin1String("width") && whole)
        line.CharWidthPct = fieldRules::charScalePct(*whole);
    else if (name == QLatin1String("height") && whole)
        line.CharHeightPct = fieldRules::charScalePct(*whole);
    else if (name == QLatin1String("placement") && whole && fieldRules::isPlacement(*whole))
        line.Placement = *whole;
    else if (name == QLatin1String("shift") && whole)
        line.ShiftPct = *whole;
    else if (name == QLatin1String("separator") && whole && *whole >= 1 && *whole <= SeparatorKindCount)
        line.SeparatorKind = quint8(*whole);
    else if (name == QLatin1String("count") && whole)
        line.Underline.Count = fieldRules::underlinePictureCount(*whole);
    else if (const std::optional<Colour> colour = colourFromHex(value);
             name == QLatin1String("colour") && colour)
        line.UnderlineColour = *colour;
    else
        return false;
    return true;
}

} // namespace

QString applyLineArgument(const QString& text, SealDocument& doc)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const std::optional<qint32> k = colon < 0 ? std::nullopt : parseInteger(text.left(colon));
    if (!k || *k < 1 || *k > TextLineCount)
        return LineUsage;
    TextLineSettings line = doc.line(*k);
    for (const QString& setting : text.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? setting : setting.left(equals);
        const QString value = equals < 0 ? QString() : setting.mid(equals + 1);
        if (!applySetting(name, value, line))
            return LineUsage;
    }
    doc.line(*k) = line;
    return QString();
}

} // namespace tesmo
