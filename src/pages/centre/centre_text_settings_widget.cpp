/*
 * Edits the centre text's character width and height percentages and its spacing between
 * characters and between lines, each kept in one document field. Each edit's change handler reads
 * the typed number, stores it, and asks the context to refresh the seal with showr. The two
 * spacing up-downs do not store anything: they only step their edit's text through incr3.
 * showSpacings writes the document's spacings back into their edits.
 */
#include "centre_text_settings_widget.h"

#include "document/numbers.h"
#include "ui/captioned_edit.h"
#include "ui/number_edits.h"

#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace tesmo {

CentreTextSettingsWidget::CentreTextSettingsWidget(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("CentreTextSettings"));
    const SealDocument& doc = context_.document();
    auto* widthBox = new CaptionedEdit(QStringLiteral("LabeledEdit9"), QStringLiteral("Ширина симв."),
                                       QString::number(doc.CentreCharWidthPct), this);
    centreCharWidthEdit_ = widthBox->edit();
    // The width and height up-downs get no click handler here. Only their edits' change handlers,
    // through readPercent, store a value.
    centreCharWidthUpDown_ = widthBox->addCountingUpDown(QStringLiteral("UpDown25"), 1, 999);
    auto* heightBox = new CaptionedEdit(QStringLiteral("LabeledEdit10"), QStringLiteral("Высота символов в %"),
                                        QString::number(doc.CentreCharHeightPct), this);
    centreCharHeightEdit_ = heightBox->edit();
    centreCharHeightUpDown_ = heightBox->addCountingUpDown(QStringLiteral("UpDown26"), 1, 999);
    auto* charSpacingBox
        = new CaptionedEdit(QStringLiteral("LabeledEdit16"), QStringLiteral("Между символами"),
                            formatNumber(doc.CentreCharSpacingMm), this);
    charSpacingEdit_ = charSpacingBox->edit();
    charSpacingUpDown_ = charSpacingBox->addSteppingUpDown(QStringLiteral("UpDown33"));
    auto* lineSpacingBox
        = new CaptionedEdit(QStringLiteral("LabeledEdit17"), QStringLiteral("Между строками"),
                            formatNumber(doc.CentreLineSpacingMm), this);
    lineSpacingEdit_ = lineSpacingBox->edit();
    lineSpacingUpDown_ = lineSpacingBox->addSteppingUpDown(QStringLiteral("UpDown34"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(widthBox, 0, 0);
    grid->addWidget(heightBox, 0, 1);
    grid->addWidget(charSpacingBox, 1, 0);
    grid->addWidget(lineSpacingBox, 1, 1);

    connectNumberEdit(centreCharWidthEdit_, this, &CentreTextSettingsWidget::onCentreCharWidthEdited);
    connectNumberEdit(centreCharHeightEdit_, this, &CentreTextSettingsWidget::onCentreCharHeightEdited);
    connectNumberEdit(charSpacingEdit_, this, &CentreTextSettingsWidget::onCharSpacingEdited);
    connectNumberEdit(lineSpacingEdit_, this, &CentreTextSettingsWidget::onLineSpacingEdited);
    connect(charSpacingUpDown_, &UpDown::clicked, this, &CentreTextSettingsWidget::onCharSpacingStepped);
    connect(lineSpacingUpDown_, &UpDown::clicked, this, &CentreTextSettingsWidget::onLineSpacingStepped);
}

// A character proportion: below 1 is stored as 1, while the box keeps the
// text until the user finishes typing it.
void CentreTextSettingsWidget::readPercent(QLineEdit* edit, qint32& field)
{
    // A text that does not convert leaves both the field and the seal untouched. Typing 0 or -5
    // stores 1. No upper limit is applied here, so 5000 is stored as typed, even though the
    // up-down was given the range 1 to 999.
    if (const std::optional<qint32> value = readInteger(edit)) {
        field = std::max(1, *value);
        showCorrectedNumber(edit, field);
        context_.showr();
    }
}

void CentreTextSettingsWidget::onCentreCharWidthEdited()
{
    readPercent(centreCharWidthEdit_, context_.document().CentreCharWidthPct);
}

void CentreTextSettingsWidget::onCentreCharHeightEdited()
{
    readPercent(centreCharHeightEdit_, context_.document().CentreCharHeightPct);
}

void CentreTextSettingsWidget::onCharSpacingEdited()
{
    // The millimetre field is passed by reference, so readNonNegative writes it directly. The seal
    // is refreshed only when that call returns true.
    if (readNonNegative(charSpacingEdit_, context_.document().CentreCharSpacingMm))
        context_.showr();
}

void CentreTextSettingsWidget::onLineSpacingEdited()
{
    if (readNonNegative(lineSpacingEdit_, context_.document().CentreLineSpacingMm))
        context_.showr();
}

void CentreTextSettingsWidget::onCharSpacingStepped(UpDown::Button button)
{
    // The up-down's position is not used. UpDown::step turns the pressed arrow into a step, and
    // incr3 applies it to the edit's text.
    incr3(charSpacingEdit_, UpDown::step(button));
}

void CentreTextSettingsWidget::onLineSpacingStepped(UpDown::Button button)
{
    incr3(lineSpacingEdit_, UpDown::step(button));
}

void CentreTextSettingsWidget::showSpacings()
{
    const SealDocument& doc = context_.document();
    // Only the two spacings are written here; the two percentage edits in this widget are not
    // rewritten.
    writeNumber(charSpacingEdit_, doc.CentreCharSpacingMm);
    writeNumber(lineSpacingEdit_, doc.CentreLineSpacingMm);
}

} // namespace tesmo
