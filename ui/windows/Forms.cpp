/*
 * Builds the main window first, because each tool window is then registered with it under the
 * action name in its table row. Shows throws on an unknown or repeated name, so a wrong row stops
 * creation at once.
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

namespace kx {

namespace {

// Gives every window type the same function signature, so that one table can hold them all.
template <class T>
Form& Create(Application& app) {
    return app.CreateForm<T>();
}

// Each second name must match an object name in the main window exactly, "orque1" included.
constexpr ToolWindow kToolWindows[] = {
    {"ABOUT", "HelpAbout1", Create<TAboutBox>},
    {"StaticPF", "Static1", Create<TStaticpfform>},
    {"Busbar7", "Linear1", Create<TLinConvert>},
    {"Busbar10", "Mass1", Create<TMassConvert>},
    {"Busbar8", "Area1", Create<TAreaConvert>},
    {"Busbar9", "Volume1", Create<TVolConvert>},
    {"Busbar12", "orque1", Create<TTorqueConvert>},
    {"Busbar13", "Pressure1", Create<TPressureConvert>},
    {"Softstart", "SoftStarterSelection1", Create<TSoftStartSelect>},
};

}  // namespace

const std::span<const ToolWindow> ToolWindows = kToolWindows;

CreatedForms CreateForms(Application& app) {
    CreatedForms created{app.CreateForm<TSDIAppForm>(), {}};
    for (const ToolWindow& row : ToolWindows) {
        Form& window = row.create(app);
        created.main.Shows(row.shownBy, window);
        // The row is kept by reference, which stays valid because the table is static.
        created.tools.push_back({row, window});
    }
    return created;
}

}  // namespace kx
