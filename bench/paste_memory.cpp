// Memory under repeated large pastes, measured, not asserted: 20 times the
// longest text an edit box takes is pasted over the whole text of the linear
// window's input box, through the clipboard and Ctrl+V as a user does it.
// Resident memory is read before and after; the same run on a bare QLineEdit
// (its limit raised as far) shows what the undo record alone would keep.
// Then texts too long for any box (1, 10 and 50 MB of digits) are pasted into
// each of the twelve boxes of the six conversion windows and refused: memory
// before the paste (the text already on the clipboard), after the twelve
// refusals, and once the clipboard is cleared; and the longest a refusal took.
// Run: QT_QPA_PLATFORM=offscreen build/bench/kx_paste_memory
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "core/numbertext.h"
#include "tests/support/memory.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/app/Application.h"
#include "ui/widgets/EditBox.h"

namespace {

constexpr int kPastes = 20;

void PasteRepeatedly(QLineEdit& box, const char* what) {
    const QString text = QString(kx::EditBox::kMaxLength - 1, u'0') + u'1';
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

void RefusedPastes() {
    std::vector<std::unique_ptr<kx::TUnitConvert>> windows;
    windows.emplace_back(new kx::TLinConvert);
    windows.emplace_back(new kx::TAreaConvert);
    windows.emplace_back(new kx::TVolConvert);
    windows.emplace_back(new kx::TMassConvert);
    windows.emplace_back(new kx::TTorqueConvert);
    windows.emplace_back(new kx::TPressureConvert);
    for (auto& w : windows) w->show();
    QCoreApplication::processEvents();
    const double start = ResidentMiB();
    std::printf("\nrefused pastes into the 12 boxes    start %7.1f MiB\n", start);
    for (int megabytes : {1, 10, 50}) {
        QGuiApplication::clipboard()->setText(QString(megabytes << 20, u'5'));
        QCoreApplication::processEvents();
        const double before = ResidentMiB();
        qint64 longest = 0;
        for (auto& w : windows) {
            for (kx::EditBox* box : {w->InputBox, w->OutputBox}) {
                w->activateWindow();
                box->setFocus();
                QElapsedTimer timer;
                timer.start();
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                QCoreApplication::processEvents();
                longest = std::max(longest, timer.elapsed());
            }
        }
        const double after = ResidentMiB();
        QGuiApplication::clipboard()->clear();
        QCoreApplication::processEvents();
        std::printf("%3d MB: with it on the clipboard %7.1f MiB, after 12 refusals %7.1f MiB (%+.2f), "
                    "clipboard cleared %7.1f MiB (%+.2f from start); longest refusal %lld ms\n",
                    megabytes, before, after, after - before, ResidentMiB(), ResidentMiB() - start,
                    static_cast<long long>(longest));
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
    std::printf("%d pastes of %d characters each\n", kPastes, kx::EditBox::kMaxLength);
    {
        kx::TLinConvert window;
        window.show();
        PasteRepeatedly(*window.InputBox, "linear window's input box");
        std::printf("%-34s result \"%s\"\n", "", qPrintable(window.OutputBox->text()));
    }
    {
        QLineEdit bare;
        bare.setMaxLength(kx::EditBox::kMaxLength);
        bare.show();
        PasteRepeatedly(bare, "bare QLineEdit, for comparison");
    }
    RefusedPastes();
    return 0;
}
