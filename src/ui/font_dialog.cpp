/*
 * Lets the user pick character attributes in one modal dialog. A QFontDialog, embedded as a plain
 * widget, gives the face, size and styles, and a colour button and a character-set list sit below
 * it. fontOf turns the initial attributes into the font the embedded dialog starts on, and
 * showColour paints the colour button. chooseFont reads every control back into a new
 * CharAttributes only when the outer dialog is accepted.
 */
#include "font_dialog.h"

#include "dialogs.h"
#include "document/numbers.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesmo {

namespace {

// The Windows character sets a user may pick; a value read from a file
// that is not among them is shown by its number.
struct Charset {
    int number;
    const char* name;
};
constexpr Charset Charsets[] = {
    {0, "Западный"},        {1, "По умолчанию"},
    {2, "Символ"},          {161, "Греческий"},
    {162, "Турецкий"},      {177, "Иврит"},
    {178, "Арабский"},      {186, "Балтийский"},
    {204, "Кириллический"}, {238, "Центральноевропейский"},
};

// The dialog lists real families: a face the system maps to another family
// ("Arial" to "Liberation Sans") is shown as that family.
QFont fontOf(const CharAttributes& a)
{
    QFont font(QFontInfo(QFont(a.face)).family());
    // QFont takes only positive point sizes, so a size of 0 or less opens the dialog at 1 point.
    font.setPointSize(std::max(1, a.sizePt));
    font.setBold(a.bold);
    font.setItalic(a.italic);
    font.setUnderline(a.underline);
    font.setStrikeOut(a.strikeout);
    return font;
}

void showColour(QPushButton* button, Colour colour)
{
    const QColor c = QColor::fromRgb(toQRgb(colour));
    // The text colour is the inverse of the background, so the button's label stays readable
    // whatever colour it shows.
    button->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                              .arg(c.name(), QColor::fromRgb(toQRgb(inverseColour(colour))).name()));
}

} // namespace

std::optional<CharAttributes> chooseFont(const CharAttributes& initial, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setWindowTitle(QStringLiteral("Шрифт"));

    auto* fonts = new QFontDialog(fontOf(initial), &dialog);
    // With the Widget flag and no buttons, the font dialog becomes a pane of this dialog, so the
    // outer OK and Cancel decide the result.
    fonts->setWindowFlags(Qt::Widget);
    fonts->setOptions(QFontDialog::NoButtons);
    // Unless the user picks another family, the character keeps its face's name.
    const QString shownFamily = fonts->currentFont().family();

    Colour colour = initial.colour;
    auto* colourButton = new QPushButton(QStringLiteral("Выбрать"), &dialog);
    showColour(colourButton, colour);
    // The lambda holds colour and colourButton by reference; it can only run during exec below,
    // while both are still alive.
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        if (const std::optional<Colour> chosen = askColour(&dialog, colour)) {
            colour = *chosen;
            showColour(colourButton, colour);
        }
    });

    auto* charset = new QComboBox(&dialog);
    for (const Charset& c : Charsets)
        charset->addItem(QString::fromUtf8(c.name), c.number);
    // A value missing from Charsets is appended under its number, so the findData below always
    // finds an item and the current index is never -1.
    if (charset->findData(int(initial.charset)) < 0)
        charset->addItem(QString::number(initial.charset), int(initial.charset));
    charset->setCurrentIndex(charset->findData(int(initial.charset)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto* extras = new QFormLayout;
    extras->addRow(QStringLiteral("Цвет:"), colourButton);
    extras->addRow(QStringLiteral("Набор символов:"), charset);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(fonts);
    layout->addLayout(extras);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = fonts->currentFont();
    CharAttributes chosen;
    chosen.face = font.family() == shownFamily ? initial.face : font.family();
    chosen.charset = quint8(charset->currentData().toInt());
    // Rounds half to even, so 10.5 points becomes 10 and 11.5 becomes 12.
    chosen.sizePt = int(roundHalfEven(font.pointSizeF()));
    chosen.colour = colour;
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikeout = font.strikeOut();
    return chosen;
}

} // namespace tesmo
