#pragma once
// Static power factor: a motor rating and a pole count give up to three
// capacitor codes.
#include "ui/app/Form.h"
#include "ui/widgets/ShownValue.h"

class QLabel;

namespace kx {

class ListBox;

class TStaticpfform : public Form {
public:
    TStaticpfform();

    // Handlers, bound to the window's events in the constructor.
    void FormCreate();
    void FormShow();
    void FormClick();
    void ExitButtonClick();

    // What the handlers read; every component is found by its object name.
    ListBox* ListBox2 = nullptr;  // rating
    ListBox* ListBox1 = nullptr;  // pole count
    QLabel* Label4 = nullptr;         // captions of the second and third codes
    QLabel* Label5 = nullptr;
    ShownValue* Label6 = nullptr;  // capacitor codes
    ShownValue* Label7 = nullptr;
    ShownValue* Label8 = nullptr;

private:
    void CreateLists();
    void CreateCapacitors();
    void ShowChoice(bool withThird);
};

}  // namespace kx
