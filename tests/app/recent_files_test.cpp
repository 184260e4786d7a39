/*
 * Tests the designer's list of recent design files through its main window: its menu, its actions
 * and drops onto the window. The fixture empties the stored list before the designer starts. It
 * also answers the save dialog with `chosen`, so `saveAs` can write a design to a temporary folder
 * and put it on the list. The tests read the menu back by item text and check four things: the
 * limit and order of the list, a missing file being dropped with a message, a dropped design
 * opening after the save question, and the shortcuts of the file commands.
 */
#include "app/recent_files.h"
#include "designer_fixture.h"
#include "files/parameter_file.h"
#include "named_control.h"
#include "qstring_printer.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

using namespace tesmo;

namespace {

// The designer with an empty list of recent files and the save dialog
// answered by `chosen`.
class RecentDesigns : public Designer {
protected:
    void SetUp() override
    {
        // The list is emptied before Designer::SetUp so the menu starts empty. It is kept outside
        // the designer, so entries from earlier tests would otherwise show.
        for (const QString& path : recentFiles())
            forgetRecentFile(path);
        Designer::SetUp();
        // The previous responder is kept so that TearDown can restore it.
        previousResponder = setDialogResponder({.saveFile = [this](const QString&) { return chosen; }});
    }
    void TearDown() override
    {
        setDialogResponder(previousResponder);
        Designer::TearDown();
    }

    QString saveAs(const QString& name, const QString& upperText)
    {
        form1->document().UpperText->setPlainText(upperText);
        // `chosen` is set before the trigger because the save dialog answers with it.
        chosen = dir.filePath(name);
        control<QAction>(form1, "N1")->trigger();
        return chosen;
    }
    QStringList menuItems()
    {
        QStringList items;
        // Items show only the file name, not the full path, as the expected lists show.
        for (const QAction* item : control<QMenu>(form1, "recentFilesMenu")->actions())
            items << item->text();
        return items;
    }
    QAction* menuItem(const QString& text)
    {
        for (QAction* item : control<QMenu>(form1, "recentFilesMenu")->actions())
            if (item->text() == text)
                return item;
        return nullptr;
    }

    QTemporaryDir dir;
    QString chosen;
    DialogResponder previousResponder;
};

} // namespace

TEST_F(RecentDesigns, TheMenuListsTheLastEightDesignsNewestFirst)
{
    EXPECT_FALSE(control<QMenu>(form1, "recentFilesMenu")->isEnabled());
    for (int i = 1; i <= 9; ++i)
        saveAs(QStringLiteral("seal%1.t80").arg(i), QString::number(i));
    // Nine saves push seal1 out, since the list holds eight. Saving seal5 again moves it to the
    // front without a second entry: seal5, then seal9 down to seal6, then seal4 down to seal2.
    saveAs(QStringLiteral("seal5.t80"), QStringLiteral("5 again"));
    EXPECT_EQ(menuItems(), QStringList({"seal5.t80", "seal9.t80", "seal8.t80", "seal7.t80", "seal6.t80",
                                        "seal4.t80", "seal3.t80", "seal2.t80"}));

    // Chosen, it opens.
    menuItem(QStringLiteral("seal3.t80"))->trigger();
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("3"));
    // Opening from the menu also moves that file to the front.
    EXPECT_EQ(menuItems().value(0), QStringLiteral("seal3.t80"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(RecentDesigns, AMissingFileIsRemovedWithAMessage)
{
    const QString kept = saveAs(QStringLiteral("kept.t80"), QStringLiteral("kept"));
    const QString gone = saveAs(QStringLiteral("gone.t80"), QStringLiteral("gone"));
    ASSERT_TRUE(QFile::remove(gone));
    menuItem(QStringLiteral("gone.t80"))->trigger();
    EXPECT_EQ(messages,
              QStringList{QStringLiteral("Файл %1 не найден и убран из списка последних файлов.").arg(gone)});
    EXPECT_EQ(menuItems(), QStringList{"kept.t80"});
    EXPECT_EQ(recentFiles(), QStringList{kept});
    // The text is still the one from the last save, because the missing file opened nothing.
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("gone"));
}

TEST_F(RecentDesigns, ADroppedDesignFileOpensAfterTheQuestion)
{
    const QString path = saveAs(QStringLiteral("dropped.t80"), QStringLiteral("dropped"));
    form1->document().UpperText->setPlainText(QStringLiteral("changed"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The window is entered, then dropped on.
    auto drop = [&] {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1.get(), &enter);
        // The drop is sent only if the enter event was accepted, as a window gets drops only then.
        if (!enter.isAccepted())
            return;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1.get(), &dropped);
    };

    // `saveChoice` answers the question about unsaved changes. With Cancel, the changed text
    // stays.
    saveChoice = SaveChoice::Cancel;
    drop();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Сохранить изменения в «dropped.t80»?")});
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("changed"));

    saveChoice = SaveChoice::Discard;
    drop();
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("dropped"));

    data.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("picture.bmp")))});
    form1->document().UpperText->setPlainText(QStringLiteral("kept"));
    drop(); // not a design file: nothing happens
    EXPECT_EQ(form1->document().UpperText->toPlainText(), QStringLiteral("kept"));
    // Only the two drops of the design asked a question; the .bmp drop asked none.
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(RecentDesigns, TheFileCommandsHaveTheUsualShortcuts)
{
    const struct {
        const char* action;
        const char* shortcut;
    } cases[] = {
        {"N5", "Ctrl+N"},
        {"N3", "Ctrl+O"},
        {"printAction", "Ctrl+P"},
        {"saveDesignAction", "Ctrl+S"},
        {"saveDesignAsAction", "Ctrl+Shift+S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(control<QAction>(form1, c.action)->shortcut(),
                  QKeySequence(QString::fromLatin1(c.shortcut)))
            << c.action;
}
