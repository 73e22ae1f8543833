#pragma once
// The About box: the product's name, version and copyright, closed with OK.
#include "ui/app/Form.h"

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public kx::Form {
public:
    TAboutBox();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QPushButton* OKButton;

protected:
    void changeEvent(QEvent* e) override;  // follows a change of the desktop theme

private:
    void ChooseTextColour();
    void CreatePanel();
    void CreateOkButton();
};
