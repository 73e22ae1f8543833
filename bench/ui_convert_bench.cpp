// From a typed character in a conversion window's input box to the result
// written: key event -> dispatch -> handler -> conversion -> three texts.
// In-process on the offscreen platform; each iteration is one keystroke,
// alternately a digit and a backspace, so the text stays "1.00" or "1.005".
#include <benchmark/benchmark.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <chrono>

#include "ui/windows/Busbar7.h"

namespace {

void Type(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
}

void BM_KeystrokeToResult(benchmark::State& state) {
    kx::TLinConvert window;
    if (window.OnCreate) kx::Application::Instance()->Dispatch(window.OnCreate);
    window.show();
    QCoreApplication::processEvents();
    QLineEdit* input = window.InputBox;
    input->setFocus();
    input->setCursorPosition(input->text().size());

    bool digit = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (digit)
            Type(input, Qt::Key_5, QStringLiteral("5"));
        else
            Type(input, Qt::Key_Backspace, QString());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        digit = !digit;
    }
    const QString expected = digit ? QStringLiteral("1000") : QStringLiteral("1005");
    if (window.OutputBox->text() != expected) state.SkipWithError("the result was not written");
    window.hide();
}
BENCHMARK(BM_KeystrokeToResult)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(25)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kx::Application app(argc, argv);
    // A failure would open a message box; here it only stops the run.
    bool failed = false;
    app.SetReporter([&](QWidget*, const QString&, const QString&) { failed = true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
