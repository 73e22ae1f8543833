#pragma once
// A window's component by its object name, as the layouts name it: the
// windows keep members only for what their handlers read.
#include <QString>
#include <QWidget>
#include <stdexcept>
#include <string>

// A component missing, or of another kind, fails the test that asked for it.
template <class T>
T* Named(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) throw std::runtime_error(std::string("no component ") + name);
    return found;
}
