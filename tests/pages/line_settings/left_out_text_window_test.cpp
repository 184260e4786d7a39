/*
 * Drives the main window through its real controls to check that a note about the upper text
 * having more than 50 lines shows in the status bar only while the text is that long. Message
 * boxes go to a list that must stay empty.
 */
#include "app/main_window.h"
#include "app/preview_window.h"
#include "qstring_printer.h"
#include "ui/message_boxes.h"
#include "ui/rich_text_editor_widget.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tesmo {
namespace {

TEST(LeftOutTextWindow, TheStatusBarTellsWhileTheUpperTextHasMoreThan50Lines)
{
    // Every message text raised while the window lives is collected here instead of being shown.
    QStringList messages;
    const MessageSink previousSink
        = setMessageSink([&](MessageKind, const QString& text) { messages << text; });
    {
        // The inner scope destroys the window before the previous sink is restored, so any message
        // raised while it closes is still caught.
        TForm1 form1;
        auto* form2 = new TForm2(&form1);
        form1.attachWindows(form2, new TForm3(QStringLiteral("0.81"), &form1));
        form1.show();
        auto* editor = form1.findChild<RichTextEditorWidget*>(QStringLiteral("Editor1"));
        ASSERT_NE(editor, nullptr);

        editor->setFocus();
        // Types one "x" per line with a Return between them but none after the last, so the text
        // ends with exactly 51 lines and no empty line.
        for (int line = 1; line <= 51; ++line) {
            QTest::keyClicks(editor, QStringLiteral("x"));
            if (line < 51)
                QTest::keyClick(editor, Qt::Key_Return);
        }
        QTest::mouseClick(form1.findChild<QToolButton*>(QStringLiteral("SpeedButton35")), Qt::LeftButton);
        EXPECT_TRUE(form1.statusText().contains(QStringLiteral("50"))) << form1.statusText().toStdString();

        // Removing the 51st line clears the note at the next render (what
        // remains is the note of the lines that find no room in the outline).
        QTest::keyClick(editor, Qt::Key_Backspace);
        // The first Backspace removes the last "x" and the second removes the line break, leaving
        // 50 lines.
        QTest::keyClick(editor, Qt::Key_Backspace);
        // Calls the render directly rather than waiting for the timer, so the status text is
        // already updated when it is checked.
        form1.Timer2Render();
        EXPECT_FALSE(form1.statusText().contains(QStringLiteral("50"))) << form1.statusText().toStdString();
    }
    setMessageSink(previousSink);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace tesmo
