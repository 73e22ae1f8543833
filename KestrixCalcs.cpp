// The program's entry: window system, desktop identity, number format, the
// windows in their fixed creation order, the event loop.
#include "core/numbertext.h"
#include "ui/Desktop.h"
#include "ui/Forms.h"
#include "ui/app/Application.h"
#include "ui/app/Fonts.h"

int main(int argc, char** argv) {
    kx::ChooseWindowSystem(argc, argv);  // before Qt picks one
    kx::FontConfigAhead fonts;           // while the application object starts
    kx::Application app(argc, argv);
    kx::SetDesktopIdentity(app);
    kx::GetFormatSettings();
    app.Initialize();
    fonts.Wait();
    CreateForms(app);
    return app.Run();
}
