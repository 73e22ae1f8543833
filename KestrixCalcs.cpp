// The program's entry: window system, desktop identity, number format, the
// windows in their fixed creation order, the event loop.
#include "core/numbertext.h"
#include "ui/Desktop.h"
#include "ui/Forms.h"
#include "ui/app/Application.h"

int main(int argc, char** argv) {
    kx::ChooseWindowSystem(argc, argv);  // before Qt picks one
    kx::Application app(argc, argv);
    kx::SetDesktopIdentity(app);
    kx::GetFormatSettings();
    app.Initialize();
    CreateForms(app);
    return app.Run();
}
