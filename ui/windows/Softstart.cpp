#include "ui/windows/Softstart.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <utility>

#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupPanel.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ShownValue.h"

namespace {

// The captions of a family's sizes, beside the values and in what a screen
// reader hears.
const QString kHeight = QStringLiteral("Height");
const QString kWidth = QStringLiteral("Width");
const QString kDepth = QStringLiteral("Depth");
const QString kBypass = QStringLiteral("Internal Bypass");

// The lines every model of a family has, below its sizes.
QStringList Features(const kx::StarterFamilyRecord& family) {
    QStringList features{kx::ToQString(family.Control)};
    if (family.InternalBypass) features << kBypass;
    return features;
}

// What a panel shows below its model box, in its order: "IP20, Height
// 295mm, Width 156mm, Depth 192mm, Three Phase Control, Internal Bypass".
QString Details(const kx::StarterFamilyRecord& family, const kx::StarterSize& size) {
    QStringList parts;
    if (!size.Enclosure.empty()) parts << kx::ToQString(size.Enclosure);
    for (const auto& [caption, value] : {std::pair{kHeight, size.Height}, std::pair{kWidth, size.Width},
                                         std::pair{kDepth, size.Depth}}) {
        if (!value.empty()) parts << caption + u' ' + kx::ToQString(value);
    }
    parts << Features(family);
    return parts.join(QStringLiteral(", "));
}

// One family's proposal as one phrase, in the panel's order and in the
// window's own texts: "HPK5: HPK5-0023B, IP20, Height 295mm, Width 156mm,
// Depth 192mm, Three Phase Control, Internal Bypass".
QString Proposal(const kx::StarterFamilyRecord& family, const kx::StarterSize& size) {
    const QString model = size.Model.empty() ? QStringLiteral("none") : kx::ToQString(size.Model);
    return kx::ToQString(family.Name) + QStringLiteral(": ") + model + QStringLiteral(", ") + Details(family, size);
}

// A member of the window and its object name, written once.
template <class T>
struct Member {
    T* TSoftStartSelect::*member;
    const char* name;
};
#define KX_MEMBER(name) {&TSoftStartSelect::name, #name}

}  // namespace

// Where one family's panel stands and which of the window's members its
// components are, in the panel's order from the top.
struct TSoftStartSelect::PanelPlan {
    kx::StarterFamily family;
    int left;
    Member<kx::ShownValue> enclosure;
    Member<QLabel> heightCaption;
    Member<kx::ShownValue> height;
    Member<QLabel> widthCaption;
    Member<kx::ShownValue> width;
    Member<QLabel> depthCaption;
    Member<kx::ShownValue> depth;
    Member<QLabel> control;
    int controlWidth;
    Member<QLabel> bypass;  // of a family with an internal bypass
    QSize enclosureSize, heightSize;
};

namespace {

using Plan = TSoftStartSelect::PanelPlan;
const Plan kPlans[] = {
    {kx::StarterFamily::RDV7, 64, KX_MEMBER(Label18), KX_MEMBER(Label19), KX_MEMBER(Label22), KX_MEMBER(Label20),
     KX_MEMBER(Label23), KX_MEMBER(Label21), KX_MEMBER(Label24), KX_MEMBER(Label25), 98, {nullptr, ""}, {31, 13},
     {31, 13}},
    {kx::StarterFamily::QTRe, 288, KX_MEMBER(Label11), KX_MEMBER(Label12), KX_MEMBER(Label15), KX_MEMBER(Label13),
     KX_MEMBER(Label16), KX_MEMBER(Label14), KX_MEMBER(Label17), KX_MEMBER(Label26), 90, KX_MEMBER(Label28),
     {31, 13}, {31, 13}},
    {kx::StarterFamily::HPK5, 512, KX_MEMBER(Label4), KX_MEMBER(Label5), KX_MEMBER(Label6), KX_MEMBER(Label7),
     KX_MEMBER(Label8), KX_MEMBER(Label9), KX_MEMBER(Label10), KX_MEMBER(Label27), 98, KX_MEMBER(Label29),
     {57, 17}, {31, 21}},
};
#undef KX_MEMBER

const Plan& PlanOf(kx::StarterFamily family) {
    for (const Plan& plan : kPlans)
        if (plan.family == family) return plan;
    throw std::logic_error("no panel for a soft starter family");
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
    CreateLists();
    for (std::size_t f = 0; f < kx::StarterFamilies.size(); ++f) CreatePanel(f);
    Panel1 = panels_[0].group;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = panels_[1].group;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RDV7 = panels_[0].model;
    QTRe = panels_[1].model;
    HPK5 = panels_[2].model;
    Button1 = new QPushButton(QStringLiteral("Exit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(616, 344, 75, 25);
    Button1->setAutoFillBackground(true);  // its focus changes repaint the button only
    SetTabOrder();
    SetClientSize(771, 390);
    Bind();
}

// The three lists under their captions; each list is named by its caption.
void TSoftStartSelect::CreateLists() {
    const QFont captionFont = kx::WindowFont(kx::TahomaFamily, kx::TenPointPixels);
    Label1 = kx::MakeLabel(this, "Label1", QStringLiteral("Application"), 120, 17, 62, 16, &captionFont);
    Label2 = kx::MakeLabel(this, "Label2", QStringLiteral("Rating"), 392, 17, 36, 16, &captionFont);
    Label3 = kx::MakeLabel(this, "Label3", QStringLiteral("Speed"), 608, 17, 36, 16, &captionFont);
    auto list = [this](const QStringList& items, const char* name, const QRect& place, const QLabel* caption) {
        auto* made = new kx::ListBox(items, 13, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(place);
        made->setAccessibleName(caption->text());
        // Opaque: a list paints its own frame and scroll bar background, so a
        // change inside it never repaints the window's surface, whose paint
        // runs the selection.
        made->setAutoFillBackground(true);
        return made;
    };
    ListBox1 = list(kx::ListItems(kx::ApplicationDuty, &kx::ApplicationRecord::Caption), "ListBox1",
                    {88, 48, 177, 73}, Label1);
    ListBox2 = list(kx::ListItems(kx::StarterRatings, &kx::StarterRatingRow::Caption), "ListBox2",
                    {368, 48, 97, 73}, Label2);
    ListBox3 = list(kx::ListItems(kx::StarterSpeedCaptions, std::identity{}), "ListBox3", {570, 48, 121, 73}, Label3);
}

// One family's panel: its model box, its values under their captions and
// the lines every one of its models has.
void TSoftStartSelect::CreatePanel(std::size_t f) {
    const kx::StarterFamilyRecord& family = kx::StarterFamilies[f];
    const PanelPlan& plan = PlanOf(family.Family);
    const QString name = kx::ToQString(family.Name);
    auto* panel = new kx::GroupPanel(this);
    // Opaque: what the selection writes inside a panel repaints the panel,
    // never the window's surface, whose paint runs the selection.
    panel->setAutoFillBackground(true);
    panel->setGeometry(plan.left, 168, 201, 161);
    panel->setAccessibleName(name);
    auto* model = new kx::EditBox(name, panel);
    model->setObjectName(name);
    model->setGeometry(40, 16, 121, 21);
    model->setAccessibleName(name + QStringLiteral(" model"));

    auto caption = [&](Member<QLabel> m, const QString& text, int top, QSize size) {
        this->*m.member = kx::MakeLabel(panel, m.name, text, 40, top, size.width(), size.height());
        panel->Holds(*(this->*m.member));
        return this->*m.member;
    };
    // Each value says what it measures: the caption beside it, or for the
    // enclosure, which has none, its own.
    auto value = [&](Member<kx::ShownValue> m, const QString& initial, int top, QSize size, const QString& what) {
        auto* made = new kx::ShownValue(panel, m.name, initial, {88, top, size.width(), size.height()});
        made->Names(name + u' ' + what);
        panel->Holds(*made);
        return this->*m.member = made;
    };
    kx::ShownValue* enclosure = value(plan.enclosure, QStringLiteral("Label4"), 43, plan.enclosureSize,
                                      QStringLiteral("Enclosure"));
    caption(plan.heightCaption, kHeight, 66, {31, 13});
    kx::ShownValue* height = value(plan.height, QStringLiteral("Label6"), 66, plan.heightSize, kHeight);
    caption(plan.widthCaption, kWidth, 80, {28, 13});
    kx::ShownValue* width = value(plan.width, QStringLiteral("Label8"), 80, {31, 13}, kWidth);
    caption(plan.depthCaption, kDepth, 93, {29, 13});
    kx::ShownValue* depth = value(plan.depth, QStringLiteral("Label10"), 93, {37, 13}, kDepth);
    caption(plan.control, kx::ToQString(family.Control), 112, {plan.controlWidth, 13});
    if (family.InternalBypass) caption(plan.bypass, kBypass, 128, {75, 13});
    panels_[f] = {&family, panel, model, enclosure, height, width, depth};
}

// Button1, the three lists, then the model box of each panel.
void TSoftStartSelect::SetTabOrder() {
    QWidget* chain[] = {Button1, ListBox1, ListBox2, ListBox3, RDV7, QTRe, HPK5};
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
    Button1->setFocus();
}

void TSoftStartSelect::Bind() {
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

// Every paint runs this: only what differs is written, and nothing that is
// written repaints the window's surface.
void TSoftStartSelect::ListBox1Click() {
    // The speed list is not read: no table depends on it.
    const kx::StarterSelection selection = kx::SelectStarters(ListBox1->ItemIndex(), ListBox2->ItemIndex());
    QStringList proposals;
    for (std::size_t f = 0; f < panels_.size(); ++f) {
        const FamilyPanel& p = panels_[f];
        const kx::StarterSize& shown = selection[f];
        // The box may hold what the user typed; the same code is not written
        // again, so that a paint leaves the caret where the user put it.
        const QString model = kx::ToQString(shown.Model);
        if (p.model->text() != model) kx::ShowText(*p.model, model);
        p.enclosure->Show(kx::ToQString(shown.Enclosure));
        p.height->Show(kx::ToQString(shown.Height));
        p.width->Show(kx::ToQString(shown.Width));
        p.depth->Show(kx::ToQString(shown.Depth));
        // A changed proposal is heard whole, at once, the focus being on a list.
        proposals << Proposal(*p.family, shown);
        p.group->Summarize(proposals.back());
        // Heard after the box's code, as it reads below the box.
        const QString details = Details(*p.family, shown);
        if (p.model->accessibleDescription() != details) p.model->setAccessibleDescription(details);
    }
    // The first proposals are heard with the window, in its description. Qt
    // tells a description change even when it is the same.
    const QString description = proposals.join(QStringLiteral(". "));
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

void TSoftStartSelect::Button1Click() { Close(); }
