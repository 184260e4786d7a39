/*
 * Builds the wear-stroke group, made of two exclusive checkable buttons choosing blur or
 * inaccuracy, captioned counting edits for the stroke count and the tolerance, a 3 × 3 grid of
 * direction buttons, and an auto-correct button. The kind buttons and the edits write straight
 * into the shared document. The direction and auto-correct buttons only emit signals for the page
 * to act on. The starting state is read from the document once, at construction.
 */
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

// Makes a named button with its text; callers set its size and whether it is checkable.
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

    blurButton_ = toolButton(QStringLiteral("Размытие"), QStringLiteral("SpeedButton28"), this);
    inaccuracyButton_ = toolButton(QStringLiteral("Неточность"), QStringLiteral("SpeedButton29"), this);
    // QButtonGroup is exclusive by default, so checking one kind button unchecks the other.
    auto* kind = new QButtonGroup(this);
    for (QToolButton* button : {blurButton_, inaccuracyButton_}) {
        button->setCheckable(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        kind->addButton(button);
    }
    (doc.WearBlur ? blurButton_ : inaccuracyButton_)->setChecked(true);

    auto* count = new CaptionedEdit(QStringLiteral("Edit17"), QStringLiteral("Кол-во линий"),
                                    QString::number(doc.StrokeCount), this);
    strokeCountEdit_ = count->edit();
    // The up-down bounds the count to 1..10000; a typed count reaches the document only through
    // it.
    strokeCountUpDown_ = count->addCountingUpDown(QStringLiteral("UpDown40"), 1, 10000);
    auto* tolerance = new CaptionedEdit(QStringLiteral("Edit18"), QStringLiteral("Допуск"),
                                        QString::number(doc.Tolerance), this);
    toleranceEdit_ = tolerance->edit();
    // The tolerance is bounded to 1..20 in the same way.
    toleranceUpDown_ = tolerance->addCountingUpDown(QStringLiteral("UpDown41"), 1, 20);

    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    // place runs row by row, so the row is place / 3 and the column is place % 3; e.g. place 5 is
    // row 1, column 2, named SpeedButton22, with arrow →.
    for (int place = 0; place < 9; ++place) {
        // SpeedButton27 at the top left down to SpeedButton19 at the bottom right.
        QToolButton* button = toolButton(QString::fromUtf8(DirectionArrows[place]),
                                         QStringLiteral("SpeedButton%1").arg(27 - place), this);
        button->setFixedSize(20, 20);
        directionButtons_[size_t(place)] = button;
        // place is captured by value, so each button emits its own index.
        connect(button, &QToolButton::clicked, this, [this, place] { emit directionClicked(place); });
        grid->addWidget(button, place / 3, place % 3);
    }
    autoCorrectButton_ = toolButton(QStringLiteral("Авто. кор."), QStringLiteral("SpeedButton31"), this);
    autoCorrectButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    column->addWidget(blurButton_);
    column->addWidget(inaccuracyButton_);
    column->addWidget(count);
    column->addWidget(tolerance);
    column->addWidget(new QLabel(QStringLiteral("Направление"), this));
    column->addLayout(grid);
    column->addWidget(autoCorrectButton_);

    connect(blurButton_, &QToolButton::clicked, this, &WearGroupWidget::onBlurClicked);
    connect(inaccuracyButton_, &QToolButton::clicked, this, &WearGroupWidget::onInaccuracyClicked);
    connectNumberEdit(strokeCountEdit_, this, &WearGroupWidget::onStrokeCountEdited);
    connectNumberEdit(toleranceEdit_, this, &WearGroupWidget::onToleranceEdited);
    // A signal-to-signal connection: the click is passed on unchanged as autoCorrectClicked.
    connect(autoCorrectButton_, &QToolButton::clicked, this, &WearGroupWidget::autoCorrectClicked);
}

void WearGroupWidget::onBlurClicked()
{
    // Only the document's flag changes here; the strokes are left to the page.
    context_.document().WearBlur = true;
}

void WearGroupWidget::onInaccuracyClicked()
{
    context_.document().WearBlur = false;
}

void WearGroupWidget::onStrokeCountEdited()
{
    // The document is updated only when takeTypedPosition accepts the typed text, and what is
    // stored is the up-down's position, not the raw text.
    if (strokeCountUpDown_->takeTypedPosition())
        context_.document().StrokeCount = strokeCountUpDown_->position();
}

void WearGroupWidget::onToleranceEdited()
{
    // The same path as the stroke count, within the tolerance's 1..20.
    if (toleranceUpDown_->takeTypedPosition())
        context_.document().Tolerance = toleranceUpDown_->position();
}

} // namespace tesmo
