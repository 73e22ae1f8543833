// Windows only, for the tests under wine: sets the user's decimal symbol as
// the regional settings do, then tells every top-level window that a
// setting changed (WM_SETTINGCHANGE, "intl"), as Windows does.
// Usage: kx_set_decimal <symbol>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, argv[1])) return 1;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG,
                        5000, &ignored);
    return 0;
}
