// Takes the screenshots in docs/: creates every window as the program does,
// then shows each as it is first shown and saves it as <unit>.png.
// Run under Xvfb from the top of the tree:  xvfb-run -a build/kxshots docs
// A window's name on the command line after the folder limits the run to it.
#include <QDir>
#include <QPixmap>
#include <QStringList>
#include <cstdio>

#include "ui/windows/Forms.h"
#include "ui/windows/SDIMAIN.h"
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

    const kx::CreatedForms created = kx::CreateForms(app);

    if (wanted("SDIMAIN")) {
        kx::TSDIAppForm& main = created.main;
        kx::PlaceWindow(main, kx::Placement::DesktopCenter);
        main.show();
        ok = Save(main, dir.filePath("SDIMAIN.png")) && ok;
    }
    for (const kx::CreatedForms::Tool& tool : created.tools) {
        unit = QString::fromLatin1(tool.row.unit);
        if (wanted(unit)) tool.window.ShowModal();
    }
    return ok ? 0 : 1;
}
