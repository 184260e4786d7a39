#include "wear_group_widget.h"

#include "ui/captioned_edit.h"
#include "ui/number_edits.h"
#include "ui/up_down_widget.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace tesmo {

namespace {

QToolButton* toolButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    return button;
}

// The arrow of each direction button: where its focus lies.
const char* const DirectionArrows[9] = {"↖", "↑", "↗", "←", "•", "→", "↙", "↓", "↘"};

} // namespace

WearGroupWidget::WearGroupWidget(DesignerContext& context, QWidget* parent)
    : QGroupBox(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("WearGroup"));
    const SealDocument& doc = context_.document();

    SpeedButton28 = toolButton(QStringLiteral("Размытие"), QStringLiteral("SpeedButton28"), this);
    SpeedButton29 = toolButton(QStringLiteral("Неточность"), QStringLiteral("SpeedButton29"), this);
    auto* kind = new QButtonGroup(this);
    for (QToolButton* button : {SpeedButton28, SpeedButton29}) {
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        kind->addButton(button);
    }
    (doc.WearBlur ? SpeedButton28 : SpeedButton29)->setChecked(true);

    auto* count = new CaptionedEdit(QStringLiteral("Edit17"), QStringLiteral("Кол-во линий"),
                                    QString::number(doc.StrokeCount), this);
    Edit17 = count->edit();
    UpDown40 = count->addCountingUpDown(QStringLiteral("UpDown40"), 1, 10000);
    auto* tolerance = new CaptionedEdit(QStringLiteral("Edit18"), QStringLiteral("Допуск"),
                                        QString::number(doc.Tolerance), this);
    Edit18 = tolerance->edit();
    UpDown41 = tolerance->addCountingUpDown(QStringLiteral("UpDown41"), 1, 20);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int place = 0; place < 9; ++place) {
        // SpeedButton27 at the top left down to SpeedButton19 at the bottom right.
        QToolButton* button = toolButton(QString::fromUtf8(DirectionArrows[place]),
                                         QStringLiteral("SpeedButton%1").arg(27 - place), this);
        button->setFixedSize(20, 20);
        directionButtons[size_t(place)] = button;
        grid->addWidget(button, place / 3, place % 3);
    }
    SpeedButton31 = toolButton(QStringLiteral("Авто. кор."), QStringLiteral("SpeedButton31"), this);
    SpeedButton31->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    column->addWidget(SpeedButton28);
    column->addWidget(SpeedButton29);
    column->addWidget(count);
    column->addWidget(tolerance);
    column->addWidget(new QLabel(QStringLiteral("Направление"), this));
    column->addLayout(grid);
    column->addWidget(SpeedButton31);

    connect(SpeedButton28, &QToolButton::clicked, this, &WearGroupWidget::SpeedButton28Click);
    connect(SpeedButton29, &QToolButton::clicked, this, &WearGroupWidget::SpeedButton29Click);
    connectNumberEdit(Edit17, this, &WearGroupWidget::Edit17Change);
    connectNumberEdit(Edit18, this, &WearGroupWidget::Edit18Change);
}

void WearGroupWidget::SpeedButton28Click()
{
    context_.document().WearBlur = true;
}

void WearGroupWidget::SpeedButton29Click()
{
    context_.document().WearBlur = false;
}

void WearGroupWidget::Edit17Change()
{
    if (UpDown40->takeTypedPosition())
        context_.document().StrokeCount = UpDown40->position();
}

void WearGroupWidget::Edit18Change()
{
    if (UpDown41->takeTypedPosition())
        context_.document().Tolerance = UpDown41->position();
}

} // namespace tesmo
