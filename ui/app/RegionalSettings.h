#pragma once
// The one outside setting the program follows: the user's regional decimal
// symbol, read into the process-wide number format at start-up and again
// each time the system says that a setting changed.
#include <functional>

class QCoreApplication;

namespace kx {

// On Windows, the decimal symbol Windows keeps for the user, asked for in a
// buffer of two code units: a symbol longer than one character does not fit
// and gives ".". Elsewhere, the C library's locale of the environment.
void ReadFormatSettings();

// Windows tells every top-level window of a settings change
// (WM_SETTINGCHANGE) and Qt passes it on to no one: `changed` runs on each.
// Elsewhere nothing announces such a change and this does nothing.
void FollowSettingChanges(QCoreApplication& app, std::function<void()> changed);

}  // namespace kx
