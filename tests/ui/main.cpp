// Window tests run in-process on the offscreen platform, in one application
// object whose failure report and modal loop each test replaces.
#include <gtest/gtest.h>

#include "core/numbertext.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    kx::SetFloatingPointState();
    kx::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
