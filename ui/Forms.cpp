/*
 * Hands each window's global pointer to the application in turn, the QMainWindow first and the
 * kx::Form windows after it.
 */
#include "ui/Forms.h"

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

// Call after app.Initialize(), as the test driver and the screenshot tool do, and before looking a
// window up with FindForm.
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
