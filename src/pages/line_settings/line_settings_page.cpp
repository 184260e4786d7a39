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

constexpr int UnboundRange = 30000; // the range of the up-downs that only step their edit

QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(56);
    return edit;
}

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
    edit->setParent(field);
    row->addWidget(edit);
    if (upDown != nullptr) {
        upDown->setParent(field);
        row->addWidget(upDown);
    }
    row->addStretch();
    column->addLayout(row);
    if (label != nullptr)
        *label = text;
    return field;
}

// Stores an edit's number through store, which returns the value it kept,
// and requests a refresh; a corrected value is shown once the user has
// finished. A text that does not convert stores nothing.
template <typename Store> void storeReal(DesignerContext& context, QLineEdit* edit, Store store)
{
    if (const std::optional<double> value = readNumber(edit)) {
        showCorrectedNumber(edit, store(*value));
        context.showr();
    }
}

template <typename Store> void storeInteger(DesignerContext& context, QLineEdit* edit, Store store)
{
    if (const std::optional<qint32> value = readInteger(edit)) {
        showCorrectedNumber(edit, store(*value));
        context.showr();
    }
}

// Sets a bound up-down as the designer does: the position, kept within its
// range, is written into its edit, whose handler stores it.
void showPosition(UpDown* upDown, QLineEdit* edit, int position)
{
    upDown->setPosition(position);
    edit->setText(QString::number(upDown->position()));
}

} // namespace

LineSettingsPage::LineSettingsPage(DesignerContext& context, QWidget* parent)
    : QWidget(parent)
    , context_(context)
{
    setObjectName(QStringLiteral("TabLineSettings"));
    buildLineGroup();
    buildSwitches();
    connectHandlers();
}

void LineSettingsPage::buildLineGroup()
{
    GroupBox3 = new QGroupBox(QStringLiteral("Строка 1"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    QWidget* box = GroupBox3;

    LabeledEdit1 = makeEdit(box, "LabeledEdit1");
    LabeledEdit2 = makeEdit(box, "LabeledEdit2");
    LabeledEdit3 = makeEdit(box, "LabeledEdit3");
    LabeledEdit4 = makeEdit(box, "LabeledEdit4");
    LabeledEdit5 = makeEdit(box, "LabeledEdit5");
    LabeledEdit6 = makeEdit(box, "LabeledEdit6");
    LabeledEdit7 = makeEdit(box, "LabeledEdit7");
    LabeledEdit8 = makeEdit(box, "LabeledEdit8");
    LabeledEdit8->setReadOnly(true);
    LabeledEdit8->setFixedWidth(40);
    UpDown11 = makeUpDown(box, "UpDown11", -UnboundRange, UnboundRange, 0);
    UpDown12 = makeUpDown(box, "UpDown12", -UnboundRange, UnboundRange, 0);
    UpDown13 = makeUpDown(box, "UpDown13", -100, 100, 0, LabeledEdit3);
    UpDown15 = makeUpDown(box, "UpDown15", -UnboundRange, UnboundRange, 0);
    UpDown17 = makeUpDown(box, "UpDown17", 1, 999, 40, LabeledEdit7);
    UpDown18 = makeUpDown(box, "UpDown18", 1, 999, 100, LabeledEdit4);
    UpDown19 = makeUpDown(box, "UpDown19", 1, 999, 100, LabeledEdit6);
    UpDown20 = makeUpDown(box, "UpDown20", 1, SeparatorKindCount, 1);

    ComboBox1 = new QComboBox(box);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Снизу"), QStringLiteral("Сверху"), QStringLiteral("Посередине")});
    auto* placement = new QWidget(box);
    auto* placementColumn = new QVBoxLayout(placement);
    placementColumn->setContentsMargins(0, 0, 0, 0);
    placementColumn->setSpacing(1);
    placementColumn->addWidget(new QLabel(QStringLiteral("Расположение строки"), placement));
    ComboBox1->setParent(placement);
    placementColumn->addWidget(ComboBox1);

    CheckBox5 = makeCheckBox(box, "CheckBox5", QStringLiteral("Инверсия"));
    CheckBox6 = makeCheckBox(box, "CheckBox6", QStringLiteral("Из рисунков"));
    CheckBox8 = makeCheckBox(box, "CheckBox8", QStringLiteral("На каждую сторону"));
    CheckBox9 = makeCheckBox(box, "CheckBox9", QStringLiteral("Равномерность"));

    Panel4 = makeColourPanel(box, QStringLiteral("Panel4"), QStringLiteral("Выбрать"));
    Panel4->setFixedSize(64, 22);

    Label19 = new QLabel(QStringLiteral("Вид линии"), box);
    Label19->setObjectName(QStringLiteral("Label19"));
    Image1 = new QLabel(box);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(48, 32);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFrameShape(QFrame::Box);
    SpeedButton14 = new QToolButton(box);
    SpeedButton14->setObjectName(QStringLiteral("SpeedButton14"));
    SpeedButton14->setText(QStringLiteral("Открыть"));

    auto* grid = new QGridLayout(GroupBox3);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    grid->addWidget(labeled(box, QStringLiteral("Отступ сверху"), LabeledEdit1, UpDown11), 0, 0);
    grid->addWidget(labeled(box, QStringLiteral("Отступ снизу"), LabeledEdit2, UpDown12), 0, 1);
    grid->addWidget(labeled(box, QStringLiteral("Смещение в %"), LabeledEdit3, UpDown13), 0, 2);
    grid->addWidget(labeled(box, QStringLiteral("Ширина симв."), LabeledEdit4, UpDown18), 1, 0);
    grid->addWidget(labeled(box, QStringLiteral("Высота сиволов в %"), LabeledEdit6, UpDown19), 1, 1);
    grid->addWidget(placement, 1, 2);
    grid->addWidget(labeled(box, QStringLiteral("Вид \"Звёзды\""), LabeledEdit8, UpDown20), 2, 0);
    grid->addWidget(CheckBox5, 2, 1);
    grid->addWidget(labeled(box, QStringLiteral("Толщина"), LabeledEdit5, UpDown15), 3, 0);
    grid->addWidget(Panel4, 3, 1, Qt::AlignBottom);
    grid->addWidget(CheckBox6, 3, 2, Qt::AlignBottom);
    grid->addWidget(
        labeled(box, QStringLiteral("Кол-во рисунков"), LabeledEdit7, UpDown17, &labeledEdit7Label_), 4, 0);
    auto* sides = new QVBoxLayout;
    sides->setSpacing(0);
    sides->addWidget(CheckBox8);
    sides->addWidget(CheckBox9);
    grid->addLayout(sides, 4, 1, 1, 2);
    auto* sample = new QHBoxLayout;
    sample->setSpacing(6);
    sample->addWidget(Label19);
    sample->addWidget(Image1);
    sample->addWidget(SpeedButton14);
    sample->addStretch();
    grid->addLayout(sample, 5, 0, 1, 3);

    // The picture underline's controls show only while CheckBox6 is ticked.
    for (QWidget* control :
         std::initializer_list<QWidget*>{LabeledEdit7, labeledEdit7Label_, Label19, UpDown17, SpeedButton14,
                                         Image1, CheckBox8, CheckBox9})
        control->hide();

    UpDown21 = makeUpDown(this, "UpDown21", 1, TextLineCount, TextLineCount);
    UpDown21->setToolTip(QStringLiteral("Переключение строк"));
}

void LineSettingsPage::buildSwitches()
{
    CheckBox3 = makeCheckBox(this, "CheckBox3", QStringLiteral("Минимальный отступ"));
    CheckBox4 = makeCheckBox(this, "CheckBox4", QStringLiteral("Автораспределение"));
    CheckBox4->setChecked(true);
    CheckBox10 = makeCheckBox(this, "CheckBox10", QStringLiteral("Разбиение по сторонам"));
    CheckBox14 = makeCheckBox(this, "CheckBox14", QStringLiteral("Угловые кавычки"));
    Label15 = new QLabel(QStringLiteral("Интервал между символами"), this);
    Label15->setObjectName(QStringLiteral("Label15"));
    Edit10 = makeEdit(this, "Edit10");
    UpDown10 = makeUpDown(this, "UpDown10", -UnboundRange, UnboundRange, 0);
    // The spacing matters only while the texts are not stretched.
    for (QWidget* control : std::initializer_list<QWidget*>{Label15, Edit10, UpDown10})
        control->hide();

    // UpDown21 sits beside the caption of the line it switches.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(GroupBox3, 1);
    top->addWidget(UpDown21, 0, Qt::AlignTop);

    auto* spacing = new QHBoxLayout;
    spacing->setSpacing(0);
    spacing->addWidget(Label15);
    spacing->addSpacing(6);
    spacing->addWidget(Edit10);
    spacing->addWidget(UpDown10);
    spacing->addStretch();

    auto* switches = new QGridLayout;
    switches->addWidget(CheckBox3, 0, 0);
    switches->addWidget(CheckBox4, 0, 1);
    switches->addWidget(CheckBox10, 1, 0);
    switches->addLayout(spacing, 1, 1);
    switches->addWidget(CheckBox14, 2, 0);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 4);
    page->setSpacing(4);
    page->addLayout(top);
    page->addLayout(switches);
    page->addStretch();
}

void LineSettingsPage::connectHandlers()
{
    connectNumberEdit(LabeledEdit1, this, &LineSettingsPage::LabeledEdit1Change);
    connect(UpDown11, &UpDown::clicked, this, &LineSettingsPage::UpDown11Click);
    connectNumberEdit(LabeledEdit2, this, &LineSettingsPage::LabeledEdit2Change);
    connect(UpDown12, &UpDown::clicked, this, &LineSettingsPage::UpDown12Click);
    connectNumberEdit(LabeledEdit3, this, &LineSettingsPage::LabeledEdit3Change);
    connectNumberEdit(LabeledEdit4, this, &LineSettingsPage::LabeledEdit4Change);
    connectNumberEdit(LabeledEdit6, this, &LineSettingsPage::LabeledEdit6Change);
    // Only a choice made by the user runs the handler, not one made in code.
    connect(ComboBox1, &QComboBox::activated, this, &LineSettingsPage::ComboBox1Change);
    connect(CheckBox5, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox5Click);
    connectNumberEdit(LabeledEdit5, this, &LineSettingsPage::LabeledEdit5Change);
    connect(UpDown15, &UpDown::clicked, this, &LineSettingsPage::UpDown15Click);
    connect(CheckBox6, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox6Click);
    connectNumberEdit(LabeledEdit7, this, &LineSettingsPage::LabeledEdit7Change);
    connect(CheckBox8, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox8Click);
    connect(CheckBox9, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox9Click);
    connect(Panel4, &QPushButton::clicked, this, &LineSettingsPage::Panel4Click);
    connect(SpeedButton14, &QToolButton::clicked, this, &LineSettingsPage::SpeedButton14Click);
    connect(UpDown20, &UpDown::clicked, this, &LineSettingsPage::UpDown20Click);
    connect(UpDown21, &UpDown::clicked, this, &LineSettingsPage::UpDown21Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox4Click);
    connectNumberEdit(Edit10, this, &LineSettingsPage::Edit10Change);
    connect(UpDown10, &UpDown::clicked, this, &LineSettingsPage::UpDown10Click);
    connect(CheckBox10, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox10Click);
    connect(CheckBox14, &QCheckBox::toggled, this, &LineSettingsPage::CheckBox14Click);
}

TextLineSettings& LineSettingsPage::currentLine()
{
    return context_.document().line(context_.document().CurrentLine);
}

void LineSettingsPage::changel()
{
    SealDocument& doc = context_.document();
    const int n = doc.CurrentLine;
    const TextLineSettings& line = doc.line(n);
    GroupBox3->setTitle(QStringLiteral("Строка ") + QString::number(n));

    CheckBox8->setChecked(line.Underline.EachSide);
    CheckBox9->setChecked(line.Underline.Even);
    showPosition(UpDown17, LabeledEdit7, line.Underline.Count);
    LabeledEdit5->setText(formatNumber(line.Underline.ThicknessMm));
    showPosition(UpDown18, LabeledEdit4, line.CharWidthPct);
    showPosition(UpDown19, LabeledEdit6, line.CharHeightPct);
    ComboBox1->setCurrentIndex(line.Placement);
    LabeledEdit1->setText(formatNumber(line.TopIndentMm));
    LabeledEdit2->setText(formatNumber(line.BottomIndentMm));
    CheckBox6->setChecked(line.UnderlineFromPictures);
    CheckBox5->setChecked(line.Inverted);
    showPosition(UpDown13, LabeledEdit3, line.ShiftPct);

    showUnderlineColour(line.UnderlineColour);

    UpDown20->setPosition(line.SeparatorKind);
    showUnderlinePicture(doc.UnderlinePictures[size_t(n - 1)]);
    showSeparator();
}

void LineSettingsPage::showSeparator()
{
    // The up-down keeps the kind within the table even when a stored kind is not.
    const int kind = UpDown20->position();
    // Shown as the seal draws it: a sign the named face lacks comes from a face that has it.
    const DrawnGlyph glyph = resolveGlyph(QString::fromLatin1(SeparatorFonts[kind]), separatorChar(kind));
    QFont font(glyph.family);
    font.setPixelSize(16);
    LabeledEdit8->setFont(font);
    LabeledEdit8->setText(QString::fromUcs4(&glyph.ch, 1));
}

void LineSettingsPage::showUnderlineColour(Colour colour)
{
    paintColourPanel(Panel4, colour);
}

void LineSettingsPage::showUnderlinePicture(const QImage& picture)
{
    Image1->setPixmap(QPixmap::fromImage(picture).scaled(Image1->size() - QSize(2, 2), Qt::KeepAspectRatio,
                                                         Qt::FastTransformation));
}

void LineSettingsPage::LabeledEdit1Change()
{
    storeReal(context_, LabeledEdit1, [this](double mm) { return currentLine().TopIndentMm = mm; });
}

void LineSettingsPage::UpDown11Click(UpDown::Button button)
{
    incr3(LabeledEdit1, UpDown::step(button));
}

void LineSettingsPage::LabeledEdit2Change()
{
    storeReal(context_, LabeledEdit2, [this](double mm) { return currentLine().BottomIndentMm = mm; });
}

void LineSettingsPage::UpDown12Click(UpDown::Button button)
{
    incr3(LabeledEdit2, UpDown::step(button));
}

void LineSettingsPage::LabeledEdit3Change()
{
    storeInteger(context_, LabeledEdit3, [this](qint32 pct) { return currentLine().ShiftPct = pct; });
}

void LineSettingsPage::LabeledEdit4Change()
{
    storeInteger(context_, LabeledEdit4,
                 [this](qint32 pct) { return currentLine().CharWidthPct = fieldRules::charScalePct(pct); });
}

void LineSettingsPage::LabeledEdit6Change()
{
    storeInteger(context_, LabeledEdit6,
                 [this](qint32 pct) { return currentLine().CharHeightPct = fieldRules::charScalePct(pct); });
}

void LineSettingsPage::ComboBox1Change()
{
    currentLine().Placement = std::max(0, ComboBox1->currentIndex());
    context_.showr();
}

void LineSettingsPage::CheckBox5Click()
{
    currentLine().Inverted = CheckBox5->isChecked();
    context_.showr();
}

void LineSettingsPage::LabeledEdit5Change()
{
    storeReal(context_, LabeledEdit5, [this](double mm) {
        return currentLine().Underline.ThicknessMm = fieldRules::notBelowZeroMm(mm);
    });
}

void LineSettingsPage::UpDown15Click(UpDown::Button button)
{
    incr3(LabeledEdit5, UpDown::step(button));
}

void LineSettingsPage::CheckBox6Click()
{
    const bool ticked = CheckBox6->isChecked();
    currentLine().UnderlineFromPictures = ticked;
    for (QWidget* control : std::initializer_list<QWidget*>{LabeledEdit7, labeledEdit7Label_, Label19,
                                                            UpDown17, SpeedButton14, Image1})
        control->setVisible(ticked);
    // On an oval the count per side and the mitred corners mean nothing;
    // there the outline page decides whether they show.
    const OutlineShape kind = context_.document().OutlineKind;
    if (kind != Ellipse && kind != Circle) {
        CheckBox8->setVisible(ticked);
        CheckBox9->setVisible(ticked);
    }
    context_.showr();
}

void LineSettingsPage::LabeledEdit7Change()
{
    storeInteger(context_, LabeledEdit7, [this](qint32 count) {
        return currentLine().Underline.Count = fieldRules::underlinePictureCount(count);
    });
}

void LineSettingsPage::CheckBox8Click()
{
    currentLine().Underline.EachSide = CheckBox8->isChecked();
    context_.showr();
}

void LineSettingsPage::CheckBox9Click()
{
    currentLine().Underline.Even = CheckBox9->isChecked();
    context_.showr();
}

void LineSettingsPage::Panel4Click()
{
    const std::optional<Colour> colour = askColour(context_.mainWindow(), currentLine().UnderlineColour);
    if (!colour)
        return;
    currentLine().UnderlineColour = *colour;
    showUnderlineColour(*colour);
    context_.showr();
}

void LineSettingsPage::SpeedButton14Click()
{
    const QImage picture = askPicture(context_.mainWindow());
    if (picture.isNull())
        return;
    const QImage mask = uncolor(picture, 128, 0);
    showUnderlinePicture(mask);
    context_.document().UnderlinePictures[size_t(context_.document().CurrentLine - 1)] = mask;
    context_.showr();
}

void LineSettingsPage::UpDown20Click()
{
    currentLine().SeparatorKind = quint8(UpDown20->position());
    showSeparator();
    context_.showr();
}

void LineSettingsPage::UpDown21Click()
{
    // The upper arrow goes to lower line numbers.
    context_.document().CurrentLine = quint8(TextLineCount + 1 - UpDown21->position());
    changel();
}

void LineSettingsPage::CheckBox3Click()
{
    context_.document().MinimalIndent = CheckBox3->isChecked();
    context_.showr();
}

void LineSettingsPage::CheckBox4Click()
{
    const bool ticked = CheckBox4->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{Label15, Edit10, UpDown10})
        control->setVisible(!ticked);
    context_.document().AutoDistribute = ticked;
    context_.showr();
}

void LineSettingsPage::Edit10Change()
{
    storeReal(context_, Edit10, [this](double mm) {
        return context_.document().CharIntervalMm = fieldRules::notBelowZeroMm(mm);
    });
}

void LineSettingsPage::UpDown10Click(UpDown::Button button)
{
    incr3(Edit10, UpDown::step(button));
}

void LineSettingsPage::CheckBox10Click()
{
    context_.document().SplitBySides = CheckBox10->isChecked();
    context_.showr();
}

void LineSettingsPage::CheckBox14Click()
{
    context_.document().AngleQuotes = CheckBox14->isChecked();
    context_.runEditorChangeHandlers();
}

} // namespace tesmo
