// Windows only, for the tests under wine: the window class of the shown
// top-level window titled exactly as asked, which tells the system's own
// dialogs ("#32770") from a Qt window. Prints it; exit code 1 if there is
// no such window.
// Usage: kx_window_class <title>
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window || !IsWindowVisible(window)) return 1;
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    std::printf("%ls\n", name);
    return 0;
}
