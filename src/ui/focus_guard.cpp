#include "focus_guard.h"

#include <QApplication>
#include <QWidget>

namespace tesmo {

void keepFocusOutOfNextControl(QObject* owner)
{
    QObject::connect(qApp, &QApplication::focusChanged, owner, [](QWidget* old, QWidget* now) {
        if (old == nullptr || now == nullptr || old->window() != now->window())
            return;
        // A control the user left by a click or Tab is still there to see.
        if (old->isVisible() && old->isEnabled())
            return;
        now->clearFocus();
    });
}

} // namespace tesmo
