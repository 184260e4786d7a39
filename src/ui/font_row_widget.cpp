/*
 * Builds a row of font controls and turns each user change into a QTextCharFormat applied to the
 * character after the caret of the editor that editor_ returns. fillFromSelection goes the other
 * way: it writes that character's face, size and styles into the controls while the document's
 * FontSyncGuard is on, so the handlers that setting a control may run return at once. The size
 * box's value and the millimetre scale live in the document through the member pointers in setup_,
 * and sizeMm_ shows their product. The scale must be written before a size can apply.
 */
#include "font_row_widget.h"

#include "dialogs.h"
#include "number_edits.h"
#include "rich_text_editor_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

namespace tesmo {

namespace {

constexpr double SmallestScale = 0.1; // what a scale of 0 or less becomes

QToolButton* toggle(QWidget* parent, const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(true);
    button->setFixedSize(23, 22);
    return button;
}

QLineEdit* edit(QWidget* parent, const char* name, int width)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(width);
    return box;
}

UpDown* upDown(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* arrows = new UpDown(parent);
    arrows->setObjectName(QLatin1String(name));
    arrows->setRange(minimum, maximum);
    return arrows;
}

// Zero spacing makes an edit and its arrows sit together as one control.
QHBoxLayout* joined(QWidget* first, QWidget* second)
{
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(first);
    pair->addWidget(second);
    return pair;
}

} // namespace

FontRowWidget::FontRowWidget(DesignerContext& context, const Setup& setup, EditorSource editor,
                             QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , setup_(setup)
    , editor_(std::move(editor))
{
    setObjectName(QLatin1String(setup.name));
    const Names& n = setup.names;

    face_ = new QComboBox(this);
    face_->setObjectName(QLatin1String(n.face));
    face_->setToolTip(QStringLiteral("Шрифт"));
    face_->setEditable(true);
    // Typed text is never added to the list of faces.
    face_->setInsertPolicy(QComboBox::NoInsert);
    face_->setMaxVisibleItems(10);

    size_ = edit(this, n.size, 32);
    size_->setToolTip(QStringLiteral("Размер"));
    sizeUpDown_ = upDown(this, n.sizeUpDown, 1, 300);
    // Only the size arrows are tied to their edit this way; the scale arrows step their edit
    // through scaleStepped.
    sizeUpDown_->setAssociate(size_);

    scale_ = edit(this, n.scale, 40);
    scale_->setToolTip(QStringLiteral("мм на пт"));
    scaleUpDown_ = upDown(this, n.scaleUpDown, -30000, 30000);

    sizeMm_ = edit(this, n.sizeMm, 40);
    sizeMm_->setToolTip(QStringLiteral("Размер в мм"));
    sizeMm_->setReadOnly(true);

    bold_ = toggle(this, n.bold, QStringLiteral("Ж"), QStringLiteral("Жирный шрифт"));
    QFont boldFont = bold_->font();
    boldFont.setBold(true);
    bold_->setFont(boldFont);
    italic_ = toggle(this, n.italic, QStringLiteral("К"), QStringLiteral("Курсив"));
    QFont italicFont = italic_->font();
    italicFont.setItalic(true);
    italic_->setFont(italicFont);
    dialog_ = new QToolButton(this);
    dialog_->setObjectName(QLatin1String(n.dialog));
    dialog_->setText(QStringLiteral("…"));
    dialog_->setToolTip(QStringLiteral("Расширенный выбор шрифта"));
    dialog_->setFixedSize(23, 22);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    auto* faceRow = new QHBoxLayout;
    faceRow->addWidget(new QLabel(QStringLiteral("Шрифт"), this));
    faceRow->addWidget(face_, 1);
    faceRow->addWidget(bold_);
    faceRow->addWidget(italic_);
    faceRow->addWidget(dialog_);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(new QLabel(QStringLiteral("Размер"), this));
    sizeRow->addLayout(joined(size_, sizeUpDown_));
    sizeRow->addWidget(new QLabel(QStringLiteral("мм на пт"), this));
    sizeRow->addLayout(joined(scale_, scaleUpDown_));
    sizeRow->addWidget(new QLabel(QStringLiteral("в мм"), this));
    sizeRow->addWidget(sizeMm_);
    sizeRow->addStretch();
    grid->addLayout(faceRow, 0, 0);
    grid->addLayout(sizeRow, 1, 0);

    // activated fires only on a user's choice, not on the setEditText or clear calls made here, so
    // filling the row does not apply a face.
    connect(face_, &QComboBox::activated, this, &FontRowWidget::faceChosen);
    connectNumberEdit(size_, this, &FontRowWidget::sizeChanged);
    connectNumberEdit(scale_, this, &FontRowWidget::scaleChanged);
    connect(scaleUpDown_, &UpDown::clicked, this, &FontRowWidget::scaleStepped);
    connect(bold_, &QToolButton::clicked, this, &FontRowWidget::boldClicked);
    connect(italic_, &QToolButton::clicked, this, &FontRowWidget::italicClicked);
    connect(dialog_, &QToolButton::clicked, this, &FontRowWidget::dialogClicked);
}

void FontRowWidget::setFaces(const QStringList& faces)
{
    face_->clear();
    face_->addItems(faces);
}

void FontRowWidget::setScale(double mmPerPoint)
{
    writeNumber(scale_, mmPerPoint);
}

void FontRowWidget::setSizePosition(int points)
{
    sizeUpDown_->setPosition(points);
    // The box shows the position the up-down holds after the move rather than the requested
    // points, and setting the text runs sizeChanged.
    size_->setText(QString::number(sizeUpDown_->position()));
}

void FontRowWidget::applyStartFont()
{
    RichTextEditorWidget* editor = selectionForChange();
    const QFont start = editor->document()->defaultFont(); // the document's start font
    QTextCharFormat format;
    format.setFontFamilies({start.family()});
    format.setFontPointSize(start.pointSizeF());
    // The change goes straight to the editor rather than through apply, so the row is not refilled
    // here.
    editor->applyFormat(format);
}

RichTextEditorWidget* FontRowWidget::selectionForChange()
{
    RichTextEditorWidget* editor = editor_();
    editor->selectCharacterAfterCaret();
    return editor;
}

void FontRowWidget::apply(const QTextCharFormat& change)
{
    selectionForChange()->applyFormat(change);
    // Making the selection refilled the row from the character as it was;
    // show it as it is now.
    fillFromSelection();
}

void FontRowWidget::fillFromSelection()
{
    SealDocument& doc = context_.document();
    doc.FontSyncGuard = true;
    // The guard goes off on every way out of this method, so the handlers work again once the
    // controls are filled.
    const auto guardOff = qScopeGuard([&doc] { doc.FontSyncGuard = false; });
    const CharAttributes a = editor_()->selectionAttributes();
    bold_->setChecked(a.bold);
    italic_->setChecked(a.italic);
    // The size is stored without refreshing sizeMm_; the size box written next runs sizeChanged,
    // which returns under the guard.
    doc.*setup_.fontSize = a.sizePt;
    size_->setText(QString::number(a.sizePt));
    face_->setEditText(a.face);
}

void FontRowWidget::faceChosen(int index)
{
    // A negative index means no item was chosen.
    if (context_.document().FontSyncGuard || index < 0)
        return;
    QTextCharFormat change;
    change.setFontFamilies({face_->itemText(index)});
    apply(change);
}

void FontRowWidget::sizeChanged()
{
    SealDocument& doc = context_.document();
    // sizeMm_ stays empty until showSizeMm first runs, so size texts written before the scale is
    // set change nothing.
    if (doc.FontSyncGuard || sizeMm_->text().isEmpty())
        return;
    // An incomplete or non-integer text yields nothing, and the stored size stays as it was.
    const std::optional<qint32> points = readInteger(size_);
    if (!points)
        return;
    // The value is stored even when it cannot be applied: 0 is kept, and the millimetre box then
    // shows 0.
    doc.*setup_.fontSize = *points;
    if (*points >= 1) { // a size below one point cannot be set on a character
        QTextCharFormat change;
        change.setFontPointSize(*points);
        apply(change);
    }
    showSizeMm();
}

void FontRowWidget::boldClicked()
{
    if (context_.document().FontSyncGuard)
        return;
    QTextCharFormat change;
    // The button's checked state after the click decides the weight: checking it sets bold, and
    // unchecking it sets normal.
    change.setFontWeight(bold_->isChecked() ? QFont::Bold : QFont::Normal);
    apply(change);
}

void FontRowWidget::italicClicked()
{
    if (context_.document().FontSyncGuard)
        return;
    QTextCharFormat change;
    change.setFontItalic(italic_->isChecked());
    apply(change);
}

void FontRowWidget::dialogClicked()
{
    RichTextEditorWidget* editor = selectionForChange();
    const std::optional<CharAttributes> chosen
        = askFont(context_.mainWindow(), editor->selectionAttributes());
    if (!chosen)
        return;
    // The chosen attributes go straight to the editor, so the size is stored and the row refilled
    // by hand afterwards.
    editor->applyFormat(attributeFormat(*chosen));
    context_.document().*setup_.fontSize = chosen->sizePt;
    fillFromSelection(); // face, size, bold and italic as the character now is
    showSizeMm();
}

void FontRowWidget::scaleChanged()
{
    // Only rows set up to ignore it skip an empty text; for the other row an empty text reaches
    // readNumber, which reports it unless the user is still typing.
    if (setup_.emptyScaleIgnored && scale_->text().isEmpty())
        return;
    const std::optional<double> value = readNumber(scale_);
    if (!value)
        return;
    SealDocument& doc = context_.document();
    // A scale of 0 or less is stored as SmallestScale: typing -2 stores 0.1, and the box is
    // rewritten to 0.1 when the user is not typing.
    doc.*setup_.scale = *value > 0 ? *value : SmallestScale;
    showStoredNumber(scale_, doc.*setup_.scale); // runs this handler again, which stores the same value
    showSizeMm();
    context_.showr();
}

void FontRowWidget::scaleStepped(UpDown::Button button)
{
    // incr3 rewrites the text, which runs scaleChanged and stores the new scale. From 0.35 a step
    // up gives 0.45; from 0.05 a step down gives 0, which scaleChanged stores as 0.1.
    incr3(scale_, button == UpDown::Next ? 1 : -1);
    showSizeMm();
}

void FontRowWidget::showSizeMm()
{
    const SealDocument& doc = context_.document();
    // Size in points times millimetres per point: 15 points at 0.35 gives 5.25.
    writeNumber(sizeMm_, doc.*setup_.fontSize * (doc.*setup_.scale));
}

} // namespace tesmo
