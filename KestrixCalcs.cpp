// The program's entry: window system, no session bus of its own, desktop
// identity, number format, the windows in their fixed creation order, the
// event loop.
#include "Desktop.h"
#include "ui/windows/Forms.h"
#include "ui/app/Application.h"

int main(int argc, char** argv) {
    kx::MarkRunning();                   // first: the setup program looks for it
    kx::ChooseWindowSystem(argc, argv);  // before Qt picks one
    kx::StartNoSessionBus();              // before Qt asks for the bus
    kx::Application app(argc, argv);
    kx::SetDesktopIdentity(app);
    app.Initialize();
    kx::CreateForms(app);
    return app.Run();
}
