#pragma once
// Soft starter selection: an application and a motor rating propose one model
// of each family, RDV7, QTRe and HPK5, with its enclosure and sizes.
#include <array>
#include <cstddef>

#include "core/softstarters.h"
#include "ui/app/Form.h"
#include "ui/widgets/ShownValue.h"

namespace kx {

class EditBox;
class GroupPanel;
class ListBox;

class TSoftStartSelect : public Form {
public:
    TSoftStartSelect();

    // Handlers, bound to the window's events in the constructor.
    void FormCreate();
    void ListBox1Click();
    void Button1Click();

    // What the handlers read; every component is found by its object name.
    ListBox* ListBox1 = nullptr;  // application
    ListBox* ListBox2 = nullptr;  // rating
    ListBox* ListBox3 = nullptr;  // speed; only selected, never read

private:
    void CreateLists();
    void CreatePanel(std::size_t family);  // of StarterFamilies

    // One family's panel and the controls ListBox1Click writes.
    struct FamilyPanel {
        const StarterFamilyRecord* family;
        GroupPanel* group;
        EditBox* model;
        ShownValue* enclosure;
        ShownValue* height;
        ShownValue* width;
        ShownValue* depth;
    };
    std::array<FamilyPanel, 3> panels_{};  // in the order SelectStarters answers
};

}  // namespace kx
