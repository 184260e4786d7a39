#pragma once

#include <QObject>
#include <QString>

namespace tesmo {

// Gives a control the name that design files and the demonstration know it
// by, and hands it back, so that it can be named where it is made.
template <typename Control> Control* named(Control* control, const char* name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace tesmo
