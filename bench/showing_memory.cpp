// Memory over many showings of a tool window, measured, not asserted: the
// linear window is opened from the main window's menu command and closed
// again 10,000 times (its modal loop runs the events of the showing, then a
// close request ends it, as the title bar's close button does), and the heap in use and resident memory are read every 2,000.
// Run: QT_QPA_PLATFORM=offscreen build/bench/kx_showing_memory [SHOWINGS]
//      (or on an X server: QT_QPA_PLATFORM=xcb xvfb-run -a build/bench/kx_showing_memory)
#include <QAction>
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/memory.h"
#include "ui/app/Application.h"
#include "ui/app/Form.h"
#include "ui/windows/Forms.h"
#include "ui/windows/SDIMAIN.h"

namespace {

double HeapKiB() { return double(HeapInUse()) / 1024.0; }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int showings = argc > 1 ? std::atoi(argv[1]) : 10000;
    kx::Application app(argc, argv);
    app.Initialize();
    const kx::CreatedForms created = kx::CreateForms(app);
    kx::TSDIAppForm& main = created.main;
    main.show();
    app.processEvents();
    QAction* entry = main.findChild<QAction*>(QStringLiteral("Linear1"));
    kx::Form* linear = nullptr;
    for (const kx::CreatedForms::Tool& tool : created.tools)
        if (std::string_view(tool.row.shownBy) == "Linear1") linear = &tool.window;
    // The program's own modal loop runs each showing; a timer ends it, as the
    // close button would, once the showing has run its first events.
    const auto show = [&] {
        QTimer::singleShot(0, linear, [linear] { linear->close(); });
        entry->trigger();
    };
    // The first showings make what is made once (fonts, the native window).
    for (int i = 0; i < 10; ++i) show();
    app.processEvents();
    const double heap = HeapKiB(), resident = ResidentMiB();
    std::printf("%d showings of the linear window\nstart: heap %9.1f KiB, resident %6.1f MiB\n", showings, heap,
                resident);
    for (int i = 1; i <= showings; ++i) {
        show();
        app.processEvents();
        if (i % 2000 == 0 || i == showings)
            std::printf("%5d: heap %9.1f KiB (%+8.1f, %+.3f KiB a showing), resident %6.1f MiB (%+.1f)\n", i,
                        HeapKiB(), HeapKiB() - heap, (HeapKiB() - heap) / i, ResidentMiB(), ResidentMiB() - resident);
    }
    return 0;
}
