/*
 * Tests of the main window, the preview window and the about window. They check the page captions,
 * toolbar buttons and menu actions; the start-up refresh and the status bar; the preview's
 * placement, size and drawing; and the private temporary directory. Most tests use the Designer
 * fixture. A few build their own windows when only those windows' state matters, and the message
 * box test replaces the fixture's sink so that real boxes show.
 */
#include "app/main_window.h"
#include "app/preview_window.h"
#include "designer_fixture.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tesmo;

TEST_F(Designer, MainWindowHasItsPagesToolBarAndMenu)
{
    auto* tabs = form1->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"));
    ASSERT_NE(tabs, nullptr);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // Captions are compared in page order, since the list comparison is positional.
    EXPECT_EQ(captions,
              (QStringList{"Строки", "Параметры строк", "Центр", "Форма", "Создание и редактирование"}));

    const struct {
        const char* name;
        const char* hint;
    } buttons[] = {
        {"SpeedButton41", "Создать новую печать"},
        {"SpeedButton39", "Открыть параметры печати"},
        {"SpeedButton36", "Сохранить параметры печати"},
        {"SpeedButton37", "Сохранить рисунок печати"},
        {"SpeedButton38", "Распечатать"},
        {"SpeedButton35", "Предварительный просмотр"},
    };
    for (const auto& b : buttons) {
        QToolButton* found = button(b.name);
        ASSERT_NE(found, nullptr) << b.name;
        EXPECT_EQ(found->toolTip(), QString::fromUtf8(b.hint));
        // Every listed toolbar button has a fixed 25×25 size.
        EXPECT_EQ(found->size(), QSize(25, 25));
    }
    // Menu actions are found by object name only; their texts are not checked here.
    const QStringList items{"N5", "N1", "N3", "N2", "N6", "N4"};
    for (const QString& item : items)
        EXPECT_NE(form1->findChild<QAction*>(item), nullptr) << item.toStdString();

    auto* vers = form1->findChild<QLabel*>(QStringLiteral("vers"));
    ASSERT_NE(vers, nullptr);
    EXPECT_EQ(vers->text(), QStringLiteral("0.81"));
    // The label carries a version text but is not shown.
    EXPECT_FALSE(vers->isVisible());
    EXPECT_EQ(form1->width(), 504);
}

TEST_F(Designer, StartUpRequestsARefreshAndChangingPageClearsTheStatusBar)
{
    // Timer1 is already running right after construction, so the first refresh is pending without
    // any user action.
    EXPECT_TRUE(form1->refreshCycle().timer1().isActive());
    form1->setStatusText(QStringLiteral("Координаты"));
    // Switching to page index 3 must clear the status text set just before.
    form1->findChild<QTabWidget*>(QStringLiteral("TabbedNotebook1"))->setCurrentIndex(3);
    EXPECT_EQ(form1->statusText(), QString());
}

TEST_F(Designer, PreviewButtonRefusesAnOutlineThatIsNotSet)
{
    // A polyline that is not placed and has no points is the unset outline that the preview
    // refuses.
    form1->document().OutlineKind = Polyline;
    form1->document().OutlinePlaced = false;
    form1->document().OutlinePointCount = 0;
    QTest::mouseClick(button("SpeedButton35"), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"Установите форму!"});
    // The refused click leaves the button up, the preview window hidden and PreviewShown false.
    EXPECT_FALSE(button("SpeedButton35")->isChecked());
    EXPECT_FALSE(form2->isVisible());
    EXPECT_FALSE(form1->document().PreviewShown);
}

TEST_F(Designer, PreviewWindowOpensBesideTheMainWindowAndRendersAtOnce)
{
    // The picture is blackened first, so the white pixel checked below proves that the click
    // rendered at once.
    form2->picture().fill(Qt::black);
    QTest::mouseClick(button("SpeedButton35"), Qt::LeftButton);
    ASSERT_TRUE(form2->isVisible());
    EXPECT_TRUE(form1->document().PreviewShown);
    EXPECT_EQ(form2->windowTitle(), QStringLiteral("Просмотр"));
    // The preview's x is one past the right edge of the main window's frame, directly beside it.
    EXPECT_EQ(form2->pos().x(), form1->frameGeometry().right() + 1);
    EXPECT_EQ(form2->picture().size(), form2->size());
    EXPECT_EQ(form2->picture().pixel(0, 0), qRgb(255, 255, 255));

    // Resizing keeps the picture the size of the window.
    form2->resize(220, 180);
    EXPECT_EQ(form2->picture().size(), QSize(220, 180));

    // Closing it with its close box puts the button up; the switch stays on,
    // and a later refresh draws nothing into the hidden window.
    form2->close();
    EXPECT_FALSE(button("SpeedButton35")->isChecked());
    EXPECT_TRUE(form1->document().PreviewShown);
    // The picture is blackened again, so a black pixel after the render shows that nothing was
    // drawn.
    form2->picture().fill(Qt::black);
    form1->Timer2Render();
    EXPECT_EQ(form2->picture().pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(Designer, AboutWindowShowsTheVersionOverTheMainWindow)
{
    form1->onAboutClicked();
    EXPECT_TRUE(form3->isVisible());
    EXPECT_EQ(form3->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form3->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Tesmo 0.81"));
    // The about window opens at the top-left corner of the main window's frame.
    EXPECT_EQ(form3->pos(), form1->frameGeometry().topLeft());
}

TEST_F(Designer, TemporaryFilesLiveInAPrivateDirectoryRemovedOnClose)
{
    // TempDir is read only after makeTempDir succeeds.
    ASSERT_TRUE(form1->makeTempDir());
    const QString tempDir = form1->document().TempDir;
    ASSERT_FALSE(tempDir.isEmpty());
    EXPECT_TRUE(QDir(tempDir).exists());
    // The mask keeps only group read, others read and others write; an empty result means that
    // none of them is granted.
    EXPECT_EQ(QFileInfo(tempDir).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    // An undo count and a matching file inside the directory: closing must remove the directory
    // even when it is not empty, and reset the count to zero.
    form1->document().UndoCount = 2;
    // The file name is appended without a separator, so TempDir is expected to end with one.
    QFile undo(tempDir + QStringLiteral("tesmoundo2.bmp"));
    ASSERT_TRUE(undo.open(QIODevice::WriteOnly));
    undo.close();
    form1->close();
    EXPECT_FALSE(QDir(tempDir).exists());
    EXPECT_EQ(form1->document().UndoCount, 0);
}

TEST(TwoDesigners, DoNotShareTheirTemporaryDirectory)
{
    // Two windows on the stack, outside the fixture; each makes its own directory, and the two
    // paths must differ.
    TForm1 first;
    TForm1 second;
    ASSERT_TRUE(first.makeTempDir());
    ASSERT_TRUE(second.makeTempDir());
    EXPECT_NE(first.document().TempDir, second.document().TempDir);
}

TEST_F(Designer, TheFrameSideOptionsAreHiddenAtStartUpOnTheCircle)
{
    // "Равномерность" and "На каждую сторону" mean nothing on the round
    // start-up outline, as after any later choice of a round kind.
    for (const char* name : {"CheckBox2", "CheckBox7"}) {
        // Each box must exist and already be hidden right after construction.
        const QCheckBox* box = form1->findChild<QCheckBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_TRUE(box->isHidden()) << name;
    }
}

// The boxes themselves, not the tests' sink: the plain message and the
// error box are captioned with the application's title.
TEST(MessageBoxes, AreCaptionedWithTheApplicationsTitle)
{
    // An empty sink lets the real boxes show; the earlier sink is put back after the loop.
    const MessageSink previousSink = setMessageSink({});
    QStringList captions;
    // Both functions take the same argument, so one loop drives each of them through the same
    // steps.
    for (void (*show)(const QString&) : {&showMessage, &showErrorBox}) {
        // The zero-delay timer fires inside the box's modal event loop, reads its caption and
        // accepts it; without it, show() would block.
        QTimer::singleShot(0, [&captions] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                captions << box->windowTitle();
                box->accept();
            }
        });
        show(QStringLiteral("Установите форму!"));
    }
    setMessageSink(previousSink);
    // One caption per box; if a box never appeared, the list would be shorter than two.
    EXPECT_EQ(captions, QStringList(2, QStringLiteral("Tesmo 0.81")));
}

TEST(PreviewWindow, OpensAtTheSizeTheUserLastGaveIt)
{
    {
        TForm2 first;
        EXPECT_EQ(first.size(), QSize(140, 140)); // the first run
        // The first window is resized and then destroyed at the end of this block.
        first.resize(320, 260);
    }
    // A window built afterwards opens at the size left by the first, so the size outlives the
    // window that was given it.
    const TForm2 next;
    EXPECT_EQ(next.size(), QSize(320, 260));
}
