#include "ui/windows/Softstart.h"

#include <utility>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/app/Accessibility.h"
#include "ui/app/Announcement.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupPanel.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/Label.h"

namespace {

// Only a text that differs is written: an unchanged write must not repaint
// anything, since the window's own paint runs the selection.
void SetLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    kx::FitToText(*label);
    kx::UpdateResultName(*label);
}

void SetEditText(QLineEdit* edit, const QString& text) {
    if (edit->text() == text) return;
    kx::ShowText(*edit, text);
}

// The captions of a family's sizes, beside the values and in what a screen
// reader hears.
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kDepth = QStringLiteral("Depth");
const QString kBypass = QStringLiteral("Internal Bypass");

// One family's proposal as one phrase, in the panel's order and in the
// window's own texts: "HPK5: HPK5-0023B, IP20, Height 295mm, Width 156mm,
// Depth 192mm, Three Phase Control, Internal Bypass".
QString Proposal(const QString& family, const kx::StarterSize& size, const QStringList& features) {
    QStringList parts{size.Model.empty() ? QStringLiteral("none") : kx::ToQString(size.Model)};
    if (!size.Enclosure.empty()) parts << kx::ToQString(size.Enclosure);
    for (const auto& [caption, value] : {std::pair{kHeight, size.Height}, std::pair{kWidth, size.Width},
                                         std::pair{kDepth, size.Depth}}) {
        if (!value.empty()) parts << caption + u' ' + kx::ToQString(value);
    }
    parts << features;
    return family + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

// One family's panel: its edit box and the window's members for its labels.
using LabelMember = QLabel* TSoftStartSelect::*;
struct PanelPlan {
    const char* edit;
    LabelMember enclosure, heightCaption, height, widthCaption, width, depthCaption, depth;
    LabelMember feature1;
    const char* feature1Text;
    int feature1Width;
    LabelMember feature2;  // nullptr: none
    QSize enclosureSize, heightSize;
};

// A member label's object name is its member's name.
constexpr std::pair<LabelMember, const char*> LabelNames[] = {
    {&TSoftStartSelect::Label4, "Label4"},   {&TSoftStartSelect::Label5, "Label5"},
    {&TSoftStartSelect::Label6, "Label6"},   {&TSoftStartSelect::Label7, "Label7"},
    {&TSoftStartSelect::Label8, "Label8"},   {&TSoftStartSelect::Label9, "Label9"},
    {&TSoftStartSelect::Label10, "Label10"}, {&TSoftStartSelect::Label11, "Label11"},
    {&TSoftStartSelect::Label12, "Label12"}, {&TSoftStartSelect::Label13, "Label13"},
    {&TSoftStartSelect::Label14, "Label14"}, {&TSoftStartSelect::Label15, "Label15"},
    {&TSoftStartSelect::Label16, "Label16"}, {&TSoftStartSelect::Label17, "Label17"},
    {&TSoftStartSelect::Label18, "Label18"}, {&TSoftStartSelect::Label19, "Label19"},
    {&TSoftStartSelect::Label20, "Label20"}, {&TSoftStartSelect::Label21, "Label21"},
    {&TSoftStartSelect::Label22, "Label22"}, {&TSoftStartSelect::Label23, "Label23"},
    {&TSoftStartSelect::Label24, "Label24"}, {&TSoftStartSelect::Label25, "Label25"},
    {&TSoftStartSelect::Label26, "Label26"}, {&TSoftStartSelect::Label27, "Label27"},
    {&TSoftStartSelect::Label28, "Label28"}, {&TSoftStartSelect::Label29, "Label29"},
};

const char* NameOf(LabelMember member) {
    for (const auto& [m, name] : LabelNames)
        if (m == member) return name;
    return "";
}

}  // namespace

TSoftStartSelect::TSoftStartSelect() : kx::Form(kx::Placement::DesktopCenter) {
    setObjectName(QStringLiteral("SoftStartSelect"));
    setWindowTitle(QStringLiteral("Soft Starter Selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The model boxes lay out their texts as they are made: in a font that no
    // other window has loaded yet that would cost start-up time, so the
    // window takes its font when it is first shown, before anything else is
    // measured.
    BeforeFirstShow([this] { setFont(kx::WindowFont(kx::TahomaFamily, kx::EightPointPixels)); });
    const QFont captionFont = kx::WindowFont(kx::TahomaFamily, kx::TenPointPixels);

    Label1 = kx::MakeLabel(this, "Label1", QStringLiteral("Application"), 120, 17, 62, 16);
    Label2 = kx::MakeLabel(this, "Label2", QStringLiteral("Rating"), 392, 17, 36, 16);
    Label3 = kx::MakeLabel(this, "Label3", QStringLiteral("Speed"), 608, 17, 36, 16);
    for (QLabel* caption : {Label1, Label2, Label3}) {
        caption->setFont(captionFont);
        kx::FitToText(*caption);
    }

    ListBox1 = new kx::ListBox(kx::ListItems(kx::ApplicationDuty, &kx::ApplicationRecord::Caption), 13, this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(88, 48, 177, 73);
    ListBox2 = new kx::ListBox(kx::ListItems(kx::StarterRatings, &kx::StarterRatingRow::Caption), 13, this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(368, 48, 97, 73);
    ListBox3 = new kx::ListBox({"2 Pole", "4 Pole", "6 Pole", "8 Pole", "10 Pole"}, 13, this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setGeometry(570, 48, 121, 73);
    for (kx::ListBox* list : {ListBox1, ListBox2, ListBox3}) {
        // Opaque: a list paints its own frame and scroll bar background, so a
        // change inside it never repaints the window's surface, whose paint
        // runs the selection.
        list->setAutoFillBackground(true);
    }
    // Each list is named by the caption above it.
    ListBox1->setAccessibleName(Label1->text());
    ListBox2->setAccessibleName(Label2->text());
    ListBox3->setAccessibleName(Label3->text());

    const PanelPlan plans[3] = {
        {"RDV7", &TSoftStartSelect::Label18, &TSoftStartSelect::Label19, &TSoftStartSelect::Label22,
         &TSoftStartSelect::Label20, &TSoftStartSelect::Label23, &TSoftStartSelect::Label21,
         &TSoftStartSelect::Label24, &TSoftStartSelect::Label25, "Three Phase Control", 98, nullptr, {31, 13},
         {31, 13}},
        {"QTRe", &TSoftStartSelect::Label11, &TSoftStartSelect::Label12, &TSoftStartSelect::Label15,
         &TSoftStartSelect::Label13, &TSoftStartSelect::Label16, &TSoftStartSelect::Label14,
         &TSoftStartSelect::Label17, &TSoftStartSelect::Label26, "Two Phase Control", 90,
         &TSoftStartSelect::Label28, {31, 13}, {31, 13}},
        {"HPK5", &TSoftStartSelect::Label4, &TSoftStartSelect::Label5, &TSoftStartSelect::Label6,
         &TSoftStartSelect::Label7, &TSoftStartSelect::Label8, &TSoftStartSelect::Label9, &TSoftStartSelect::Label10,
         &TSoftStartSelect::Label27, "Three Phase Control", 98, &TSoftStartSelect::Label29, {57, 17}, {31, 21}},
    };
    const int panelLefts[3] = {64, 288, 512};
    QFrame* frames[3] = {};
    for (int f = 0; f < 3; ++f) {
        const PanelPlan& p = plans[f];
        auto* panel = new kx::GroupPanel(this);
        frames[f] = panel;
        // Opaque: what the selection writes inside a panel repaints the panel,
        // never the window's surface, whose paint runs the selection.
        panel->setAutoFillBackground(true);
        panel->setGeometry(panelLefts[f], 168, 201, 161);

        auto* edit = new kx::EditBox(QString::fromLatin1(p.edit), panel);
        edit->setObjectName(QString::fromLatin1(p.edit));
        edit->setGeometry(40, 16, 121, 21);
        auto label = [&](LabelMember member, const QString& text, int left, int top, QSize size) {
            this->*member = kx::MakeLabel(panel, NameOf(member), text, left, top, size.width(), size.height());
            panel->Holds(*(this->*member));
            return this->*member;
        };
        QLabel* enclosure = label(p.enclosure, QStringLiteral("Label4"), 88, 43, p.enclosureSize);
        QLabel* heightCaption = label(p.heightCaption, kHeight, 40, 66, {31, 13});
        QLabel* height = label(p.height, QStringLiteral("Label6"), 88, 66, p.heightSize);
        QLabel* widthCaption = label(p.widthCaption, kWidth, 40, 80, {28, 13});
        QLabel* width = label(p.width, QStringLiteral("Label8"), 88, 80, {31, 13});
        QLabel* depthCaption = label(p.depthCaption, kDepth, 40, 93, {29, 13});
        QLabel* depth = label(p.depth, QStringLiteral("Label10"), 88, 93, {37, 13});
        QStringList features{QString::fromLatin1(p.feature1Text)};
        if (p.feature2) features << kBypass;
        label(p.feature1, features[0], 40, 112, {p.feature1Width, 13});
        if (p.feature2) label(p.feature2, kBypass, 40, 128, {75, 13});
        // Screen-reader names: the family's whole proposal on its panel, the
        // family on its model box, and on each value what it measures (the
        // enclosure has no caption to borrow).
        const QString family = QString::fromLatin1(p.edit);
        panel->setAccessibleName(family);
        edit->setAccessibleName(family + QStringLiteral(" model"));
        kx::NameResultLabel(*enclosure, family + QStringLiteral(" Enclosure"));
        kx::NameResultLabel(*height, family + u' ' + heightCaption->text());
        kx::NameResultLabel(*width, family + u' ' + widthCaption->text());
        kx::NameResultLabel(*depth, family + u' ' + depthCaption->text());
        panels_[f] = {family, features, panel, edit, enclosure, height, width, depth, QString()};
    }
    Panel1 = frames[0];
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = frames[1];
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RDV7 = panels_[0].model;
    QTRe = panels_[1].model;
    HPK5 = panels_[2].model;

    Button1 = new QPushButton(QStringLiteral("Exit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(616, 344, 75, 25);
    Button1->setAutoFillBackground(true);  // its focus changes repaint the button only

    // Tab order: Button1, the three lists, then the edit box of each panel.
    QWidget* chain[] = {Button1, ListBox1, ListBox2, ListBox3, RDV7, QTRe, HPK5};
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
    Button1->setFocus();
    SetClientSize(771, 390);

    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { ListBox1Click(); };
    // currentRowChanged: the user's changes only, since SetItemIndex is silent.
    for (kx::ListBox* list : {ListBox1, ListBox2, ListBox3})
        kx::On(list, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    kx::On(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TSoftStartSelect::FormCreate() {
    ListBox1->SetItemIndex(1);
    ListBox2->SetItemIndex(1);
    ListBox3->SetItemIndex(1);
}

void TSoftStartSelect::ListBox1Click() {
    // The speed list is not read: no table depends on it.
    const kx::StarterSelection selection = kx::SelectStarters(ListBox1->ItemIndex(), ListBox2->ItemIndex());
    QStringList changed, proposals;
    for (std::size_t f = 0; f < panels_.size(); ++f) {
        FamilyPanel& p = panels_[f];
        const kx::StarterSize& shown = selection[f];
        SetEditText(p.model, kx::ToQString(shown.Model));
        SetLabelText(p.enclosure, kx::ToQString(shown.Enclosure));
        SetLabelText(p.height, kx::ToQString(shown.Height));
        SetLabelText(p.width, kx::ToQString(shown.Width));
        SetLabelText(p.depth, kx::ToQString(shown.Depth));
        const QString proposal = Proposal(p.family, shown, p.features);
        // The first proposals are heard with the window, in its description.
        if (!p.proposal.isEmpty() && proposal != p.proposal) changed << proposal;
        p.proposal = proposal;
        p.group->setAccessibleName(proposal);
        proposals << proposal;
    }
    // Qt tells a description change even when it is the same, and every
    // paint runs this handler.
    const QString description = proposals.join(QStringLiteral(". "));
    if (accessibleDescription() != description) setAccessibleDescription(description);
    // The focus is on a list: each changed proposal is heard whole, at once.
    if (!changed.isEmpty()) kx::Announce(*this, changed.join(QStringLiteral(". ")));
}

void TSoftStartSelect::Button1Click() { Close(); }
