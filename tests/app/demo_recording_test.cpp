/*
 * Tests recording with the "rec" argument. Key events are sent to the editors or the window, and
 * ticks are called by hand. The test reads the demo file back after each step and compares it with
 * the same records that playback reads. Typed characters are written as soon as they arrive. The
 * cursor, a held Esc and a held F1 are sampled once per tick, and F2 ends the recording.
 */
#include "demo_fixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace tesmo;

namespace {

class Recording : public DemoTest {
protected:
    // Set up per test, after the fixture's constructor, so that every recording test starts with
    // Timer3 running.
    void SetUp() override
    {
        // The cursor where the recorder starts, so that no tick records a move unasked.
        QCursor::setPos(QPoint(0, 0));
        demo().FormShow(QStringLiteral("rec"));
        ASSERT_TRUE(state().DemoRecording);
        ASSERT_TRUE(demo().timer3Active());
    }

    void typeInto(const char* editorName, const QString& characters)
    {
        // Each character goes in as a click that carries only its text under Key_unknown, so the
        // recorder works from the text and not from a key code.
        for (const QChar ch : characters)
            QTest::sendKeyEvent(QTest::Click, editor(editorName), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
};

} // namespace

TEST_F(Recording, TypedCharactersRecordTheirEditorAndCodePageByte)
{
    // Each character is written at once as two bytes: the editor's code 2, then the character's
    // byte.
    QTest::keyClicks(editor("Editor2"), QStringLiteral("Abc"));
    EXPECT_EQ(demoFileContent(), bytes({2, 0x41, 2, 0x62, 2, 0x63}));
    EXPECT_EQ(text("Editor2"), QStringLiteral("Abc"));

    // Backspace and tab are typed but not recorded; Cyrillic becomes its code page byte.
    QTest::keyClick(editor("Editor2"), Qt::Key_Backspace);
    QTest::keyClick(editor("Editor1"), Qt::Key_Tab);
    typeInto("editorc", QStringLiteral("Жя"));
    typeInto("Editor1", QStringLiteral("Z"));
    EXPECT_EQ(demoFileContent(), bytes({2, 0x41, 2, 0x62, 2, 0x63, 3, 0xC6, 3, 0xFF, 1, 0x5A}));
    EXPECT_EQ(text("Editor2"), QStringLiteral("Ab"));
    EXPECT_EQ(text("editorc"), QStringLiteral("Жя"));
}

TEST_F(Recording, CursorIsRecordedOnlyWhenItMoved)
{
    // Moving the window here checks that the ticks pull it back to the screen's corner.
    form->move(120, 90);
    QCursor::setPos(QPoint(40, 50));
    // The first of the three ticks records the move from 0,0 to 40,50; the other two see no change
    // and write nothing.
    ticks(3);
    EXPECT_EQ(state().DemoCursorPos, QPoint(40, 50));
    EXPECT_EQ(state().DemoPrevCursorPos, QPoint(40, 50));
    QCursor::setPos(QPoint(41, 50));
    ticks(2);
    // Two moves give two cursor records, one per change, even though five ticks ran.
    EXPECT_EQ(demoFileContent(), cursorBytes(QPoint(40, 50)) + cursorBytes(QPoint(41, 50)));
    // Each tick holds the window at the screen's top-left corner.
    EXPECT_EQ(form->frameGeometry().topLeft(), QGuiApplication::primaryScreen()->geometry().topLeft());
}

TEST_F(Recording, HeldEscClicksAndRecordsOnEveryTick)
{
    // The cursor is still at 0,0, where recording began, so this tick writes no cursor record.
    tick(); // the window into its corner
    auto* previewButton = form->findChild<QToolButton*>(QStringLiteral("SpeedButton35"));
    const QPoint onButton = previewButton->mapToGlobal(previewButton->rect().center());
    QSignalSpy clicks(previewButton, &QToolButton::clicked);
    QCursor::setPos(onButton);

    QTest::keyPress(form.get(), Qt::Key_Escape);
    // The first held tick records the move onto the button and then a click, and each later held
    // tick clicks again. Three ticks give three clicks, and the odd count leaves the toggle button
    // checked.
    ticks(3);
    QTest::keyRelease(form.get(), Qt::Key_Escape);
    // After the release, a tick records no click.
    tick();
    deliverPostedEvents();

    EXPECT_EQ(demoFileContent(), cursorBytes(onButton) + bytes({4, 4, 4}));
    EXPECT_EQ(clicks.count(), 3);
    EXPECT_TRUE(previewButton->isChecked());
}

TEST_F(Recording, AutoRepeatedEscStaysDownUntilItsRealRelease)
{
    QTest::keyPress(form.get(), Qt::Key_Escape);
    // The final true marks the release as auto-repeated, which the recorder ignores, so Esc still
    // counts as down at the tick.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(form.get(), &repeatRelease);
    tick();
    EXPECT_EQ(demoFileContent(), bytes({4}));
}

TEST_F(Recording, F1RecordsAPauseAndF2EndsTheRecording)
{
    // Pressed and released before the tick, so the tick sees no F1 and records nothing.
    QTest::keyClick(form.get(), Qt::Key_F1, Qt::NoModifier);
    tick(); // released: no longer the last key
    QTest::keyPress(form.get(), Qt::Key_F1);
    tick();
    // F2 down at a tick stops the recording and Timer3. F1 down at the earlier tick left the
    // single pause code.
    QTest::keyPress(form.get(), Qt::Key_F2);
    tick();
    EXPECT_FALSE(demo().timer3Active());
    EXPECT_FALSE(state().DemoRecording);

    // Typing after the end records nothing and reports nothing.
    QTest::keyClicks(editor("Editor1"), QStringLiteral("x"));
    EXPECT_EQ(demoFileContent(), bytes({5}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

using RecordingRefused = DemoTest;

TEST_F(RecordingRefused, UnwritableDirectorySaysSoAndDoesNotStart)
{
    // A directory where nobody, not even the superuser, may create a file.
    QDir::setCurrent(QStringLiteral("/proc"));
    // Creating the file fails, and recording stays off with no timer running.
    demo().FormShow(QStringLiteral("rec"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Не удалось создать файл демонстрации")))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("Запись демонстрации не начата.")));
    EXPECT_FALSE(state().DemoRecording);
    EXPECT_FALSE(demo().timer3Active());
}
