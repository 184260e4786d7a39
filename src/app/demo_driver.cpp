#include "demo_driver.h"

#include "ui/message_boxes.h"

#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tesmo {

namespace {

constexpr int Timer3IntervalMs = 80;
constexpr int Timer4IntervalMs = 2000;

// The corner the main window is held at; recorded positions are relative to it.
QPoint screenCorner()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().topLeft() : QPoint();
}

QList<QRect> screenRects()
{
    QList<QRect> rects; // the primary screen first
    for (const QScreen* screen : QGuiApplication::screens())
        rects << screen->geometry();
    return rects;
}

// Posted to the window rather than to the widget: the window hands it to
// the widget under the point as it does a real click, giving the focus,
// grabbing the mouse and closing popups on the way.
void postLeftButton(QWindow* window, QEvent::Type type, QPoint global)
{
    const QPointF local = window->mapFromGlobal(QPointF(global));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QCoreApplication::postEvent(
        window, new QMouseEvent(type, local, QPointF(global), Qt::LeftButton, held, Qt::NoModifier));
}

} // namespace

DemoDriver::DemoDriver(QWidget& mainWindow, std::array<QWidget*, 3> editors, QObject* parent)
    : QObject(parent)
    , mainWindow_(mainWindow)
    , editors_(editors)
{
    timer3_.setInterval(Timer3IntervalMs);
    connect(&timer3_, &QTimer::timeout, this, &DemoDriver::Timer3Timer);
    // Timer4 runs from the start; its first expiry only switches it off.
    timer4_.setInterval(Timer4IntervalMs);
    connect(&timer4_, &QTimer::timeout, this, &DemoDriver::Timer4Timer);
    timer4_.start();
    QCoreApplication::instance()->installEventFilter(this);
}

DemoDriver::~DemoDriver()
{
    QCoreApplication::instance()->removeEventFilter(this);
    file_.close();
}

void DemoDriver::FormShow(const QString& firstArgument)
{
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(DemoFile::FileName));
    if (firstArgument == QLatin1String("rec")) {
        if (!file_.create(path)) {
            showErrorBox(file_.error() + QStringLiteral("\nЗапись демонстрации не начата."));
            return;
        }
        state_.DemoRecording = true;
        timer3_.start();
    } else if (firstArgument == QLatin1String("demo")) {
        if (!file_.open(path)) {
            showErrorBox(file_.error() + QStringLiteral("\nДемонстрация не начата."));
            return;
        }
        state_.DemoPlaying = true;
        timer3_.start();
    }
}

void DemoDriver::FormKeyUp(int key)
{
    if (key == Qt::Key_Escape)
        state_.DemoStopRequested = true;
}

void DemoDriver::Timer3Timer()
{
    moveWindowToCorner();
    if (state_.DemoWaiting) {
        QCursor::setPos(state_.DemoCursorPos);
        return;
    }
    if (state_.DemoRecording)
        recordTick();
    if (state_.DemoPlaying)
        playTick();
}

void DemoDriver::Timer4Timer()
{
    state_.DemoWaiting = false;
    timer4_.stop();
}

void DemoDriver::recordTick()
{
    const RecordingStep step = recordingTick(state_, QCursor::pos(), lastKey_);
    for (const DemoRecord& record : step.records) {
        if (!append(record))
            return;
    }
    if (step.click)
        clickAt(state_.DemoCursorPos);
    if (step.finished)
        finish();
}

void DemoDriver::playTick()
{
    const std::optional<DemoRecord> record = file_.read();
    if (!record) {
        stopOnError(file_.error());
        return;
    }
    const PlaybackStep step = playbackTick(state_, *record, file_.atEnd(), screenRects());
    switch (step.action) {
    case PlaybackStep::MoveCursor:
        QCursor::setPos(state_.DemoCursorPos);
        break;
    case PlaybackStep::Click:
        clickAt(state_.DemoCursorPos);
        break;
    case PlaybackStep::Type:
        typeInto(step.editor, step.text);
        break;
    case PlaybackStep::Pause:
        // Switching on a timer that is on leaves its interval running.
        if (!timer4_.isActive())
            timer4_.start();
        break;
    case PlaybackStep::Nothing:
        break;
    }
    if (step.finished)
        finish();
}

bool DemoDriver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A held key repeats its press but is released once, as the keyboard reports it.
    if (event->type() == QEvent::KeyRelease && key.isAutoRepeat())
        return false;

    if (event->type() == QEvent::KeyPress) {
        lastKey_ = demoKeyOf(key.key());
        for (size_t i = 0; i < editors_.size(); ++i) {
            if (watched == editors_[i])
                editorKeyPress(int(i) + 1, key);
        }
    } else {
        lastKey_ = DemoKey::Other;
        // The main window sees the keys of its controls first.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == &mainWindow_)
            FormKeyUp(key.key());
    }
    return false;
}

void DemoDriver::editorKeyPress(int editor, const QKeyEvent& event)
{
    if (!state_.DemoRecording)
        return;
    for (const DemoRecord& record : typedRecords(editor, event.text())) {
        if (!append(record))
            return;
    }
}

bool DemoDriver::append(const DemoRecord& record)
{
    if (file_.append(record))
        return true;
    stopOnError(file_.error());
    return false;
}

void DemoDriver::stopOnError(const QString& message)
{
    const bool recording = state_.DemoRecording;
    timer3_.stop();
    file_.close();
    state_.DemoRecording = false;
    state_.DemoPlaying = false;
    showErrorBox(message
                 + (recording ? QStringLiteral("\nЗапись демонстрации остановлена.")
                              : QStringLiteral("\nДемонстрация остановлена.")));
}

void DemoDriver::finish()
{
    timer3_.stop();
    if (!file_.close())
        showErrorBox(file_.error());
}

void DemoDriver::moveWindowToCorner()
{
    mainWindow_.move(screenCorner());
}

void DemoDriver::clickAt(QPoint position)
{
    // Where the platform keeps the window from the corner (some Wayland
    // sessions), the position is taken relative to the window.
    const QPoint global = position - screenCorner() + mainWindow_.frameGeometry().topLeft();
    QWindow* window = QGuiApplication::topLevelAt(global);
    if (window == nullptr)
        return;
    // A real click activates the window it lands in, so that typing goes
    // there next; a posted one has to ask for it.
    if (window != QGuiApplication::focusWindow() && window->type() != Qt::Popup)
        window->requestActivate();
    postLeftButton(window, QEvent::MouseButtonPress, global);
    postLeftButton(window, QEvent::MouseButtonRelease, global);
}

void DemoDriver::typeInto(int editor, const QString& text)
{
    const bool lineBreak = text == QLatin1String("\r") || text == QLatin1String("\n");
    QKeyEvent press(QEvent::KeyPress, lineBreak ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, text);
    QCoreApplication::sendEvent(editors_[size_t(editor - 1)], &press);
}

} // namespace tesmo
