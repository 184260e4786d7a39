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
    LabeledEdit9 = widthBox->edit();
    UpDown25 = widthBox->addCountingUpDown(QStringLiteral("UpDown25"), 1, 999);
    auto* heightBox = new CaptionedEdit(QStringLiteral("LabeledEdit10"), QStringLiteral("Высота сиволов в %"),
                                        QString::number(doc.CentreCharHeightPct), this);
    LabeledEdit10 = heightBox->edit();
    UpDown26 = heightBox->addCountingUpDown(QStringLiteral("UpDown26"), 1, 999);
    auto* charSpacingBox
        = new CaptionedEdit(QStringLiteral("LabeledEdit16"), QStringLiteral("Между символами"),
                            formatNumber(doc.CentreCharSpacingMm), this);
    LabeledEdit16 = charSpacingBox->edit();
    UpDown33 = charSpacingBox->addSteppingUpDown(QStringLiteral("UpDown33"));
    auto* lineSpacingBox
        = new CaptionedEdit(QStringLiteral("LabeledEdit17"), QStringLiteral("Между строками"),
                            formatNumber(doc.CentreLineSpacingMm), this);
    LabeledEdit17 = lineSpacingBox->edit();
    UpDown34 = lineSpacingBox->addSteppingUpDown(QStringLiteral("UpDown34"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    grid->addWidget(widthBox, 0, 0);
    grid->addWidget(heightBox, 0, 1);
    grid->addWidget(charSpacingBox, 1, 0);
    grid->addWidget(lineSpacingBox, 1, 1);

    connectNumberEdit(LabeledEdit9, this, &CentreTextSettingsWidget::LabeledEdit9Change);
    connectNumberEdit(LabeledEdit10, this, &CentreTextSettingsWidget::LabeledEdit10Change);
    connectNumberEdit(LabeledEdit16, this, &CentreTextSettingsWidget::LabeledEdit16Change);
    connectNumberEdit(LabeledEdit17, this, &CentreTextSettingsWidget::LabeledEdit17Change);
    connect(UpDown33, &UpDown::clicked, this, &CentreTextSettingsWidget::UpDown33Click);
    connect(UpDown34, &UpDown::clicked, this, &CentreTextSettingsWidget::UpDown34Click);
}

// A character proportion: below 1 is stored as 1, while the box keeps the
// text until the user finishes typing it.
void CentreTextSettingsWidget::readPercent(QLineEdit* edit, qint32& field)
{
    if (const std::optional<qint32> value = readInteger(edit)) {
        field = std::max(1, *value);
        showCorrectedNumber(edit, field);
        context_.showr();
    }
}

void CentreTextSettingsWidget::LabeledEdit9Change()
{
    readPercent(LabeledEdit9, context_.document().CentreCharWidthPct);
}

void CentreTextSettingsWidget::LabeledEdit10Change()
{
    readPercent(LabeledEdit10, context_.document().CentreCharHeightPct);
}

void CentreTextSettingsWidget::LabeledEdit16Change()
{
    if (readNonNegative(LabeledEdit16, context_.document().CentreCharSpacingMm))
        context_.showr();
}

void CentreTextSettingsWidget::LabeledEdit17Change()
{
    if (readNonNegative(LabeledEdit17, context_.document().CentreLineSpacingMm))
        context_.showr();
}

void CentreTextSettingsWidget::UpDown33Click(UpDown::Button button)
{
    incr3(LabeledEdit16, UpDown::step(button));
}

void CentreTextSettingsWidget::UpDown34Click(UpDown::Button button)
{
    incr3(LabeledEdit17, UpDown::step(button));
}

} // namespace tesmo
