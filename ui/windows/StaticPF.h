#pragma once
// Static power factor: a motor rating and a pole count give up to three
// capacitor codes.
#include "ui/app/Form.h"
#include "ui/widgets/ShownValue.h"

class QLabel;
class QPushButton;
namespace kx {
class ListBox;
}

class TStaticpfform : public kx::Form {
public:
    TStaticpfform();

    // Handlers, bound to the window's events in the constructor.
    void FormCreate();
    void FormShow();
    void FormClick();
    void ExitButtonClick();

    // Owned by the window.
    QLabel* Label1 = nullptr;
    kx::ListBox* ListBox2 = nullptr;  // rating
    QLabel* Label2 = nullptr;
    kx::ListBox* ListBox1 = nullptr;  // pole count
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    kx::ShownValue* Label6 = nullptr;  // capacitor codes
    kx::ShownValue* Label7 = nullptr;
    kx::ShownValue* Label8 = nullptr;
    QPushButton* ExitButton = nullptr;

private:
    void CreateControls();
    void SetTabOrder();
    void Bind();
    void ShowChoice(bool withThird);
};
