#include "ui/app/RegionalSettings.h"

#include <QCoreApplication>

#include "core/numbertext.h"

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <memory>
#include <windows.h>
#endif

namespace kx {

#ifdef Q_OS_WIN

void ReadPlatformFormatSettings() {
    // The C library would give the symbol in the ANSI code page; Windows
    // gives it as UTF-16, as the number format holds it.
    wchar_t symbol[2] = {};
    const int written = GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 2);
    FormatSettings.DecimalSeparator = written == 2 && symbol[0] != 0 ? static_cast<char16_t>(symbol[0]) : u'.';
}

namespace {

class SettingChangeFilter : public QAbstractNativeEventFilter {
public:
    explicit SettingChangeFilter(std::function<void()> changed) : changed_(std::move(changed)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "windows_generic_MSG" && static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
            changed_();
        return false;  // Qt's own handling goes on
    }

private:
    std::function<void()> changed_;
};

}  // namespace

void FollowSettingChanges(QCoreApplication& app, std::function<void()> changed) {
    // Lives as long as the process; removed from the application as the
    // application ends first.
    static std::unique_ptr<SettingChangeFilter> filter;
    if (filter) app.removeNativeEventFilter(filter.get());
    filter = std::make_unique<SettingChangeFilter>(std::move(changed));
    app.installNativeEventFilter(filter.get());
}

#else

void ReadPlatformFormatSettings() { GetFormatSettings(); }

void FollowSettingChanges(QCoreApplication&, std::function<void()>) {}

#endif

}  // namespace kx
