/*
 * Advances demonstration recording and playback by one timer step each, keeping the shared cursor
 * and mode flags in DemoState. Recording turns the current cursor and the last key into records.
 * Playback turns one record into an action for the caller, and ends when the file runs out or a
 * stop was requested.
 */
#include "demo_tick.h"

#include <qnamespace.h>

#include <algorithm>

namespace tesmo {

namespace {

// A position off every screen is brought onto the first one, where the
// designer's window stands.
QPoint clampToScreens(QPoint position, const QList<QRect>& screens)
{
    // A position on any screen, or no screen list at all, is kept as is. Off every screen, it is
    // clamped to the first screen: with a first screen of 1920x1080 at (0, 0), (2500, -10) becomes
    // (1919, 0).
    if (screens.isEmpty()
        || std::any_of(screens.begin(), screens.end(), [&](const QRect& r) { return r.contains(position); }))
        return position;
    const QRect& screen = screens.first();
    return QPoint(std::clamp(position.x(), screen.left(), screen.right()),
                  std::clamp(position.y(), screen.top(), screen.bottom()));
}

} // namespace

DemoKey demoKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Escape:
        return DemoKey::Esc;
    case Qt::Key_F1:
        return DemoKey::F1;
    case Qt::Key_F2:
        return DemoKey::F2;
    default:
        return DemoKey::Other;
    }
}

RecordingStep recordingTick(DemoState& state, QPoint cursor, DemoKey lastKey)
{
    RecordingStep step;
    // Previous and current positions shift on every tick, so a move is recorded once, on the tick
    // it is seen.
    state.DemoPrevCursorPos = state.DemoCursorPos;
    state.DemoCursorPos = cursor;
    if (state.DemoCursorPos != state.DemoPrevCursorPos)
        step.records.push_back(cursorMovedRecord(state.DemoCursorPos));

    switch (lastKey) {
    case DemoKey::Esc:
        step.click = true;
        step.records.push_back(DemoRecord{DemoLeftClick, QPoint(), 0});
        break;
    case DemoKey::F1:
        step.records.push_back(DemoRecord{DemoPause, QPoint(), 0});
        break;
    case DemoKey::F2:
        // Off as well, so that later key presses in the editors record nothing.
        state.DemoRecording = false;
        step.finished = true;
        break;
    case DemoKey::Other:
        break;
    }
    return step;
}

PlaybackStep playbackTick(DemoState& state, const DemoRecord& record, bool fileAtEnd,
                          const QList<QRect>& screens)
{
    PlaybackStep step;
    switch (record.code) {
    case DemoCursorMoved:
        state.DemoCursorPos = clampToScreens(record.position, screens);
        step.action = PlaybackStep::MoveCursor;
        break;
    case DemoTypedEditor1:
    case DemoTypedEditor2:
    case DemoTypedEditorc:
        step.action = PlaybackStep::Type;
        step.editor = record.code;
        step.text = typedText(record);
        break;
    case DemoLeftClick:
        step.action = PlaybackStep::Click;
        break;
    case DemoPause:
        state.DemoWaiting = true;
        step.action = PlaybackStep::Pause;
        break;
    // An unknown code leaves the step's default action.
    default:
        break;
    }
    // The record's own action is still returned on the finishing tick, so the last record is
    // played.
    if (fileAtEnd || state.DemoStopRequested) {
        state.DemoPlaying = false;
        step.finished = true;
    }
    return step;
}

} // namespace tesmo
