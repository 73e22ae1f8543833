// The comparison for the start-up figures: a bare Qt Widgets program that
// shows one empty main window of the same size and ends when it is closed.
// With --menu it also shows a one-entry menu bar, so that the fonts are
// loaded: what any window showing text pays, and the empty window does not.
// With --full it has what the program's main window has: the same menu
// titles and entries, a tool bar strip and a status bar; no other window.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool menu = argc > 1 && std::strcmp(argv[1], "--menu") == 0;
    const bool full = argc > 1 && std::strcmp(argv[1], "--full") == 0;
    QMainWindow window;
    window.setWindowTitle(full   ? QStringLiteral("Bare Full Window")
                          : menu ? QStringLiteral("Bare Menu Window")
                                 : QStringLiteral("Bare Window"));
    if (menu) window.menuBar()->addMenu(QStringLiteral("&File"));
    if (full) {
        QMenuBar* bar = window.menuBar();
        bar->setNativeMenuBar(false);
        const struct {
            const char* title;
            std::initializer_list<const char*> entries;
        } menus[] = {
            {"&File", {"E&xit"}},
            {"&Conversions", {"&Area", "&Linear", "&Mass", "&Pressure", "&Torque", "&Volume"}},
            {"&Power Factor", {"&Static Correction"}},
            {"&Soft Starter", {"&Soft Starter Selection"}},
            {"&Help", {"&About..."}},
        };
        for (const auto& m : menus) {
            QMenu* titled = bar->addMenu(QString::fromLatin1(m.title));
            for (const char* entry : m.entries) titled->addAction(QString::fromLatin1(entry));
        }
        QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
        tools->setFixedHeight(30);
        tools->setMovable(false);
        window.statusBar()->setFixedHeight(19);
    }
    window.resize(611, 368);
    window.show();
    return app.exec();
}
