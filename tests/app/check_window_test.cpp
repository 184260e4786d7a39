#include "app/check_window.h"
#include "centre/centre_picture_slots.h"
#include "designer_fixture.h"
#include "document/numbers.h"
#include "files/design_json.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

// The start-up design without its centre emblem: only its inner frame line
// of 0.2 mm is against the maker's figures.
void withoutPictures(SealDocument& doc)
{
    for (int i = 1; i <= 5; ++i)
        doc.picture(i).PictureEnabled = false;
}

QSettings* settingsIn(const QTemporaryDir& dir)
{
    return new QSettings(dir.filePath(QStringLiteral("tesmo.ini")), QSettings::IniFormat);
}

QStringList listed(const CheckWindow& window)
{
    const auto* list = window.findChild<QListWidget*>(QStringLiteral("findingsList"));
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// How many pixels of the seal's picture in the window are pure red (the mark).
int markPixels(const CheckWindow& window)
{
    const QImage view = window.findChild<QLabel*>(QStringLiteral("sealView"))->pixmap().toImage();
    int count = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            count += (view.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    return count;
}

} // namespace

TEST(CheckWindow, ListsTheFindingsAndMarksTheSelectedOne)
{
    QTemporaryDir dir;
    SealDocument doc;
    withoutPictures(doc);
    CheckWindow window(doc, settingsIn(dir));
    EXPECT_EQ(listed(window), QStringList{"Внутренняя линия рамки: толщина 0,2 мм, нужно не меньше 0,3 мм"});
    EXPECT_EQ(markPixels(window), 0);

    window.findChild<QListWidget*>(QStringLiteral("findingsList"))->setCurrentRow(0);
    EXPECT_GT(markPixels(window), 0);
    // The mark is on the inner line at the top of the seal: its outer edge
    // lies 0.4 + 0.4 mm inside the outline's radius of 19 mm, in a picture
    // that spans 40 mm.
    const QPointF place = *window.result().findings[0].place * (double(CheckWindow::ViewPx) / CheckSizePx);
    EXPECT_NEAR(place.x(), CheckWindow::ViewPx / 2, 1);
    EXPECT_NEAR(place.y(), CheckWindow::ViewPx * (20 - 18.2) / 40, 1);
}

TEST(CheckWindow, AnEmptyListSaysSo)
{
    QTemporaryDir dir;
    SealDocument doc;
    withoutPictures(doc);
    doc.FrameLine2Mm = 0.4;
    CheckWindow window(doc, settingsIn(dir));
    EXPECT_EQ(listed(window), QStringList{"Замечаний нет"});
}

TEST(CheckWindow, TheRuleSetChangesTheFindings)
{
    QTemporaryDir dir;
    SealDocument doc;
    withoutPictures(doc);
    CheckWindow window(doc, settingsIn(dir));
    QWidget* figures = window.findChild<QWidget*>(QStringLiteral("figuresBox"));
    EXPECT_TRUE(figures->isEnabled());
    window.findChild<QComboBox*>(QStringLiteral("rulesBox"))->setCurrentIndex(1);
    EXPECT_FALSE(figures->isEnabled()) << "the standard's figures are its own";
    EXPECT_EQ(listed(window), (QStringList{"п. 3.1: Контур: диаметр 38 мм, нужно не меньше 40 мм",
                                           "п. 3.2: Обод: толщина 0,4 мм, нужно не меньше 1,3 мм",
                                           "п. 6.2.1: Обод: нет негативного микротекста",
                                           "п. 6.2.2: нет разделительного кольца микротекста",
                                           "п. 6.2.3: нет линии толщиной 0,08–0,09 мм",
                                           "п. 6.2.4: нет полутонового элемента"}));
    window.findChild<QComboBox*>(QStringLiteral("rulesBox"))->setCurrentIndex(0);
    EXPECT_TRUE(figures->isEnabled());
}

// A maker's figure changed in the window is used at once and remembered for
// the next window.
TEST(CheckWindow, TheMakersFiguresAreRemembered)
{
    QTemporaryDir dir;
    SealDocument doc;
    withoutPictures(doc);
    {
        CheckWindow window(doc, settingsIn(dir));
        window.findChild<QLineEdit*>(QStringLiteral("lineMm"))->setText(QStringLiteral("0,15"));
        EXPECT_EQ(listed(window), QStringList{"Замечаний нет"});
    }
    CheckWindow again(doc, settingsIn(dir));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("lineMm"))->text(), formatNumber(0.15));
    EXPECT_EQ(listed(again), QStringList{"Замечаний нет"});
}

// A centre picture of specks (squares of 2 of its 600 pixels, about
// 0.1 mm on the seal) is a finding by the maker's 0.15 mm dot, and none
// when the user's maker holds dots of 0.05 mm.
TEST(CheckWindow, SpecksOfAPictureByTheMakersDot)
{
    QTemporaryDir dir;
    SealDocument doc;
    withoutPictures(doc);
    doc.FrameLine2Mm = 0.4; // the start-up inner line is 0.2 mm
    QImage specks(600, 600, QImage::Format_RGB32);
    specks.fill(Qt::white);
    for (int y = 150; y < 450; ++y)
        for (int x = 150; x < 450; ++x)
            if (x % 30 < 2 && y % 30 < 2)
                specks.setPixel(x, y, qRgb(0, 0, 0));
    doc.picture(1).PictureEnabled = true;
    doc.picture(1).PictureMask = centrePictureMask(specks, doc.BrightnessThreshold);
    CheckWindow window(doc, settingsIn(dir));
    const QStringList found = listed(window);
    ASSERT_EQ(found.size(), 1) << found.join('\n').toStdString();
    EXPECT_TRUE(found[0].startsWith(QStringLiteral("Рисунки в центре: крапинка 0,"))) << found[0].toStdString();
    window.findChild<QLineEdit*>(QStringLiteral("dotMm"))->setText(QStringLiteral("0,05"));
    EXPECT_EQ(listed(window), QStringList{"Замечаний нет"});
}

// "Проверить для изготовления", in the menu and on the tool bar, opens the
// window over the designer and leaves the design as it was.
TEST_F(Designer, TheCheckCommandOpensTheWindowAndLeavesTheDesign)
{
    const QByteArray before = designJson(form1->document());
    QToolButton* toolButton = button("checkButton");
    ASSERT_NE(toolButton, nullptr);
    EXPECT_EQ(toolButton->toolTip(), QStringLiteral("Проверить для изготовления"));
    auto* action = form1->findChild<QAction*>(QStringLiteral("checkAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Проверить для изготовления"));

    action->trigger();
    const auto* window = form1->findChild<CheckWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(listed(*window).isEmpty());
    EXPECT_EQ(designJson(form1->document()), before);
}
