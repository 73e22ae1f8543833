// Window tests run in-process on the offscreen platform, in one application
// object whose failure report and modal loop each test replaces.
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/app/Form.h"

int main(int argc, char** argv) {
    // Two screens of known sizes, side by side: the desktop, the primary
    // screen's work area and a moved main window then have three different
    // centres (tests/ui/screens.json).
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
#ifdef KX_TEST_SCREENS
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + KX_TEST_SCREENS);
#else
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    }
#ifdef KX_TEST_FONTCONFIG
    // Stand-ins for the Windows faces under their own names (tests/CMakeLists.txt),
    // so that a window asking for another family shows in its font.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) qputenv("FONTCONFIG_FILE", KX_TEST_FONTCONFIG);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    kx::Application app(argc, argv);
    // Until a fixture installs its recorder, nothing may block: a report made
    // outside a test (a window built in a static, say) is printed instead.
    app.SetReporter([](QWidget*, const QString& caption, const QString& text) {
        std::fprintf(stderr, "failure report outside a test: %s: %s\n", qPrintable(caption), qPrintable(text));
    });
    app.SetModalLoop([](kx::Form&) { return kx::ModalResult::Cancel; });
    return RUN_ALL_TESTS();
}
