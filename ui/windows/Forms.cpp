/*
 * Creates the main window first, then the nine windows that its menu handlers look up by type and
 * show modally.
 */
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
    // Leaving out one of the lines below makes its menu entry do nothing, because the lookup skips
    // a window not yet created.
    app.CreateForm<TSDIAppForm>();
    app.CreateForm<TAboutBox>();
    app.CreateForm<TStaticpfform>();
    app.CreateForm<TLinConvert>();
    app.CreateForm<TMassConvert>();
    app.CreateForm<TAreaConvert>();
    app.CreateForm<TVolConvert>();
    app.CreateForm<TTorqueConvert>();
    app.CreateForm<TPressureConvert>();
    app.CreateForm<TSoftStartSelect>();
}
