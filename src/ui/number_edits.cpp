#include "number_edits.h"

#include "document/numbers.h"
#include "message_boxes.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>

namespace tesmo {

namespace {

// The edit whose handler runs because the user has finished typing.
const QLineEdit* finishingEdit = nullptr;

bool userIsTyping(const QLineEdit* edit)
{
    return edit->isModified();
}

// The number in an edit, or the conversion error shown and nothing.
std::optional<double> numberOrError(const QLineEdit* edit)
{
    const std::optional<double> value = parseNumber(edit->text());
    if (!value)
        showErrorBox(conversionErrorText(edit->text()));
    return value;
}

} // namespace

void connectNumberEdit(QLineEdit* edit, QObject* receiver, std::function<void()> handler)
{
    QObject::connect(edit, &QLineEdit::textChanged, receiver, handler);
    QObject::connect(edit, &QLineEdit::editingFinished, receiver, [edit, handler] {
        // Also reached when the focus leaves an edit the user did not touch,
        // and again when the error box takes the focus: nothing to finish then.
        if (!userIsTyping(edit))
            return;
        edit->setModified(false);
        const QScopedValueRollback<const QLineEdit*> finishing(finishingEdit, edit);
        handler();
    });
}

std::optional<double> readNumber(const QLineEdit* edit)
{
    const std::optional<double> value = parseNumber(edit->text());
    if (!value && !userIsTyping(edit))
        showErrorBox(conversionErrorText(edit->text()));
    return value;
}

std::optional<qint32> readInteger(const QLineEdit* edit)
{
    const std::optional<qint32> value = parseInteger(edit->text());
    if (!value && !userIsTyping(edit))
        showErrorBox(conversionErrorText(edit->text()));
    return value;
}

void showStoredNumber(QLineEdit* edit, double stored)
{
    if (!userIsTyping(edit) && edit->text() != formatNumber(stored))
        writeNumber(edit, stored);
}

void showCorrectedNumber(QLineEdit* edit, double stored)
{
    if (edit == finishingEdit && parseNumber(edit->text()) != stored)
        writeNumber(edit, stored);
}

bool readNonNegative(QLineEdit* edit, double& field)
{
    const std::optional<double> value = readNumber(edit);
    if (!value)
        return false;
    field = std::max(0.0, *value);
    showStoredNumber(edit, field);
    return true;
}

void writeNumber(QLineEdit* edit, double value)
{
    edit->setText(formatNumber(value));
}

void incr(QLineEdit* edit, int step)
{
    if (const std::optional<double> value = numberOrError(edit))
        writeNumber(edit, *value + step / 10.0);
}

void incr3(QLineEdit* edit, int step)
{
    if (const std::optional<double> value = numberOrError(edit)) {
        const double EditStepValue = std::max(0.0, std::abs(*value) + step / 10.0);
        writeNumber(edit, EditStepValue);
    }
}

} // namespace tesmo
