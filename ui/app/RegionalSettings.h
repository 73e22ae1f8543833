#pragma once
// The one outside setting the program follows: the user's regional decimal
// symbol, read into the process-wide number format at start-up and again
// each time the system says that a setting changed.
#include <functional>

class QCoreApplication;

namespace kx {

// Reads the user's decimal symbol from where the platform keeps it, where
// GetFormatSettings reads the C library's locale. On Windows that is the
// symbol Windows keeps for the user, which the C library's locale does not
// follow, asked for in a buffer of two code units: a symbol longer than one
// character does not fit and gives ".". Elsewhere the environment's locale
// is the user's choice, and this is GetFormatSettings.
void ReadPlatformFormatSettings();

// Windows tells every top-level window of a settings change
// (WM_SETTINGCHANGE) and Qt passes it on to no one: `changed` runs on each.
// Elsewhere nothing announces such a change and this does nothing.
void FollowSettingChanges(QCoreApplication& app, std::function<void()> changed);

}  // namespace kx
