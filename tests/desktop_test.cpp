#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "Desktop.h"
#include "ui/app/Application.h"

namespace {

struct PlatformCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::vector<const char*> args;  // after the program's name
    bool prefersX11;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of a dump of
// its bytes.
void PrintTo(const PlatformCase& c, std::ostream* os) { *os << c.name; }

class PlatformChoice : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, X11OnlyUnderXWaylandAndOnlyWhenTheUserChoseNothing) {
    const PlatformCase& c = GetParam();
    std::vector<const char*> argv{"KestrixCalcs"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Behaves like getenv: null for an unset variable, a pointer to an empty string for one set to
    // nothing. The strings belong to the case, so the pointers stay valid during the call.
    auto env = [&](const char* name) -> const char* {
        auto it = c.env.find(name);
        return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(kx::PrefersX11(env, static_cast<int>(argv.size()), argv.data()), c.prefersX11);
}

const std::map<std::string, std::string> kXWayland{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};

// Takes the map by value, so the shared kXWayland stays unchanged; an existing entry is replaced,
// as when DISPLAY becomes empty.
std::map<std::string, std::string> With(std::map<std::string, std::string> env, const char* name,
                                        const char* value) {
    env[name] = value;
    return env;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformChoice,
    ::testing::Values(
        PlatformCase{"WaylandWithXWayland", kXWayland, {}, true},
        PlatformCase{"WaylandAlone", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        PlatformCase{"X11Alone", {{"DISPLAY", ":0"}}, {}, false},
        PlatformCase{"NoDisplayAtAll", {}, {}, false},
        PlatformCase{"EmptyDisplayCountsAsUnset", With(kXWayland, "DISPLAY", ""), {}, false},
        PlatformCase{"UserChoseWaylandByVariable", With(kXWayland, "QT_QPA_PLATFORM", "wayland"), {}, false},
        PlatformCase{"EmptyPlatformVariableIsNoChoice", With(kXWayland, "QT_QPA_PLATFORM", ""), {}, true},
        PlatformCase{"UserChoseByArgument", kXWayland, {"-platform", "wayland"}, false},
        PlatformCase{"UserChoseByDoubleDashArgument", kXWayland, {"--platform", "wayland"}, false},
        PlatformCase{"OtherArgumentsAreNoChoice", kXWayland, {"-platformtheme", "gtk3", "wayland"}, true}),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return std::string(info.param.name); });

// libdbus starts a session bus of its own, which outlives the program, only
// where it finds none: no address set, none at the runtime folder's "bus",
// and an X display to start one for.
struct SessionBusCase {
    const char* name;
    std::map<std::string, std::string> env;
    bool busSocket;  // $XDG_RUNTIME_DIR/bus is a socket
    bool starts;
};

TEST(SessionBus, StartedOnlyWhereNoneIsSetOrAtTheRuntimeFolder) {
    const SessionBusCase cases[] = {
        {"a bare X session", {{"DISPLAY", ":0"}}, false, true},
        {"an address set", {{"DISPLAY", ":0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus"}}, false, false},
        {"an empty address", {{"DISPLAY", ":0"}, {"DBUS_SESSION_BUS_ADDRESS", ""}}, false, true},
        {"a systemd user bus", {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, true, false},
        {"a runtime folder without a bus", {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, false, true},
        {"no display", {}, false, false},
    };
    for (const SessionBusCase& c : cases) {
        auto env = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string asked;
        auto isSocket = [&](const std::string& path) {
            asked = path;
            return c.busSocket;
        };
        EXPECT_EQ(kx::WouldStartSessionBus(env, isSocket), c.starts) << c.name;
        if (c.busSocket) {
            EXPECT_EQ(asked, "/run/user/1000/bus") << c.name;
        }
    }
}

// Task bars match the windows to the desktop entry by its name; the failure
// report's caption still comes from the program file's name.
TEST(DesktopIdentity, NamesTheDesktopEntryAndLeavesTheReportCaptionAlone) {
    kx::Application& app = *kx::Application::Instance();
    // Read before the identity is set, so that a change of title shows.
    const QString title = app.Title();
    kx::SetDesktopIdentity(app);
    EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(kx::DesktopId));
    EXPECT_EQ(app.Title(), title);
    EXPECT_EQ(app.Title(), kx::Application::TitleFromFileName(QCoreApplication::applicationFilePath()));
}

}  // namespace

#ifdef Q_OS_WIN
#include <windows.h>

// The setup program and the uninstaller look for this mutex by name before
// they touch the program's files.
TEST(RunningMark, IsAMutexNamedByTheDesktopIdThatTheSetupProgramCanOpen) {
    const std::wstring name = QString::fromLatin1(kx::DesktopId).toStdWString();
    kx::MarkRunning();
    HANDLE found = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    ASSERT_NE(found, nullptr) << "no mutex named " << kx::DesktopId;
    CloseHandle(found);
    kx::MarkRunning();  // a second call keeps the one mark
}
#endif
