// The program's entry: floating-point state, number format, the windows in
// their fixed creation order, the event loop.
#include "core/numbertext.h"
#include "ui/ABOUT.h"
#include "ui/Busbar10.h"
#include "ui/Busbar12.h"
#include "ui/Busbar13.h"
#include "ui/Busbar7.h"
#include "ui/Busbar8.h"
#include "ui/Busbar9.h"
#include "ui/SDIMAIN.h"
#include "ui/Softstart.h"
#include "ui/StaticPF.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    kx::SetFloatingPointState();
    kx::Application app(argc, argv);
    kx::GetFormatSettings();
    app.Initialize();
    app.CreateForm(SDIAppForm);
    app.CreateForm(AboutBox);
    app.CreateForm(Staticpfform);
    app.CreateForm(LinConvert);
    app.CreateForm(MassConvert);
    app.CreateForm(AreaConvert);
    app.CreateForm(VolConvert);
    app.CreateForm(TorqueConvert);
    app.CreateForm(PressureConvert);
    app.CreateForm(SoftStartSelect);
    return app.Run();
}
