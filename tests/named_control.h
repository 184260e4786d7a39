#pragma once

#include <QObject>

#include <memory>

#include <stdexcept>
#include <string>

// A control of the designer by the name that design files and the
// demonstration know it by (its object name), found anywhere under root. A
// name that is not there fails the test that asked for it.
template <typename Control> Control* control(const QObject& root, const char* name)
{
    auto* found = root.findChild<Control*>(QLatin1String(name));
    if (found == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return found;
}

template <typename Control> Control* control(const QObject* root, const char* name)
{
    return control<Control>(*root, name);
}

template <typename Control, typename Root>
Control* control(const std::unique_ptr<Root>& root, const char* name)
{
    return control<Control>(*root, name);
}
