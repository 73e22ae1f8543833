// Window tests run in-process on the offscreen platform, in one application
// object whose failure report and modal loop each test replaces.
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/app/Form.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kx::Application app(argc, argv);
    // Until a fixture installs its recorder, nothing may block: a report made
    // outside a test (a window built in a static, say) is printed instead.
    app.SetReporter([](QWidget*, const QString& caption, const QString& text) {
        std::fprintf(stderr, "failure report outside a test: %s: %s\n", qPrintable(caption), qPrintable(text));
    });
    app.SetModalLoop([](kx::Form&) { return kx::mrCancel; });
    return RUN_ALL_TESTS();
}
