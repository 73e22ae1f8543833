#include "ui/windows/StaticPF.h"

#include <QLabel>
#include <QPushButton>
#include <functional>

#include "core/capacitors.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ShownValue.h"

TStaticpfform::TStaticpfform() : kx::Form(kx::Placement::MainFormCenter) {
    setObjectName(QStringLiteral("Staticpfform"));
    setWindowTitle(QStringLiteral("Static Power Factor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(kx::WindowFont(kx::kTahomaFamily, kx::kEightPointPixels));
    CreateControls();
    SetTabOrder();
    SetClientSize(317, 219);
    Bind();
}

void TStaticpfform::CreateControls() {
    const QFont large = kx::WindowFont(kx::kTahomaFamily, kx::kTenPointPixels);
    Label1 = kx::MakeLabel(this, "Label1", QStringLiteral("Motor KW"), 16, 24, 47, 13);
    ListBox2 = new kx::ListBox(kx::ListItems(kx::CapacitorRatings, &kx::CapacitorRatingRow::Caption), 13, this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(69, 24, 60, 42);
    Label2 = kx::MakeLabel(this, "Label2", QStringLiteral("Motor Poles"), 162, 24, 56, 13);
    ListBox1 = new kx::ListBox(kx::ListItems(kx::CapacitorPoleCaptions, std::identity{}), 13, this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(224, 24, 57, 42);
    Label3 = kx::MakeLabel(this, "Label3", QStringLiteral("Capacitor 1"), 69, 96, 65, 16, &large);
    Label4 = kx::MakeLabel(this, "Label4", QStringLiteral("Capacitor 2"), 69, 115, 65, 16, &large);
    Label5 = kx::MakeLabel(this, "Label5", QStringLiteral("Capacitor 3"), 69, 134, 65, 16, &large);
    Label6 = new kx::ShownValue(this, "Label6", QString(), {200, 96, 37, 16}, &large);
    Label7 = new kx::ShownValue(this, "Label7", QString(), {200, 115, 37, 16}, &large);
    Label8 = new kx::ShownValue(this, "Label8", QString(), {200, 134, 37, 16}, &large);
    // The captions keep the widths they were drawn with. Narrowed stretches
    // are fonts of their own, loaded only when the window is about to be seen.
    BeforeFirstShow([this] {
        kx::NarrowToFit(*Label1, 47);
        kx::NarrowToFit(*Label2, 56);
    });
    ExitButton = new QPushButton(QStringLiteral("Exit"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setGeometry(200, 169, 75, 25);

    // Screen-reader names from the captions beside them: the lists, and which
    // capacitor each value is; a new code is heard without moving the focus
    // from its list.
    ListBox2->setAccessibleName(Label1->text());
    ListBox1->setAccessibleName(Label2->text());
    Label6->Names(Label3->text(), true);
    Label7->Names(Label4->text(), true);
    Label8->Names(Label5->text(), true);
}

void TStaticpfform::SetTabOrder() {
    setTabOrder(ExitButton, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    ExitButton->setFocus();  // first in tab order
}

void TStaticpfform::Bind() {
    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClick = [this] { FormClick(); };
    // currentRowChanged: the user's changes only, since SetItemIndex is silent.
    kx::On(ListBox1, &QListWidget::currentRowChanged, this, [this] { FormClick(); });
    kx::On(ListBox2, &QListWidget::currentRowChanged, this, [this] { FormClick(); });
    kx::On(ExitButton, &QPushButton::clicked, this, [this] { ExitButtonClick(); });
}

void TStaticpfform::FormCreate() {
    ListBox1->SetItemIndex(1);
    ListBox2->SetItemIndex(1);
    Label4->hide();
    Label5->hide();
    for (kx::ShownValue* value : {Label6, Label7, Label8}) value->Show(QString());
}

// Touches only the first two values and the second caption: the third still
// belongs to the current selection, since every change ran FormClick.
void TStaticpfform::FormShow() { ShowChoice(false); }

void TStaticpfform::FormClick() { ShowChoice(true); }

// A caption shows beside its value only.
void TStaticpfform::ShowChoice(bool withThird) {
    const kx::CapacitorChoice choice = kx::LookupCapacitors(ListBox2->ItemIndex(), ListBox1->ItemIndex());
    Label6->Show(kx::ToQString(choice.Capacitor1));
    Label7->Show(kx::ToQString(choice.Capacitor2));
    Label4->setVisible(!choice.Capacitor2.empty());
    if (!withThird) return;
    Label8->Show(kx::ToQString(choice.Capacitor3));
    Label5->setVisible(!choice.Capacitor3.empty());
}

void TStaticpfform::ExitButtonClick() { Close(); }
