/*
 * Builds the page that edits one text line of the seal at a time, together with page-wide switches
 * for indents, distribution, splitting by sides and quotes. Per-line handlers write into the line
 * named by the document's CurrentLine, reached through currentLine(); the switches write document
 * fields directly. Most handlers end by calling showr. changel loads the current line into the
 * controls, and check boxes signal toggled even for changes made in code, so their handlers run
 * again and store the values back. The constructor builds every control before connecting any
 * handler, so values set while building never reach the document.
 */
#include "line_settings_page.h"

#include "canvas/picture_mask.h"
#include "document/field_rules.h"
#include "document/numbers.h"
#include "editing/font_substitution.h"
#include "glyphs/separators.h"
#include "ui/colour_panel.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"
#include "ui/number_edits.h"
#include "ui/rich_text_editor_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tesmo {

namespace {

// Used for up-downs without an associated edit. Their position is never read on this page; their
// click handlers instead step the edit through incr3 with UpDown::step.
constexpr int UnboundRange = 30000; // the range of the up-downs that only step their edit

// Every edit starts 56 pixels wide; separatorEdit_ narrows its own to 40 afterwards.
QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(56);
    return edit;
}

// The range is set before the position, so the position given is placed within the range chosen by
// this call. A null associate leaves the up-down unbound.
UpDown* makeUpDown(QWidget* parent, const char* name, int minimum, int maximum, int position,
                   QLineEdit* associate = nullptr)
{
    auto* upDown = new UpDown(parent);
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setRange(minimum, maximum);
    upDown->setPosition(position);
    upDown->setAssociate(associate);
    return upDown;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A caption above an edit and, when given, its up-down.
QWidget* labeled(QWidget* parent, const QString& caption, QLineEdit* edit, UpDown* upDown,
                 QLabel** label = nullptr)
{
    auto* field = new QWidget(parent);
    auto* column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    auto* text = new QLabel(caption, field);
    column->addWidget(text);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The edit and its up-down are moved out of the widget they were made in and into this field,
    // so the field's row is the only layout that holds them.
    edit->setParent(field);
    row->addWidget(edit);
    if (upDown != nullptr) {
        upDown->setParent(field);
        row->addWidget(upDown);
    }
    row->addStretch();
    column->addLayout(row);
    // The caption label is handed back on request so that a caller can hide it together with its
    // edit, as is done with labeledEdit7Label_.
    if (label != nullptr)
        *label = text;
    return field;
}

// Stores an edit's number through store, which returns the value it kept,
// and requests a refresh; a corrected value is shown once the user has
// finished. A text that does not convert stores nothing.
template <typename Store> void storeReal(DesignerContext& context, QLineEdit* edit, Store store)
{
    // store receives the converted number and returns the value it kept. So whatever rule the
    // store applied, it is the kept value, not the typed one, that is passed to
    // showCorrectedNumber.
    if (const std::optional<double> value = readNumber(edit)) {
        showCorrectedNumber(edit, store(*value));
        context.showr();
    }
}

template <typename Store> void storeInteger(DesignerContext& context, QLineEdit* edit, Store store)
{
    // Same as storeReal, for whole numbers read by readInteger.
    if (const std::optional<qint32> value = readInteger(edit)) {
        showCorrectedNumber(edit, store(*value));
        context.showr();
    }
}

// Sets a bound up-down as the designer does: the position, kept within its
// range, is written into its edit, whose handler stores it.
void showPosition(UpDown* upDown, QLineEdit* edit, int position)
{
    // The edit shows the position read back from the up-down, not the position given, so it shows
    // the value the up-down accepted.
    upDown->setPosition(position);
    edit->setText(QString::number(upDown->position()));
}

} // namespace

LineSettingsPage::LineSettingsPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabLineSettings"));
    // buildSwitches places lineGroup_ and lineUpDown_, so it must come after buildLineGroup.
    // connectHandlers comes last, so that values set while building, such as the ticked
    // autoDistributeBox_, run no handler.
    buildLineGroup();
    buildSwitches();
    connectHandlers();
}

void LineSettingsPage::buildLineGroup()
{
    lineGroup_ = new QGroupBox(QStringLiteral("Строка 1"), this);
    lineGroup_->setObjectName(QStringLiteral("GroupBox3"));
    QWidget* box = lineGroup_;

    topIndentEdit_ = makeEdit(box, "LabeledEdit1");
    bottomIndentEdit_ = makeEdit(box, "LabeledEdit2");
    shiftEdit_ = makeEdit(box, "LabeledEdit3");
    charWidthEdit_ = makeEdit(box, "LabeledEdit4");
    underlineThicknessEdit_ = makeEdit(box, "LabeledEdit5");
    charHeightEdit_ = makeEdit(box, "LabeledEdit6");
    underlinePictureCountEdit_ = makeEdit(box, "LabeledEdit7");
    separatorEdit_ = makeEdit(box, "LabeledEdit8");
    // The separator edit only shows the chosen sign; the kind is changed with separatorUpDown_.
    separatorEdit_->setReadOnly(true);
    separatorEdit_->setFixedWidth(40);
    topIndentUpDown_ = makeUpDown(box, "UpDown11", -UnboundRange, UnboundRange, 0);
    bottomIndentUpDown_ = makeUpDown(box, "UpDown12", -UnboundRange, UnboundRange, 0);
    // Shift is bound to its edit from -100 to 100. The picture count and the two character
    // percentages are bound from 1 to 999, starting at 40, 100 and 100.
    shiftUpDown_ = makeUpDown(box, "UpDown13", -100, 100, 0, shiftEdit_);
    underlineThicknessUpDown_ = makeUpDown(box, "UpDown15", -UnboundRange, UnboundRange, 0);
    underlinePictureCountUpDown_ = makeUpDown(box, "UpDown17", 1, 999, 40, underlinePictureCountEdit_);
    charWidthUpDown_ = makeUpDown(box, "UpDown18", 1, 999, 100, charWidthEdit_);
    charHeightUpDown_ = makeUpDown(box, "UpDown19", 1, 999, 100, charHeightEdit_);
    // Separator kinds are numbered from 1 to SeparatorKindCount. This up-down has no associate;
    // onSeparatorStepped and showSeparator read its position.
    separatorUpDown_ = makeUpDown(box, "UpDown20", 1, SeparatorKindCount, 1);

    placementBox_ = new QComboBox(box);
    placementBox_->setObjectName(QStringLiteral("ComboBox1"));
    // The item order is the stored Placement number. changel selects an item by that number, and
    // onPlacementChanged stores the index of the chosen item.
    placementBox_->addItems(
        {QStringLiteral("Снизу"), QStringLiteral("Сверху"), QStringLiteral("Посередине")});
    auto* placement = new QWidget(box);
    auto* placementColumn = new QVBoxLayout(placement);
    placementColumn->setContentsMargins(0, 0, 0, 0);
    placementColumn->setSpacing(1);
    placementColumn->addWidget(new QLabel(QStringLiteral("Расположение строки"), placement));
    placementBox_->setParent(placement);
    placementColumn->addWidget(placementBox_);

    invertedBox_ = makeCheckBox(box, "CheckBox5", QStringLiteral("Инверсия"));
    underlineFromPicturesBox_ = makeCheckBox(box, "CheckBox6", QStringLiteral("Из рисунков"));
    underlineEachSideBox_ = makeCheckBox(box, "CheckBox8", QStringLiteral("На каждую сторону"));
    underlineEvenBox_ = makeCheckBox(box, "CheckBox9", QStringLiteral("Равномерность"));

    underlineColourPanel_ = makeColourPanel(box, QStringLiteral("Panel4"), QStringLiteral("Выбрать"));
    underlineColourPanel_->setFixedSize(64, 22);

    underlineKindLabel_ = new QLabel(QStringLiteral("Вид линии"), box);
    underlineKindLabel_->setObjectName(QStringLiteral("Label19"));
    underlinePictureImage_ = new QLabel(box);
    underlinePictureImage_->setObjectName(QStringLiteral("Image1"));
    // The preview is 48 by 32 pixels inside a box frame; showUnderlinePicture scales pictures to 2
    // pixels less each way.
    underlinePictureImage_->setFixedSize(48, 32);
    underlinePictureImage_->setAlignment(Qt::AlignCenter);
    underlinePictureImage_->setFrameShape(QFrame::Box);
    underlinePictureButton_ = new QToolButton(box);
    underlinePictureButton_->setObjectName(QStringLiteral("SpeedButton14"));
    underlinePictureButton_->setText(QStringLiteral("Открыть"));

    auto* grid = new QGridLayout(lineGroup_);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(labeled(box, QStringLiteral("Отступ сверху"), topIndentEdit_, topIndentUpDown_), 0, 0);
    grid->addWidget(labeled(box, QStringLiteral("Отступ снизу"), bottomIndentEdit_, bottomIndentUpDown_), 0,
                    1);
    grid->addWidget(labeled(box, QStringLiteral("Смещение в %"), shiftEdit_, shiftUpDown_), 0, 2);
    grid->addWidget(labeled(box, QStringLiteral("Ширина симв."), charWidthEdit_, charWidthUpDown_), 1, 0);
    grid->addWidget(labeled(box, QStringLiteral("Высота символов в %"), charHeightEdit_, charHeightUpDown_), 1,
                    1);
    grid->addWidget(placement, 1, 2);
    grid->addWidget(labeled(box, QStringLiteral("Вид «Звёзды»"), separatorEdit_, separatorUpDown_), 2, 0);
    grid->addWidget(invertedBox_, 2, 1);
    grid->addWidget(
        labeled(box, QStringLiteral("Толщина"), underlineThicknessEdit_, underlineThicknessUpDown_), 3, 0);
    grid->addWidget(underlineColourPanel_, 3, 1, Qt::AlignBottom);
    grid->addWidget(underlineFromPicturesBox_, 3, 2, Qt::AlignBottom);
    grid->addWidget(labeled(box, QStringLiteral("Кол-во рисунков"), underlinePictureCountEdit_,
                            underlinePictureCountUpDown_, &labeledEdit7Label_),
                    4, 0);
    auto* sides = new QVBoxLayout;
    sides->setSpacing(0);
    sides->addWidget(underlineEachSideBox_);
    sides->addWidget(underlineEvenBox_);
    grid->addLayout(sides, 4, 1, 1, 2);
    auto* sample = new QHBoxLayout;
    sample->setSpacing(6);
    sample->addWidget(underlineKindLabel_);
    sample->addWidget(underlinePictureImage_);
    sample->addWidget(underlinePictureButton_);
    sample->addStretch();
    grid->addLayout(sample, 5, 0, 1, 3);

    // The picture underline's controls show only while underlineFromPicturesBox_ is ticked.
    for (QWidget* control :
         std::initializer_list<QWidget*>{underlinePictureCountEdit_, labeledEdit7Label_, underlineKindLabel_,
                                         underlinePictureCountUpDown_, underlinePictureButton_,
                                         underlinePictureImage_, underlineEachSideBox_, underlineEvenBox_})
        control->hide();

    lineUpDown_ = makeUpDown(this, "UpDown21", 1, TextLineCount, TextLineCount);
    lineUpDown_->setToolTip(QStringLiteral("Переключение строк"));
}

void LineSettingsPage::buildSwitches()
{
    minimalIndentBox_ = makeCheckBox(this, "CheckBox3", QStringLiteral("Минимальный отступ"));
    autoDistributeBox_ = makeCheckBox(this, "CheckBox4", QStringLiteral("Автораспределение"));
    // Ticked to match the spacing controls, which are hidden below. No handler is connected yet,
    // so the document's AutoDistribute is not written here.
    autoDistributeBox_->setChecked(true);
    splitBySidesBox_ = makeCheckBox(this, "CheckBox10", QStringLiteral("Разбиение по сторонам"));
    angleQuotesBox_ = makeCheckBox(this, "CheckBox14", QStringLiteral("Угловые кавычки"));
    charIntervalLabel_ = new QLabel(QStringLiteral("Интервал между символами"), this);
    charIntervalLabel_->setObjectName(QStringLiteral("Label15"));
    charIntervalEdit_ = makeEdit(this, "Edit10");
    charIntervalUpDown_ = makeUpDown(this, "UpDown10", -UnboundRange, UnboundRange, 0);
    // The spacing matters only while the texts are not stretched.
    for (QWidget* control :
         std::initializer_list<QWidget*>{charIntervalLabel_, charIntervalEdit_, charIntervalUpDown_})
        control->hide();

    // lineUpDown_ sits beside the caption of the line it switches.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(lineGroup_, 1);
    top->addWidget(lineUpDown_, 0, Qt::AlignTop);

    auto* spacing = new QHBoxLayout;
    spacing->setSpacing(0);
    spacing->addWidget(charIntervalLabel_);
    spacing->addSpacing(6);
    spacing->addWidget(charIntervalEdit_);
    spacing->addWidget(charIntervalUpDown_);
    spacing->addStretch();

    auto* switches = new QGridLayout;
    switches->addWidget(minimalIndentBox_, 0, 0);
    switches->addWidget(autoDistributeBox_, 0, 1);
    switches->addWidget(splitBySidesBox_, 1, 0);
    switches->addLayout(spacing, 1, 1);
    switches->addWidget(angleQuotesBox_, 2, 0);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(4);
    page->addLayout(top);
    page->addLayout(switches);
    page->addStretch();
}

void LineSettingsPage::connectHandlers()
{
    connectNumberEdit(topIndentEdit_, this, &LineSettingsPage::onTopIndentEdited);
    connect(topIndentUpDown_, &UpDown::clicked, this, &LineSettingsPage::onTopIndentStepped);
    connectNumberEdit(bottomIndentEdit_, this, &LineSettingsPage::onBottomIndentEdited);
    connect(bottomIndentUpDown_, &UpDown::clicked, this, &LineSettingsPage::onBottomIndentStepped);
    connectNumberEdit(shiftEdit_, this, &LineSettingsPage::onShiftEdited);
    connectNumberEdit(charWidthEdit_, this, &LineSettingsPage::onCharWidthEdited);
    connectNumberEdit(charHeightEdit_, this, &LineSettingsPage::onCharHeightEdited);
    // Only a choice made by the user runs the handler, not one made in code.
    connect(placementBox_, &QComboBox::activated, this, &LineSettingsPage::onPlacementChanged);
    // Check boxes connect through toggled, which also fires when changel sets them to a different
    // state. So loading a line reruns these handlers and their showr.
    connect(invertedBox_, &QCheckBox::toggled, this, &LineSettingsPage::onInvertedClicked);
    connectNumberEdit(underlineThicknessEdit_, this, &LineSettingsPage::onUnderlineThicknessEdited);
    connect(underlineThicknessUpDown_, &UpDown::clicked, this,
            &LineSettingsPage::onUnderlineThicknessStepped);
    connect(underlineFromPicturesBox_, &QCheckBox::toggled, this,
            &LineSettingsPage::onUnderlineFromPicturesClicked);
    connectNumberEdit(underlinePictureCountEdit_, this, &LineSettingsPage::onUnderlinePictureCountEdited);
    connect(underlineEachSideBox_, &QCheckBox::toggled, this, &LineSettingsPage::onUnderlineEachSideClicked);
    connect(underlineEvenBox_, &QCheckBox::toggled, this, &LineSettingsPage::onUnderlineEvenClicked);
    connect(underlineColourPanel_, &QPushButton::clicked, this, &LineSettingsPage::onUnderlineColourClicked);
    connect(underlinePictureButton_, &QToolButton::clicked, this,
            &LineSettingsPage::onUnderlinePictureClicked);
    // Of all the up-downs, only these two are handled through their own position rather than by
    // stepping an edit.
    connect(separatorUpDown_, &UpDown::clicked, this, &LineSettingsPage::onSeparatorStepped);
    connect(lineUpDown_, &UpDown::clicked, this, &LineSettingsPage::onLineStepped);
    connect(minimalIndentBox_, &QCheckBox::toggled, this, &LineSettingsPage::onMinimalIndentClicked);
    connect(autoDistributeBox_, &QCheckBox::toggled, this, &LineSettingsPage::onAutoDistributeClicked);
    connectNumberEdit(charIntervalEdit_, this, &LineSettingsPage::onCharIntervalEdited);
    connect(charIntervalUpDown_, &UpDown::clicked, this, &LineSettingsPage::onCharIntervalStepped);
    connect(splitBySidesBox_, &QCheckBox::toggled, this, &LineSettingsPage::onSplitBySidesClicked);
    connect(angleQuotesBox_, &QCheckBox::toggled, this, &LineSettingsPage::onAngleQuotesClicked);
}

TextLineSettings& LineSettingsPage::currentLine()
{
    // CurrentLine is read on every call, so a handler writes into whichever line is current when
    // it runs. Line numbers start at 1, as the n - 1 index in changel shows.
    return context_.document().line(context_.document().CurrentLine);
}

void LineSettingsPage::changel()
{
    SealDocument& doc = context_.document();
    const int n = doc.CurrentLine;
    const TextLineSettings& line = doc.line(n);
    lineGroup_->setTitle(QStringLiteral("Строка ") + QString::number(n));

    // Setting a control here can run its handler, which stores the same value back into this line
    // and requests a refresh.
    underlineEachSideBox_->setChecked(line.Underline.EachSide);
    underlineEvenBox_->setChecked(line.Underline.Even);
    // Counts and percentages pass through their up-down. A stored value outside the up-down's
    // range is shown at the bound the up-down keeps, and is then stored through the edit's
    // handler.
    showPosition(underlinePictureCountUpDown_, underlinePictureCountEdit_, line.Underline.Count);
    underlineThicknessEdit_->setText(formatNumber(line.Underline.ThicknessMm));
    showPosition(charWidthUpDown_, charWidthEdit_, line.CharWidthPct);
    showPosition(charHeightUpDown_, charHeightEdit_, line.CharHeightPct);
    // setCurrentIndex does not emit activated, so this line neither rewrites the stored Placement
    // nor refreshes the seal.
    placementBox_->setCurrentIndex(line.Placement);
    topIndentEdit_->setText(formatNumber(line.TopIndentMm));
    bottomIndentEdit_->setText(formatNumber(line.BottomIndentMm));
    underlineFromPicturesBox_->setChecked(line.UnderlineFromPictures);
    invertedBox_->setChecked(line.Inverted);
    showPosition(shiftUpDown_, shiftEdit_, line.ShiftPct);

    showUnderlineColour(line.UnderlineColour);

    // The kind is only given to the up-down and is not stored back. showSeparator and
    // shownSeparatorKind then read the up-down's position, which can differ from a stored kind
    // that lies outside its range.
    separatorUpDown_->setPosition(line.SeparatorKind);
    // Underline pictures are kept per line in the document's UnderlinePictures, indexed from 0, so
    // line n uses entry n - 1.
    showUnderlinePicture(doc.UnderlinePictures[size_t(n - 1)]);
    showSeparator();
}

void LineSettingsPage::showSeparator()
{
    // The up-down keeps the kind within the table even when a stored kind is not.
    const int kind = separatorUpDown_->position();
    // Shown as the seal draws it: a sign the named face lacks comes from a face that has it.
    const DrawnGlyph glyph = resolveGlyph(QString::fromLatin1(SeparatorFonts[kind]), separatorChar(kind));
    QFont font(glyph.family);
    // The sample uses a 16-pixel font in the resolved family, and the edit shows the single code
    // point glyph.ch.
    font.setPixelSize(16);
    separatorEdit_->setFont(font);
    separatorEdit_->setText(QString::fromUcs4(&glyph.ch, 1));
}

void LineSettingsPage::showUnderlineColour(Colour colour)
{
    paintColourPanel(underlineColourPanel_, colour);
}

void LineSettingsPage::showUnderlinePicture(const QImage& picture)
{
    // Scaled to fit the label less 2 pixels each way, keeping the aspect ratio. For example, with
    // a 48 by 32 label the box is 46 by 30, and a 96 by 32 picture becomes 46 by 15.
    underlinePictureImage_->setPixmap(QPixmap::fromImage(picture).scaled(
        underlinePictureImage_->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void LineSettingsPage::onTopIndentEdited()
{
    // The lambda returns the assigned field, which is the value storeReal shows back. No rule is
    // applied to indents, so negative indents are kept.
    storeReal(context_, topIndentEdit_, [this](double mm) { return currentLine().TopIndentMm = mm; });
}

void LineSettingsPage::onTopIndentStepped(UpDown::Button button)
{
    // incr3 steps the edit's text by UpDown::step(button); storing the new indent is left to the
    // edit's change handler.
    incr3(topIndentEdit_, UpDown::step(button));
}

void LineSettingsPage::onBottomIndentEdited()
{
    storeReal(context_, bottomIndentEdit_, [this](double mm) { return currentLine().BottomIndentMm = mm; });
}

void LineSettingsPage::onBottomIndentStepped(UpDown::Button button)
{
    incr3(bottomIndentEdit_, UpDown::step(button));
}

void LineSettingsPage::onShiftEdited()
{
    // A typed shift is not limited here; only its bound up-down stays within -100 to 100.
    storeInteger(context_, shiftEdit_, [this](qint32 pct) { return currentLine().ShiftPct = pct; });
}

void LineSettingsPage::onCharWidthEdited()
{
    // fieldRules::charScalePct decides the kept percentage, and that kept value is what the edit
    // is offered back.
    storeInteger(context_, charWidthEdit_,
                 [this](qint32 pct) { return currentLine().CharWidthPct = fieldRules::charScalePct(pct); });
}

void LineSettingsPage::onCharHeightEdited()
{
    storeInteger(context_, charHeightEdit_,
                 [this](qint32 pct) { return currentLine().CharHeightPct = fieldRules::charScalePct(pct); });
}

void LineSettingsPage::onPlacementChanged()
{
    // currentIndex is -1 when nothing is selected; that case is stored as placement 0.
    currentLine().Placement = std::max(0, placementBox_->currentIndex());
    context_.showr();
}

void LineSettingsPage::onInvertedClicked()
{
    currentLine().Inverted = invertedBox_->isChecked();
    context_.showr();
}

void LineSettingsPage::onUnderlineThicknessEdited()
{
    // notBelowZeroMm decides the stored thickness, and that kept value is what the edit is offered
    // back.
    storeReal(context_, underlineThicknessEdit_, [this](double mm) {
        return currentLine().Underline.ThicknessMm = fieldRules::notBelowZeroMm(mm);
    });
}

void LineSettingsPage::onUnderlineThicknessStepped(UpDown::Button button)
{
    incr3(underlineThicknessEdit_, UpDown::step(button));
}

void LineSettingsPage::onUnderlineFromPicturesClicked()
{
    const bool ticked = underlineFromPicturesBox_->isChecked();
    currentLine().UnderlineFromPictures = ticked;
    // These six controls follow the tick. The two side boxes are treated separately below, because
    // on a round outline they are left as arrangeSideOptions set them.
    for (QWidget* control : std::initializer_list<QWidget*>{underlinePictureCountEdit_, labeledEdit7Label_,
                                                            underlineKindLabel_, underlinePictureCountUpDown_,
                                                            underlinePictureButton_, underlinePictureImage_})
        control->setVisible(ticked);
    // On an oval the count per side and the mitred corners mean nothing;
    // there the outline page decides whether they show.
    const OutlineShape kind = context_.document().OutlineKind;
    if (kind != Ellipse && kind != Circle) {
        underlineEachSideBox_->setVisible(ticked);
        underlineEvenBox_->setVisible(ticked);
    }
    context_.showr();
}

void LineSettingsPage::onUnderlinePictureCountEdited()
{
    storeInteger(context_, underlinePictureCountEdit_, [this](qint32 count) {
        // fieldRules::underlinePictureCount decides the kept count.
        return currentLine().Underline.Count = fieldRules::underlinePictureCount(count);
    });
}

void LineSettingsPage::onUnderlineEachSideClicked()
{
    currentLine().Underline.EachSide = underlineEachSideBox_->isChecked();
    context_.showr();
}

void LineSettingsPage::onUnderlineEvenClicked()
{
    currentLine().Underline.Even = underlineEvenBox_->isChecked();
    context_.showr();
}

void LineSettingsPage::onUnderlineColourClicked()
{
    // A cancelled dialog returns no colour, so the line, the panel and the seal stay as they were.
    const std::optional<Colour> colour = askColour(context_.mainWindow(), currentLine().UnderlineColour);
    if (!colour)
        return;
    currentLine().UnderlineColour = *colour;
    showUnderlineColour(*colour);
    context_.showr();
}

void LineSettingsPage::onUnderlinePictureClicked()
{
    // A null image returns at once, leaving the line's stored picture and its preview unchanged.
    const QImage picture = askPicture(context_.mainWindow());
    if (picture.isNull())
        return;
    // The mask returned by uncolor, not the chosen picture, is what gets both previewed and stored
    // in the current line's entry of UnderlinePictures.
    const QImage mask = uncolor(picture, 128, 0);
    showUnderlinePicture(mask);
    context_.document().UnderlinePictures[size_t(context_.document().CurrentLine - 1)] = mask;
    context_.showr();
}

void LineSettingsPage::onSeparatorStepped()
{
    // The up-down's position, from 1 to SeparatorKindCount, becomes the stored kind, and
    // showSeparator redraws the sample from that same position.
    currentLine().SeparatorKind = quint8(separatorUpDown_->position());
    showSeparator();
    context_.showr();
}

void LineSettingsPage::onLineStepped()
{
    // The upper arrow goes to lower line numbers.
    context_.document().CurrentLine = quint8(TextLineCount + 1 - lineUpDown_->position());
    changel();
}

void LineSettingsPage::onMinimalIndentClicked()
{
    context_.document().MinimalIndent = minimalIndentBox_->isChecked();
    context_.showr();
}

void LineSettingsPage::onAutoDistributeClicked()
{
    const bool ticked = autoDistributeBox_->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{charIntervalLabel_, charIntervalEdit_, charIntervalUpDown_})
        control->setVisible(!ticked);
    // The spacing controls are shown or hidden first, and the document field is written
    // afterwards; both happen before the refresh.
    context_.document().AutoDistribute = ticked;
    context_.showr();
}

void LineSettingsPage::onCharIntervalEdited()
{
    storeReal(context_, charIntervalEdit_, [this](double mm) {
        // The interval is a single document value, not a per-line one, so switching lines does not
        // change it.
        return context_.document().CharIntervalMm = fieldRules::notBelowZeroMm(mm);
    });
}

void LineSettingsPage::onCharIntervalStepped(UpDown::Button button)
{
    incr3(charIntervalEdit_, UpDown::step(button));
}

void LineSettingsPage::onSplitBySidesClicked()
{
    context_.document().SplitBySides = splitBySidesBox_->isChecked();
    context_.showr();
}

void LineSettingsPage::onAngleQuotesClicked()
{
    context_.document().AngleQuotes = angleQuotesBox_->isChecked();
    // Unlike the other switches, this handler does not call showr. It runs the context's editor
    // change handlers instead.
    context_.runEditorChangeHandlers();
}

int LineSettingsPage::shownSeparatorKind() const
{
    // This is the kind the up-down holds. After changel it can differ from the line's stored
    // SeparatorKind until the user steps the up-down.
    return separatorUpDown_->position();
}

void LineSettingsPage::showCharInterval()
{
    // Writes the document's interval into the edit; storing it again is left to the edit's change
    // handler.
    writeNumber(charIntervalEdit_, context_.document().CharIntervalMm);
}

void LineSettingsPage::readSwitches()
{
    SealDocument& doc = context_.document();
    // Copies the two check boxes into the document without a refresh and without changing the
    // visibility of the spacing controls.
    doc.MinimalIndent = minimalIndentBox_->isChecked();
    doc.AutoDistribute = autoDistributeBox_->isChecked();
}

void LineSettingsPage::arrangeSideOptions(int outlineKind)
{
    // For example, a Circle or Ellipse outline hides both side boxes whatever the picture tick.
    // Any other outline shows them while underlineFromPicturesBox_ is ticked, and leaves them as
    // they are while it is not.
    const bool round = outlineKind == Ellipse || outlineKind == Circle;
    if (underlineFromPicturesBox_->isChecked() || round) {
        underlineEvenBox_->setVisible(!round);
        underlineEachSideBox_->setVisible(!round);
    }
}

} // namespace tesmo
