#pragma once
// The About box: the product's name, version and copyright, closed with OK.
#include "ui/app/Form.h"

namespace kx {

class TAboutBox : public Form {
public:
    TAboutBox();  // its components are found by their object names

protected:
    void changeEvent(QEvent* e) override;  // follows a change of the desktop theme

private:
    void ChooseTextColour();
    void CreatePanel();
    void CreateOkButton();
};

}  // namespace kx
