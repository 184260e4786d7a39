#pragma once

#include "demo_record.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace tesmo {

// The recorder's and player's state; everything false or zero at start.
struct DemoState {
    bool DemoRecording = false;
    bool DemoPlaying = false;
    bool DemoWaiting = false;       // playback waits for Timer4
    bool DemoStopRequested = false; // Esc was released; never cleared during the run
    QPoint DemoCursorPos;           // screen position of the last tick (recording) or played move
    QPoint DemoPrevCursorPos;       // screen position of the tick before (recording)
};

// The keys a recording tick looks for: the key the keyboard last reported,
// seen on every tick until the next key event.
enum class DemoKey { Other, Esc, F1, F2 };

// The demonstration key of a Qt key code.
DemoKey demoKeyOf(int qtKey);

// What one recording tick does.
struct RecordingStep {
    std::vector<DemoRecord> records; // to append, in this order
    bool click = false;              // press and release the left button at DemoCursorPos
    bool finished = false;           // F2: recording is over
};

// A recording tick with the cursor at `cursor` and `lastKey` last reported:
// a cursor record when the cursor moved since the last tick, then Esc a
// click, F1 a pause, F2 the end.
RecordingStep recordingTick(DemoState& state, QPoint cursor, DemoKey lastKey);

// What one playback tick does with the record it read.
struct PlaybackStep {
    enum Action { Nothing, MoveCursor, Click, Type, Pause };
    Action action = Nothing;
    int editor = 0;        // Type: 1 Editor1, 2 Editor2, 3 editorc
    QString text;          // Type: the character
    bool finished = false; // the file is at its end or Esc was released
};

// A playback tick that read `record`: moves go to DemoCursorPos (clamped to
// the first of `screens` when they lie off every screen), a pause starts
// waiting, codes above 5 do nothing.
PlaybackStep playbackTick(DemoState& state, const DemoRecord& record, bool fileAtEnd,
                          const QList<QRect>& screens);

} // namespace tesmo
