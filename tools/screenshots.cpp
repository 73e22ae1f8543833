// Takes the screenshots in docs/: creates every window as the program does,
// then shows each as it is first shown and saves it as <unit>.png.
// Run under Xvfb from the top of the tree:  xvfb-run -a build/kxshots docs
// A window's name on the command line after the folder limits the run to it.
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

#include "ui/windows/Forms.h"
#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"
#include "ui/app/Form.h"

namespace {

bool Save(QWidget& window, const QString& path) {
    QCoreApplication::processEvents();
    const bool saved = window.grab().save(path, "PNG");
    std::fprintf(stderr, "%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    kx::Application app(argc, argv);
    app.Initialize();

    const QStringList args = QCoreApplication::arguments().mid(1);
    const QDir dir(args.value(0, QStringLiteral("docs")));
    const QStringList only = args.mid(1);
    auto wanted = [&](const QString& unit) { return only.isEmpty() || only.contains(unit); };

    // Nothing may block: a failure report is printed, and a modal showing
    // saves its window and ends at once.
    app.SetReporter([](QWidget*, const QString& caption, const QString& text) {
        std::fprintf(stderr, "report %s: %s\n", qPrintable(caption), qPrintable(text));
    });
    QString unit;
    bool ok = true;
    app.SetModalLoop([&](kx::Form& form) {
        ok = Save(form, dir.filePath(unit + ".png")) && ok;
        return kx::ModalResult::Cancel;
    });

    CreateForms(app);

    if (wanted("SDIMAIN")) {
        QWidget& main = *app.MainForm();
        kx::PlaceWindow(main, kx::Placement::DesktopCenter);
        main.show();
        ok = Save(main, dir.filePath("SDIMAIN.png")) && ok;
    }
    const std::pair<const char*, kx::Form*> tools[] = {
        {"ABOUT", app.FindForm<TAboutBox>()},
        {"StaticPF", app.FindForm<TStaticpfform>()},
        {"Busbar7", app.FindForm<TLinConvert>()},
        {"Busbar10", app.FindForm<TMassConvert>()},
        {"Busbar8", app.FindForm<TAreaConvert>()},
        {"Busbar9", app.FindForm<TVolConvert>()},
        {"Busbar12", app.FindForm<TTorqueConvert>()},
        {"Busbar13", app.FindForm<TPressureConvert>()},
        {"Softstart", app.FindForm<TSoftStartSelect>()},
    };
    for (const auto& [name, form] : tools) {
        unit = QString::fromLatin1(name);
        if (wanted(unit)) form->ShowModal();
    }
    return ok ? 0 : 1;
}
