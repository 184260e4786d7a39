// Every caption, menu item, tab, list item, tip and file filter the user
// sees is in Russian: Latin words only where they are names.

#include "app/picture_save_dialog.h"
#include "canvas/picture_mask.h"
#include "designer_fixture.h"
#include "files/parameter_file.h"
#include "named_control.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>

using namespace tesmo;

namespace {

// Names of formats, standards and the like, which stay as they are written.
const QStringList LatinNames{"PNG", "PDF", "SVG", "TIFF", "TIF", "BMP", "JPEG", "JPG", "GIF", "RTF",
                             "Tesmo", "Ctrl", "Shift"};

// The Latin words of a text that are not names, and the text they came from.
QStringList foreignWords(const QString& text)
{
    QStringList found;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString w = match.next().captured();
        // The patterns of a filter (*.bmp) name extensions, not words.
        if (!LatinNames.contains(w) && !text.contains(QStringLiteral("*.") + w))
            found << w + QStringLiteral(" in «") + text + QStringLiteral("»");
    }
    return found;
}

void addMenuTexts(const QMenu* menu, QStringList& texts)
{
    texts << menu->title();
    for (const QAction* action : menu->actions()) {
        texts << action->text() << action->toolTip();
        if (action->menu() != nullptr)
            addMenuTexts(action->menu(), texts);
    }
}

} // namespace

TEST_F(Designer, EveryVisibleTextIsRussian)
{
    const QStringList fontFamilies = QFontDatabase::families();
    QStringList texts;
    auto* tabs = control<QTabWidget>(form1, "TabbedNotebook1");
    // A raster with a finishing step shows the raster page's every control.
    tabs->setCurrentIndex(4);
    control<QLineEdit>(form1, "Edit13")->setText(QStringLiteral("250"));
    button("SpeedButton3")->click();
    button("SpeedButton34")->click();
    ASSERT_TRUE(button("SpeedButton32")->isVisible());
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        texts << tabs->tabText(i);
        for (const QWidget* widget : form1->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            texts << widget->toolTip();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                texts << label->text();
            else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                texts << button->text();
            else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                texts << group->title();
            else if (const auto* box = qobject_cast<const QComboBox*>(widget))
                for (int item = 0; item < box->count(); ++item)
                    if (!fontFamilies.contains(box->itemText(item))) // a face's own name
                        texts << box->itemText(item);
        }
    }
    for (const QAction* action : form1->menuBar()->actions()) {
        texts << action->text();
        if (action->menu() != nullptr)
            addMenuTexts(action->menu(), texts);
    }
    texts << pictureSaveFilters() << pictureFileFilter().split(QStringLiteral(";;"))
          << parameterFileFilter().split(QStringLiteral(";;"));

    QStringList foreign;
    for (const QString& text : texts)
        foreign << foreignWords(text);
    foreign.removeDuplicates();
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}
