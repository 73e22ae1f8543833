#include "ui/windows/Forms.h"

#include "ui/windows/ABOUT.h"
#include "ui/windows/Busbar10.h"
#include "ui/windows/Busbar12.h"
#include "ui/windows/Busbar13.h"
#include "ui/windows/Busbar7.h"
#include "ui/windows/Busbar8.h"
#include "ui/windows/Busbar9.h"
#include "ui/windows/SDIMAIN.h"
#include "ui/windows/Softstart.h"
#include "ui/windows/StaticPF.h"

void CreateForms(kx::Application& app) {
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
}
