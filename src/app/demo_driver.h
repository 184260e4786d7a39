#pragma once

#include "demo/demo_file.h"
#include "demo/demo_tick.h"

#include <QObject>
#include <QTimer>

#include <array>

class QKeyEvent;
class QWidget;

namespace tesmo {

// Records a demonstration into the file "demo" of the current directory, or
// plays one back, on Timer3's ticks: the cursor, clicks at the cursor,
// characters typed into the three text editors and pauses. It holds the
// main window at the screen's top-left corner meanwhile, so that recorded
// positions meet the same controls on playback.
class DemoDriver : public QObject {
    Q_OBJECT
public:
    // `editors`: upperEditor_, lowerEditor_ and centreEditor_, numbered 1 to 3 as in the file.
    DemoDriver(QWidget& mainWindow, std::array<QWidget*, 3> editors, QObject* parent = nullptr);
    ~DemoDriver() override;

    // Exactly "rec" starts recording, exactly "demo" playback.
    void FormShow(const QString& firstArgument);
    // A released Esc asks playback to end after the current record.
    void FormKeyUp(int key);

    const DemoState& state() const { return state_; }
    bool timer3Active() const { return timer3_.isActive(); }
    bool timer4Active() const { return timer4_.isActive(); }

public slots:
    void Timer3Timer();
    void Timer4Timer();

protected:
    // Sees every key event of the application: the last key for the
    // recorder, the editors' key presses, released keys of the main window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recordTick();
    void playTick();
    // Editor1KeyPress, Editor2KeyPress, editorcKeyPress.
    void editorKeyPress(int editor, const QKeyEvent& event);
    bool append(const DemoRecord& record);
    // Ends recording or playback after a failed operation on the file.
    void stopOnError(const QString& message);
    void finish();

    void moveWindowToCorner();
    // Posts a press and a release of the left button at `position`
    // (recorded with the window in the corner) to the window there.
    void clickAt(QPoint position);
    void typeInto(int editor, const QString& text);

    QWidget& mainWindow_;
    std::array<QWidget*, 3> editors_;
    DemoState state_;
    DemoFile file_;
    DemoKey lastKey_ = DemoKey::Other;
    QTimer timer3_;
    QTimer timer4_;
};

} // namespace tesmo
