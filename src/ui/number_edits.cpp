#include "number_edits.h"

#include "document/numbers.h"
#include "message_boxes.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace tesmo {

std::optional<double> readNumber(const QLineEdit* edit)
{
    const std::optional<double> value = parseNumber(edit->text());
    if (!value)
        showErrorBox(conversionErrorText(edit->text()));
    return value;
}

std::optional<qint32> readInteger(const QLineEdit* edit)
{
    const std::optional<qint32> value = parseInteger(edit->text());
    if (!value)
        showErrorBox(conversionErrorText(edit->text()));
    return value;
}

bool readNonNegative(QLineEdit* edit, double& field)
{
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return false;
    field = std::max(0.0, *value);
    if (*value < 0)
        writeNumber(edit, field);
    return true;
}

void writeNumber(QLineEdit* edit, double value)
{
    edit->setText(formatNumber(value));
}

void incr(QLineEdit* edit, int step)
{
    if (const std::optional<double> value = readNumber(edit))
        writeNumber(edit, *value + step / 10.0);
}

void incr3(QLineEdit* edit, int step)
{
    if (const std::optional<double> value = readNumber(edit)) {
        const double EditStepValue = std::max(0.0, std::abs(*value) + step / 10.0);
        writeNumber(edit, EditStepValue);
    }
}

} // namespace tesmo
