#pragma once
// The windows' fonts, named as the original desktop names them.
#include <QFont>
#include <QString>
#include <QStringList>
#include <thread>

namespace kx {

// A font by family and character height in pixels; a missing family falls back
// to the nearest sans serif at the same height.
QFont WindowFont(const QString& family, int pixelHeight, bool bold = false);

// Loads the font configuration on a thread of its own, from before the
// application object exists until Wait(): where Qt finds fonts through
// fontconfig, reading its configuration is a third of the work of a start,
// needs nothing from Qt, and can run while the application object connects
// to the window system. Qt's own font database then finds it loaded.
// Elsewhere, or when the thread cannot start, it does nothing. Wait() before
// anything measures text; the destructor waits too.
class FontConfigAhead {
public:
    FontConfigAhead();
    ~FontConfigAhead();
    FontConfigAhead(const FontConfigAhead&) = delete;
    FontConfigAhead& operator=(const FontConfigAhead&) = delete;
    void Wait();

private:
    std::thread thread_;
};

}  // namespace kx
