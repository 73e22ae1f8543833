#include "ui/windows/StaticPF.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/capacitors.h"
#include "ui/app/Accessibility.h"
#include "ui/widgets/ListBox.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/Label.h"

namespace {

// A caption keeps its place and the width it was drawn with: a substitute font
// wider than the one the layout was drawn for is narrowed until the caption
// fits, rather than running into the list beside it: the widest stretch from
// 99 % down to 50 % that fits, or 50 %.
void FitCaption(QLabel* label, int drawnWidth) {
    const int natural = label->sizeHint().width();
    if (natural > drawnWidth) {
        // Every stretch tried is a font of its own, loaded and set up anew: the
        // search starts at the proportional guess and steps to where the
        // caption stops fitting, as the width grows with the stretch.
        QFont font = label->font();
        auto fits = [&](int stretch) {
            font.setStretch(stretch);
            label->setFont(font);
            return label->sizeHint().width() <= drawnWidth;
        };
        int stretch = std::clamp(100 * (drawnWidth + 1) / natural, 50, 99);
        if (fits(stretch)) {
            while (stretch < 99 && fits(stretch + 1)) ++stretch;
        } else {
            while (stretch > 50 && !fits(stretch - 1)) --stretch;
            if (stretch > 50) --stretch;
        }
        if (font.stretch() != stretch) {
            font.setStretch(stretch);
            label->setFont(font);
        }
    }
    label->adjustSize();
}

// Labels size themselves to their text and keep their left and top.
void SetLabelText(QLabel* label, std::u16string_view text) {
    label->setText(kx::ToQString(text));
    kx::FitToText(*label);
    kx::UpdateResultName(*label);
}

}  // namespace

TStaticpfform::TStaticpfform() : kx::Form(kx::Placement::MainFormCenter) {
    setObjectName(QStringLiteral("Staticpfform"));
    setWindowTitle(QStringLiteral("Static Power Factor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(kx::WindowFont(kx::TahomaFamily, kx::EightPointPixels));
    const QFont large = kx::WindowFont(kx::TahomaFamily, kx::TenPointPixels);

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
    Label6 = kx::MakeLabel(this, "Label6", QString(), 200, 96, 37, 16, &large);
    Label7 = kx::MakeLabel(this, "Label7", QString(), 200, 115, 37, 16, &large);
    Label8 = kx::MakeLabel(this, "Label8", QString(), 200, 134, 37, 16, &large);
    // Narrowed stretches are fonts of their own, loaded only when the window
    // is about to be seen.
    BeforeFirstShow([this] {
        FitCaption(Label1, 47);
        FitCaption(Label2, 56);
    });
    ExitButton = new QPushButton(QStringLiteral("Exit"), this);
    ExitButton->setObjectName(QStringLiteral("ExitButton"));
    ExitButton->setGeometry(200, 169, 75, 25);

    // Screen-reader names from the captions beside them: the lists, and which
    // capacitor each value is.
    ListBox2->setAccessibleName(Label1->text());
    ListBox1->setAccessibleName(Label2->text());
    kx::NameResultLabel(*Label6, Label3->text());
    kx::NameResultLabel(*Label7, Label4->text());
    kx::NameResultLabel(*Label8, Label5->text());

    setTabOrder(ExitButton, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    ExitButton->setFocus();  // first in tab order
    SetClientSize(317, 219);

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
    SetLabelText(Label6, u"");
    SetLabelText(Label7, u"");
    SetLabelText(Label8, u"");
}

// Touches only the first two values and the second caption: the third still
// belongs to the current selection, since every change ran FormClick.
void TStaticpfform::FormShow() {
    const kx::CapacitorChoice choice = kx::LookupCapacitors(ListBox2->ItemIndex(), ListBox1->ItemIndex());
    SetLabelText(Label6, choice.Capacitor1);
    SetLabelText(Label7, choice.Capacitor2);
    Label4->setVisible(!Label7->text().isEmpty());
}

void TStaticpfform::FormClick() {
    const QString before[3] = {Label6->text(), Label7->text(), Label8->text()};
    const kx::CapacitorChoice choice = kx::LookupCapacitors(ListBox2->ItemIndex(), ListBox1->ItemIndex());
    SetLabelText(Label6, choice.Capacitor1);
    SetLabelText(Label7, choice.Capacitor2);
    Label4->setVisible(!Label7->text().isEmpty());
    SetLabelText(Label8, choice.Capacitor3);
    Label5->setVisible(!Label8->text().isEmpty());
    // The focus is on a list: the new codes are heard without moving it.
    kx::ResultChanges changes;
    changes.Add(Label3->text(), before[0], Label6->text());
    changes.Add(Label4->text(), before[1], Label7->text());
    changes.Add(Label5->text(), before[2], Label8->text());
    changes.Announce(*this);
}

void TStaticpfform::ExitButtonClick() { Close(); }
