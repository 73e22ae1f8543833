// The program's entry: number format, the windows in their fixed creation
// order, the event loop.
#include "core/numbertext.h"
#include "ui/Forms.h"
#include "ui/app/Application.h"

int main(int argc, char** argv) {
    kx::Application app(argc, argv);
    kx::GetFormatSettings();
    app.Initialize();
    CreateForms(app);
    return app.Run();
}
