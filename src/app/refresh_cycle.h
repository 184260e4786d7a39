#pragma once

#include <QObject>
#include <QTimer>

namespace tesmo {

// The debounced refresh: a change calls showr; 600 ms later Timer1 hands over
// to Timer2, whose expiry 250 ms later asks for a render. Changes during the
// 600 ms stage do not postpone the render; a change during the 250 ms stage
// starts the whole cycle again.
class RefreshCycle : public QObject {
    Q_OBJECT
public:
    explicit RefreshCycle(QObject* parent = nullptr);

    void showr();

    QTimer& timer1() { return Timer1; }
    QTimer& timer2() { return Timer2; }

public slots:
    void Timer1Timer();
    void Timer2Timer();

signals:
    void renderDue();

private:
    QTimer Timer1;
    QTimer Timer2;
};

} // namespace tesmo
