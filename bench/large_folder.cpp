// The file dialog on a folder of many files, measured, not asserted: the
// program's dialog and Qt's plain one (its own icon provider) open the same
// folder in turns. For each: the longest pause of the event loop (a 5 ms
// timer's largest gap) from the showing until the listing is complete and
// its icons and types are known, how long that took, and resident memory
// before, with the dialog open and after it is gone.
// Run: build/bench/kx_large_folder [FILES] [ROUNDS]
//      (offscreen by default; on an X server: QT_QPA_PLATFORM=xcb xvfb-run -a ...)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "tests/support/memory.h"
#include "ui/app/Application.h"
#include "ui/widgets/AllFilesDialog.h"

namespace {

// Names with the extensions a folder of documents has, so that the types
// and icons are not all one.
void Fill(const QString& folder, int files) {
    const char* extensions[] = {".txt", ".pdf", ".png", ".csv", ".xlsx", ".docx", "", ".cpp", ".zip", ".html"};
    for (int i = 0; i < files; ++i) {
        QFile file(QStringLiteral("%1/file%2%3").arg(folder).arg(i, 6, 10, QChar(u'0')).arg(
            QString::fromLatin1(extensions[i % std::size(extensions)])));
        if (!file.open(QIODevice::WriteOnly)) std::abort();
    }
}

struct Measured {
    qint64 longestPauseMs = 0;
    qint64 listedMs = 0;
    double openMiB = 0, afterMiB = 0;
};

Measured Open(std::unique_ptr<QFileDialog> dialog, const QString& folder, int files) {
    Measured m;
    dialog->setDirectory(folder);
    QElapsedTimer since;
    QElapsedTimer gap;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        m.longestPauseMs = std::max(m.longestPauseMs, gap.restart());
    });
    since.start();
    gap.start();
    tick.start();
    dialog->show();
    auto* model = dialog->findChild<QFileSystemModel*>();
    const QModelIndex root = model->index(folder);
    // Complete: every row there, and the last one's type known (the types
    // come with the icons, from the background listing).
    while (model->rowCount(root) < files ||
           model->index(model->rowCount(root) - 1, 2, root).data().toString().isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    m.listedMs = since.elapsed();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    m.longestPauseMs = std::max(m.longestPauseMs, gap.elapsed());
    tick.stop();
    m.openMiB = ResidentMiB();
    dialog.reset();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    m.afterMiB = ResidentMiB();
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int files = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    kx::Application app(argc, argv);
    QTemporaryDir dir;
    Fill(dir.path(), files);
    std::printf("a folder of %d files, %d rounds; icon theme \"%s\"\n", files, rounds,
                qPrintable(QIcon::themeName()));
    std::printf("%-22s %14s %12s %12s %12s %12s\n", "dialog", "longest pause", "listed in", "before", "open",
                "after");
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const double before = ResidentMiB();
            std::unique_ptr<QFileDialog> dialog;
            if (which == 0) {
                dialog = std::make_unique<kx::AllFilesDialog>(nullptr);
            } else {
                dialog = std::make_unique<QFileDialog>();
                dialog->setOption(QFileDialog::DontUseNativeDialog);
            }
            const Measured m = Open(std::move(dialog), dir.path(), files);
            std::printf("%-22s %11lld ms %9lld ms %8.1f MiB %8.1f MiB %8.1f MiB\n",
                        which == 0 ? "the program's" : "Qt's plain", static_cast<long long>(m.longestPauseMs),
                        static_cast<long long>(m.listedMs), before, m.openMiB, m.afterMiB);
            std::fflush(stdout);
        }
    }
    return 0;
}
