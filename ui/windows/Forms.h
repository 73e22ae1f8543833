#pragma once
// Every window of the program, created once, hidden, in the fixed order: the
// main window, then the tool windows of ToolWindows.
#include <span>
#include <vector>

#include "ui/app/Application.h"

namespace kx {

class Form;

class TSDIAppForm;

// A tool window: the unit that holds it (its screenshot is named after it),
// the main window's entry or command that shows it, and how it is made.
struct ToolWindow {
    const char* unit;
    const char* shownBy;
    Form& (*create)(Application& app);
};
// In creation order.
extern const std::span<const ToolWindow> ToolWindows;

// What creation made: the main window, and each tool window beside its row.
struct CreatedForms {
    struct Tool {
        const ToolWindow& row;
        Form& window;
    };
    TSDIAppForm& main;
    std::vector<Tool> tools;
};

// Creates the main window, then each tool window, and gives each to the
// main window to show from its entry.
CreatedForms CreateForms(Application& app);

}  // namespace kx
