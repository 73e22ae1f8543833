// Memory under repeated large pastes, measured, not asserted: 20 times the
// longest text an edit box takes is pasted over the whole text of the linear
// window's input box, through the clipboard and Ctrl+V as a user does it.
// Resident memory is read before and after; the same run on a bare QLineEdit
// (its limit raised as far) shows what the undo record alone would keep.
// Run: QT_QPA_PLATFORM=offscreen build/bench/kx_paste_memory
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "core/numbertext.h"
#include "ui/windows/Busbar7.h"
#include "ui/app/Application.h"
#include "ui/widgets/EditBox.h"

namespace {

double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr int kPastes = 20;

void PasteRepeatedly(QLineEdit& box, const char* what) {
    const QString text = QString(kx::EditBox::MaxLength - 1, u'0') + u'1';
    QGuiApplication::clipboard()->setText(text);
    box.setFocus();
    QCoreApplication::processEvents();
    const double before = ResidentMiB();
    std::printf("%-34s start %7.1f MiB\n", what, before);
    for (int i = 1; i <= kPastes; ++i) {
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        if (i == 1 || i % 5 == 0)
            std::printf("%-34s after %2d pastes %7.1f MiB (%+.1f)\n", "", i, ResidentMiB(), ResidentMiB() - before);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kx::Application app(argc, argv);
    kx::GetFormatSettings();
    app.SetReporter([](QWidget*, const QString&, const QString& text) {
        std::fprintf(stderr, "report: %s\n", qPrintable(text.left(80)));
    });
    std::printf("%d pastes of %d characters each\n", kPastes, kx::EditBox::MaxLength);
    {
        TLinConvert window;
        window.show();
        PasteRepeatedly(*window.InputBox, "linear window's input box");
        std::printf("%-34s result \"%s\"\n", "", qPrintable(window.OutputBox->text()));
    }
    {
        QLineEdit bare;
        bare.setMaxLength(kx::EditBox::MaxLength);
        bare.show();
        PasteRepeatedly(bare, "bare QLineEdit, for comparison");
    }
    return 0;
}
