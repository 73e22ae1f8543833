// The comparison for the start-up figures: a bare Qt Widgets program that
// shows one empty main window of the same size and ends when it is closed.
// With --menu it also shows a one-entry menu bar, so that the fonts are
// loaded: what any window showing text pays, and the empty window does not.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(argc > 1 && std::strcmp(argv[1], "--menu") == 0 ? QStringLiteral("Bare Menu Window")
                                                                          : QStringLiteral("Bare Window"));
    if (argc > 1 && std::strcmp(argv[1], "--menu") == 0) window.menuBar()->addMenu(QStringLiteral("&File"));
    window.resize(611, 368);
    window.show();
    return app.exec();
}
