// The file dialogs open in the folder where files of their kind were last
// chosen, remembered between runs in the user's settings.

#include "qstring_printer.h"
#include "ui/dialogs.h"
#include "ui/user_settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tesmo;

namespace {

const QString DesignFilter = QStringLiteral("Параметры (*.t80)");
const QString PictureFilter = QStringLiteral("Bitmaps (*.bmp);;PNG (*.png)");

} // namespace

TEST(LastFolders, ADialogOpensWhereFilesOfItsKindWereLastChosen)
{
    QTemporaryDir designs;
    const QString design = designs.filePath(QStringLiteral("печать.t80"));
    QFile(design).open(QIODevice::WriteOnly);
    EXPECT_TRUE(lastFolder(fileKindOf(DesignFilter)).isEmpty());

    QTimer::singleShot(0, [&design] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(design);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept checks the choice
    });
    EXPECT_EQ(askOpenFile(nullptr, DesignFilter, QStringLiteral("t80")), design);
    EXPECT_EQ(lastFolder(fileKindOf(DesignFilter)), designs.path());

    QTemporaryDir pictures;
    rememberFolderOf(fileKindOf(PictureFilter), pictures.filePath(QStringLiteral("герб.bmp")));

    // Saving a design opens there too; a cancelled dialog changes nothing.
    const struct {
        const char* dialog;
        QString filter;
        bool save;
        QString expectedFolder;
    } cases[] = {
        {"save a design", DesignFilter, true, designs.path()},
        {"open a design again", DesignFilter, false, designs.path()},
        {"open a picture", PictureFilter, false, pictures.path()}, // a kind of its own
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        QString folder;
        QTimer::singleShot(0, [&folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        const QString chosen = c.save ? askSaveFile(nullptr, c.filter, QStringLiteral("t80"))
                                      : askOpenFile(nullptr, c.filter);
        EXPECT_TRUE(chosen.isEmpty());
        EXPECT_EQ(folder, c.expectedFolder);
    }
    EXPECT_EQ(lastFolder(fileKindOf(DesignFilter)), designs.path());
}
