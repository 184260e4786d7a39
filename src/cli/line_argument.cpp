/*
 * Parses one --line description and writes its settings into one text line of the document.
 * applyLineArgument splits "K:..." into the line number and comma-separated settings, then works
 * on a copy of that line. It passes each setting to applySetting and writes the copy back only
 * when every setting was understood, so an error leaves the document unchanged.
 */
#include "line_argument.h"

#include "bounded_number.h"
#include "document/field_rules.h"
#include "document/numbers.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace tesmo {

namespace {

// Built once with the ranges from fieldRules, and returned for any error in a --line description.
const QString LineUsage
    = QStringLiteral("--line: нужно K:НАСТРОЙКА,... с K от 1 до 50 и настройками top=ММ, bottom=ММ (%1), "
                     "width=ПРОЦ, height=ПРОЦ (%2), placement=0|1|2, shift=ПРОЦ (%3), inverted, separator=ВИД, "
                     "underline=ММ (%4), pictures, count=N (%5), colour=RRGGBB")
          .arg(rangeText(-fieldRules::MaxLengthMm, fieldRules::MaxLengthMm),
               rangeText(fieldRules::MinCharScalePct, fieldRules::MaxCharScalePct),
               rangeText(-fieldRules::MaxShiftPct, fieldRules::MaxShiftPct), rangeText(0, fieldRules::MaxLengthMm),
               rangeText(0, fieldRules::MaxUnderlinePictureCount));

// Applies one setting, its value within the range of the line page's
// control for it; false when it is not understood or out of range.
bool applySetting(const QString& name, const QString& value, TextLineSettings& line)
{
    using namespace fieldRules;
    // Each else-if parses the value in its init-statement before the name is compared. A setting
    // is taken only when the name matches and the value fits that branch's range; "shift=" with an
    // out-of-range number matches no branch and gives false.
    const auto indent = [&value] { return numberWithin(value, -MaxLengthMm, MaxLengthMm); };
    const auto scale = [&value] { return wholeNumberWithin(value, MinCharScalePct, MaxCharScalePct); };
    // inverted and pictures are flags: they are accepted only when written without "=", where the
    // caller passes a null value.
    if (name == QLatin1String("inverted") && value.isNull())
        line.Inverted = true;
    else if (name == QLatin1String("pictures") && value.isNull())
        line.UnderlineFromPictures = true;
    else if (const auto top = indent(); name == QLatin1String("top") && top)
        line.TopIndentMm = *top;
    else if (const auto bottom = indent(); name == QLatin1String("bottom") && bottom)
        line.BottomIndentMm = *bottom;
    else if (const auto mm = numberWithin(value, 0, MaxLengthMm); name == QLatin1String("underline") && mm)
        line.Underline.ThicknessMm = *mm;
    else if (const auto width = scale(); name == QLatin1String("width") && width)
        line.CharWidthPct = *width;
    else if (const auto height = scale(); name == QLatin1String("height") && height)
        line.CharHeightPct = *height;
    else if (const auto placement = wholeNumberWithin(value, 0, 2); name == QLatin1String("placement") && placement)
        line.Placement = *placement;
    else if (const auto shift = wholeNumberWithin(value, -MaxShiftPct, MaxShiftPct);
             name == QLatin1String("shift") && shift)
        line.ShiftPct = *shift;
    else if (const auto kind = wholeNumberWithin(value, 1, SeparatorKindCount);
             name == QLatin1String("separator") && kind)
        line.SeparatorKind = quint8(*kind);
    else if (const auto count = wholeNumberWithin(value, 0, MaxUnderlinePictureCount);
             name == QLatin1String("count") && count)
        line.Underline.Count = *count;
    else if (const std::optional<Colour> colour = colourFromHex(value);
             name == QLatin1String("colour") && colour)
        line.UnderlineColour = *colour;
    else
        return false;
    return true;
}

} // namespace

// The text before the colon must be a line number from 1 to TextLineCount; a missing colon or a
// bad number gives the usage text.
QString applyLineArgument(const QString& text, SealDocument& doc)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const std::optional<qint32> k = colon < 0 ? std::nullopt : parseInteger(text.left(colon));
    if (!k || *k < 1 || *k > TextLineCount)
        return LineUsage;
    TextLineSettings line = doc.line(*k);
    // Split with SkipEmptyParts, so doubled or trailing commas are ignored, and "3:" alone is
    // accepted and changes nothing.
    for (const QString& setting : text.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype equals = setting.indexOf(QLatin1Char('='));
        // A setting without "=" is a bare name with a null value.
        const QString name = equals < 0 ? setting : setting.left(equals);
        const QString value = equals < 0 ? QString() : setting.mid(equals + 1);
        if (!applySetting(name, value, line))
            return LineUsage;
    }
    // The copy is written back only after every setting has passed.
    doc.line(*k) = line;
    return QString();
}

} // namespace tesmo
