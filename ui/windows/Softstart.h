#pragma once
// Soft starter selection: an application and a motor rating propose one model
// of each family, RDV7, QTRe and HPK5, with its enclosure and sizes.
#include <array>
#include <cstddef>

#include "core/softstarters.h"
#include "ui/app/Form.h"
#include "ui/widgets/ShownValue.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kx {
class EditBox;
class GroupPanel;
class ListBox;
}  // namespace kx

class TSoftStartSelect : public kx::Form {
public:
    TSoftStartSelect();

    // Handlers, bound to the window's events in the constructor.
    void FormCreate();
    void ListBox1Click();
    void Button1Click();

    // Owned by the window.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    kx::ListBox* ListBox1 = nullptr;  // application
    kx::ListBox* ListBox2 = nullptr;  // rating
    kx::ListBox* ListBox3 = nullptr;  // speed; read by nothing
    QFrame* Panel1 = nullptr;         // RDV7
    QFrame* Panel2 = nullptr;         // QTRe; the HPK5 panel has no name
    QLineEdit* RDV7 = nullptr;
    QLineEdit* QTRe = nullptr;
    QLineEdit* HPK5 = nullptr;
    kx::ShownValue* Label4 = nullptr;  // HPK5 enclosure
    QLabel* Label5 = nullptr;
    kx::ShownValue* Label6 = nullptr;  // HPK5 height
    QLabel* Label7 = nullptr;
    kx::ShownValue* Label8 = nullptr;  // HPK5 width
    QLabel* Label9 = nullptr;
    kx::ShownValue* Label10 = nullptr;  // HPK5 depth
    kx::ShownValue* Label11 = nullptr;  // QTRe enclosure
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    kx::ShownValue* Label15 = nullptr;  // QTRe height
    kx::ShownValue* Label16 = nullptr;  // QTRe width
    kx::ShownValue* Label17 = nullptr;  // QTRe depth
    kx::ShownValue* Label18 = nullptr;  // RDV7 enclosure
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    kx::ShownValue* Label22 = nullptr;  // RDV7 height
    kx::ShownValue* Label23 = nullptr;  // RDV7 width
    kx::ShownValue* Label24 = nullptr;  // RDV7 depth
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QPushButton* Button1 = nullptr;

    struct PanelPlan;  // where each family's panel stands

private:
    void CreateLists();
    void CreatePanel(std::size_t family);  // of kx::StarterFamilies
    void SetTabOrder();
    void Bind();

    // One family's panel and the controls ListBox1Click writes.
    struct FamilyPanel {
        const kx::StarterFamilyRecord* family;
        kx::GroupPanel* group;
        kx::EditBox* model;
        kx::ShownValue* enclosure;
        kx::ShownValue* height;
        kx::ShownValue* width;
        kx::ShownValue* depth;
    };
    std::array<FamilyPanel, 3> panels_{};  // in the order SelectStarters answers
};
