// The program's entry: window system, desktop identity, number format, the
// windows in their fixed creation order, the event loop.
#include "Desktop.h"
#include "ui/windows/Forms.h"
#include "ui/app/Application.h"

int main(int argc, char** argv) {
    kx::MarkRunning();                   // first: the setup program looks for it
    kx::ChooseWindowSystem(argc, argv);  // before Qt picks one
    kx::Application app(argc, argv);
    kx::SetDesktopIdentity(app);
    app.Initialize();
    CreateForms(app);
    return app.Run();
}
