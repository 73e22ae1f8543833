#pragma once
// Soft starter selection: an application and a motor rating propose one model
// of each family, RDV7, QTRe and HPK5, with its enclosure and sizes.
#include <QString>
#include <QStringList>
#include <array>

#include "core/softstarters.h"
#include "ui/app/Form.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
namespace kx {
class ListBox;
}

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
    QLabel* Label4 = nullptr;  // HPK5 enclosure
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;  // HPK5 height
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;  // HPK5 width
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;  // HPK5 depth
    QLabel* Label11 = nullptr;  // QTRe enclosure
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;  // QTRe height
    QLabel* Label16 = nullptr;  // QTRe width
    QLabel* Label17 = nullptr;  // QTRe depth
    QLabel* Label18 = nullptr;  // RDV7 enclosure
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;  // RDV7 height
    QLabel* Label23 = nullptr;  // RDV7 width
    QLabel* Label24 = nullptr;  // RDV7 depth
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QPushButton* Button1 = nullptr;

private:
    // What ListBox1Click writes for one family, and the phrase a screen
    // reader hears for its whole proposal.
    struct FamilyPanel {
        QString family;
        QStringList features;  // the panel's fixed texts
        QFrame* group;
        QLineEdit* model;
        QLabel* enclosure;
        QLabel* height;
        QLabel* width;
        QLabel* depth;
        QString proposal;
    };
    std::array<FamilyPanel, 3> panels_{};  // in StarterFamily order, as SelectStarters answers
};
