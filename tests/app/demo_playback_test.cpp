/*
 * Tests demo playback by writing a demo file into the fixture's directory, starting it with the
 * "demo" argument and calling the tick by hand. After each tick the test checks which record took
 * effect. Each record is one code byte, with a payload for some codes. Codes 1, 2 and 3 type one
 * byte into Editor1, Editor2 or editorc, 4 clicks where the cursor stands and 5 pauses until
 * Timer4 fires. Reading the last record closes the file and stops Timer3. Broken files run as a
 * parameterized suite, which checks that there is exactly one report and that the designer still
 * takes typing afterwards.
 */
#include "demo_fixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

using namespace tesmo;

namespace {

using Playback = DemoTest;

} // namespace

TEST_F(Playback, TypedCharactersLandInTheirEditorsOnePerTick)
{
    // Editor1 "A", a line break, "Б"; Editor2 "Й"; editorc "я".
    startPlayback(bytes({1, 0x41, 2, 0xC9, 3, 0xFF, 1, 13, 1, 0xC1}));
    // One tick reads one record, so only Editor1's "A" has arrived and Editor2's record is still
    // unread.
    tick();
    EXPECT_EQ(text("Editor1"), QStringLiteral("A"));
    EXPECT_EQ(text("Editor2"), QString());
    // The four remaining records take four more ticks: five records for five ticks in all.
    ticks(4);
    EXPECT_EQ(text("Editor1"), QStringLiteral("A\nБ"));
    EXPECT_EQ(text("Editor2"), QStringLiteral("Й"));
    EXPECT_EQ(text("editorc"), QStringLiteral("я"));
    // The last record read: the file is closed and the ticks stop.
    EXPECT_FALSE(demo().timer3Active());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(Playback, TypedCharactersRunTheEditorsChangeHandlers)
{
    // With AngleQuotes on, each character typed by playback goes through Editor2's change handler
    // like a keystroke, which is what turns the straight quotes into « and ».
    form->document().AngleQuotes = true;
    startPlayback(bytes({2, '"', 2, 'a', 2, '"'}));
    ticks(3);
    EXPECT_EQ(text("Editor2"), QStringLiteral("«a»"));
}

TEST_F(Playback, CursorMovesAndAClickThereReachesTheButton)
{
    // Moving the window to the screen's top-left keeps the button's global centre on the screen,
    // so the cursor record is not clamped away from it.
    form->move(QGuiApplication::primaryScreen()->geometry().topLeft());
    auto* previewButton = form->findChild<QToolButton*>(QStringLiteral("SpeedButton35"));
    const QPoint onButton = previewButton->mapToGlobal(previewButton->rect().center());
    // Starting at 0,0 makes the recorded point a real move.
    QCursor::setPos(QPoint(0, 0));
    startPlayback(cursorBytes(onButton) + bytes({4}));

    tick();
    EXPECT_EQ(QCursor::pos(), onButton);
    EXPECT_EQ(state().DemoCursorPos, onButton);
    // The second tick reads the click record. The click is posted, so the button sees it only once
    // posted events are delivered.
    tick();
    deliverPostedEvents();
    EXPECT_TRUE(previewButton->isChecked());
    EXPECT_TRUE(form->previewWindow()->isVisible());
    EXPECT_FALSE(demo().timer3Active());
}

TEST_F(Playback, AClickInAnEditorGivesItTheFocusForTyping)
{
    form->move(QGuiApplication::primaryScreen()->geometry().topLeft());
    RichTextEditorWidget* lower = editor("Editor2");
    // A point inside Editor2's viewport, 20 and 10 pixels from its corner.
    const QPoint inEditor = lower->viewport()->mapToGlobal(QPoint(20, 10));
    startPlayback(cursorBytes(inEditor) + bytes({4}));
    ticks(2);
    deliverPostedEvents();
    EXPECT_EQ(form->focusWidget(), lower);
    // The playback is over: the event loop may run to let the activation arrive.
    ASSERT_FALSE(demo().timer3Active());
    // hasFocus also needs the window to be active, which focusWidget above does not, so it is
    // checked only after the activation has arrived.
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(lower->hasFocus());
}

TEST_F(Playback, AMoveOffEveryScreenIsClampedToTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // x lies 50 pixels left of the screen and y far below it. Each coordinate is clamped on its
    // own, x to the left edge and y to the bottom edge.
    startPlayback(cursorBytes(QPoint(screen.left() - 50, 99999)));
    tick();
    EXPECT_EQ(state().DemoCursorPos, QPoint(screen.left(), screen.bottom()));
    EXPECT_EQ(QCursor::pos(), QPoint(screen.left(), screen.bottom()));
}

TEST_F(Playback, APauseWaitsForTimer4WithTheCursorHeld)
{
    // Tick 1 moves the cursor to 30,40 and tick 2 reads the pause. The character record behind the
    // pause stays unread while the wait lasts.
    startPlayback(cursorBytes(QPoint(30, 40)) + bytes({5, 1, 'x'}));
    ticks(2);
    EXPECT_TRUE(state().DemoWaiting);
    EXPECT_TRUE(demo().timer4Active());

    // While the pause lasts, each tick puts the cursor back to the recorded point and reads no
    // record.
    QCursor::setPos(QPoint(200, 150));
    ticks(3);
    EXPECT_EQ(QCursor::pos(), QPoint(30, 40));
    EXPECT_EQ(text("Editor1"), QString());

    // Firing Timer4 by hand ends the wait and stops Timer4. The next tick resumes reading with the
    // held-back character.
    demo().Timer4Timer();
    EXPECT_FALSE(state().DemoWaiting);
    EXPECT_FALSE(demo().timer4Active());
    tick();
    EXPECT_EQ(text("Editor1"), QStringLiteral("x"));
}

TEST_F(Playback, CodesAboveFiveAreSkippedAlone)
{
    // Tick 1 consumes the lone 7 and types nothing, and the file stays open. The next three ticks
    // read 1 'a', the lone 0xFF and 1 'b'.
    startPlayback(bytes({7, 1, 'a', 0xFF, 1, 'b'}));
    tick();
    EXPECT_EQ(text("Editor1"), QString());
    EXPECT_TRUE(demo().timer3Active());
    ticks(3);
    EXPECT_EQ(text("Editor1"), QStringLiteral("ab"));
    EXPECT_FALSE(demo().timer3Active());
}

TEST_F(Playback, ReleasedEscEndsItAfterTheCurrentRecord)
{
    startPlayback(bytes({1, 'a', 1, 'b', 5, 1, 'c'}));
    tick();
    // The release lands between ticks and only sets the request. The next tick still reads 1 'b',
    // then ends playback before the pause and the 'c'.
    QTest::keyRelease(editor("Editor1"), Qt::Key_Escape);
    EXPECT_TRUE(state().DemoStopRequested);
    tick();
    EXPECT_EQ(text("Editor1"), QStringLiteral("ab"));
    EXPECT_FALSE(demo().timer3Active());
    EXPECT_FALSE(state().DemoWaiting);
}

TEST_F(Playback, WithoutAFileNothingStarts)
{
    // Nothing was written to the fresh directory, so there is no demo file here.
    demo().FormShow(QStringLiteral("demo"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Файл демонстрации «")))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QStringLiteral("не найден")));
    EXPECT_FALSE(demo().timer3Active());
    EXPECT_FALSE(state().DemoPlaying);
}

TEST_F(Playback, OnlyExactlyRecOrDemoStartsAnything)
{
    QFile file(dir.filePath(QStringLiteral("demo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes({1, 'a'}));
    file.close();
    // Case, a trailing space, an empty argument and another word each leave playback and recording
    // off. The file keeps its two bytes, so no recording replaced it.
    for (const char* argument : {"Demo", "REC", "demo ", "", "render"}) {
        demo().FormShow(QString::fromLatin1(argument));
        EXPECT_FALSE(demo().timer3Active()) << argument;
        EXPECT_FALSE(state().DemoPlaying || state().DemoRecording) << argument;
    }
    EXPECT_EQ(demoFileContent(), bytes({1, 'a'}));
    EXPECT_TRUE(messages.isEmpty());
}

namespace {

// One broken file: the suffix for the test name, the file's bytes and a part of the expected
// report.
struct BrokenFile {
    const char* name;
    QByteArray content;
    const char* message;
};

class BrokenPlayback : public DemoTest, public ::testing::WithParamInterface<BrokenFile> { };

} // namespace

TEST_P(BrokenPlayback, ReportsOnceAndStopsWhileTheDesignerGoesOn)
{
    startPlayback(GetParam().content);
    ticks(3);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QString::fromUtf8(GetParam().message)))
        << messages.first().toStdString();
    EXPECT_TRUE(messages.first().endsWith(QStringLiteral("Демонстрация остановлена.")));
    EXPECT_FALSE(demo().timer3Active());
    EXPECT_FALSE(state().DemoPlaying);

    // After the stop, the editor still takes typing.
    QTest::keyClicks(editor("Editor1"), QStringLiteral("ok"));
    EXPECT_TRUE(text("Editor1").endsWith(QStringLiteral("ok")));
}

// Empty has no record, CursorCutShort ends inside its first record, and CharacterMissing ends
// after a code 3 that has no character.
INSTANTIATE_TEST_SUITE_P(
    Demo, BrokenPlayback,
    ::testing::Values(BrokenFile{"Empty", QByteArray(), "пуст"},
                      BrokenFile{"CursorCutShort", bytes({0, 1, 2}), "обрывается посреди записи"},
                      BrokenFile{"CharacterMissing", bytes({1, 'a', 3}), "обрывается посреди записи"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return std::string(info.param.name); });
