#include "ui/windows/Softstart.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <utility>

#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/GroupPanel.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ShownValue.h"
#include "ui/windows/Layout.h"

namespace kx {

namespace {

using layout::Text;

// The captions of a family's sizes, beside the values and in what a screen
// reader hears.
constexpr std::u16string_view kHeight = u"Height";
constexpr std::u16string_view kWidth = u"Width";
constexpr std::u16string_view kDepth = u"Depth";
constexpr std::u16string_view kBypass = u"Internal Bypass";

// One family's panel, its rows from the top. The model box is named by the
// family and shows its name first; the control line is the family's own.
struct PanelLayout {
    const char* name;  // nullptr: the HPK5 panel has none
    QRect place;
    QRect model;
    Text enclosure, heightCaption, height, widthCaption, width, depthCaption, depth, control;
    Text bypass;  // of a family with an internal bypass
};

struct SoftStartLayout {
    const char* windowName;
    std::u16string_view title;
    QSize clientSize;
    std::array<layout::CaptionedList, 3> lists;  // application, rating, speed
    int listItemHeight;
    std::array<PanelLayout, 3> panels;  // in StarterFamilies order
    layout::Button exit;
};

constexpr SoftStartLayout Window{
    .windowName = "SoftStartSelect",
    .title = u"Soft Starter Selection",
    .clientSize = {771, 390},
    .lists = {{
        {.caption = {"Label1", u"Application", {120, 17, 62, 16}},
         .name = "ListBox1",
         .items = [] { return ListItems(ApplicationDuty, &ApplicationRecord::Caption); },
         .place = {88, 48, 177, 73}},
        {.caption = {"Label2", u"Rating", {392, 17, 36, 16}},
         .name = "ListBox2",
         .items = [] { return ListItems(StarterRatings, &StarterRatingRow::Caption); },
         .place = {368, 48, 97, 73}},
        {.caption = {"Label3", u"Speed", {608, 17, 36, 16}},
         .name = "ListBox3",
         .items = [] { return ListItems(StarterSpeedCaptions, std::identity{}); },
         .place = {570, 48, 121, 73}},
    }},
    .listItemHeight = 13,
    .panels = {{
        {.name = "Panel1",
         .place = {64, 168, 201, 161},
         .model = {40, 16, 121, 21},
         .enclosure = {"Label18", u"Label4", {88, 43, 31, 13}},
         .heightCaption = {"Label19", kHeight, {40, 66, 31, 13}},
         .height = {"Label22", u"Label6", {88, 66, 31, 13}},
         .widthCaption = {"Label20", kWidth, {40, 80, 28, 13}},
         .width = {"Label23", u"Label8", {88, 80, 31, 13}},
         .depthCaption = {"Label21", kDepth, {40, 93, 29, 13}},
         .depth = {"Label24", u"Label10", {88, 93, 37, 13}},
         .control = {"Label25", {}, {40, 112, 98, 13}},
         .bypass = {}},
        {.name = "Panel2",
         .place = {288, 168, 201, 161},
         .model = {40, 16, 121, 21},
         .enclosure = {"Label11", u"Label4", {88, 43, 31, 13}},
         .heightCaption = {"Label12", kHeight, {40, 66, 31, 13}},
         .height = {"Label15", u"Label6", {88, 66, 31, 13}},
         .widthCaption = {"Label13", kWidth, {40, 80, 28, 13}},
         .width = {"Label16", u"Label8", {88, 80, 31, 13}},
         .depthCaption = {"Label14", kDepth, {40, 93, 29, 13}},
         .depth = {"Label17", u"Label10", {88, 93, 37, 13}},
         .control = {"Label26", {}, {40, 112, 90, 13}},
         .bypass = {"Label28", kBypass, {40, 128, 75, 13}}},
        {.name = nullptr,
         .place = {512, 168, 201, 161},
         .model = {40, 16, 121, 21},
         .enclosure = {"Label4", u"Label4", {88, 43, 57, 17}},
         .heightCaption = {"Label5", kHeight, {40, 66, 31, 13}},
         .height = {"Label6", u"Label6", {88, 66, 31, 21}},
         .widthCaption = {"Label7", kWidth, {40, 80, 28, 13}},
         .width = {"Label8", u"Label8", {88, 80, 31, 13}},
         .depthCaption = {"Label9", kDepth, {40, 93, 29, 13}},
         .depth = {"Label10", u"Label10", {88, 93, 37, 13}},
         .control = {"Label27", {}, {40, 112, 98, 13}},
         .bypass = {"Label29", kBypass, {40, 128, 75, 13}}},
    }},
    .exit = {"Button1", u"Exit", {616, 344, 75, 25}},
};

// The lines every model of a family has, below its sizes.
QStringList Features(const StarterFamilyRecord& family) {
    QStringList features{ToQString(family.Control)};
    if (family.InternalBypass) features << ToQString(kBypass);
    return features;
}

// What a panel shows below its model box, in its order: "IP20, Height
// 295mm, Width 156mm, Depth 192mm, Three Phase Control, Internal Bypass".
QString Details(const StarterFamilyRecord& family, const StarterSize& size) {
    QStringList parts;
    if (!size.Enclosure.empty()) parts << ToQString(size.Enclosure);
    for (const auto& [caption, value] :
         {std::pair{kHeight, size.Height}, std::pair{kWidth, size.Width}, std::pair{kDepth, size.Depth}}) {
        if (!value.empty()) parts << ToQString(caption) + u' ' + ToQString(value);
    }
    parts << Features(family);
    return parts.join(QStringLiteral(", "));
}

// One family's proposal as one phrase, in the panel's order and in the
// window's own texts: "HPK5: HPK5-0023B, IP20, Height 295mm, Width 156mm,
// Depth 192mm, Three Phase Control, Internal Bypass".
QString Proposal(const StarterFamilyRecord& family, const StarterSize& size, const QString& details) {
    const QString model = size.Model.empty() ? QStringLiteral("none") : ToQString(size.Model);
    return ToQString(family.Name) + QStringLiteral(": ") + model + QStringLiteral(", ") + details;
}

}  // namespace

TSoftStartSelect::TSoftStartSelect() : Form(Placement::DesktopCenter) {
    setObjectName(QString::fromLatin1(Window.windowName));
    setWindowTitle(ToQString(Window.title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The model boxes lay out their texts as they are made: in a font that no
    // other window has loaded yet that would cost start-up time, so the
    // window takes its font when it is first shown, before anything else is
    // measured.
    BeforeFirstShow([this] { setFont(WindowFont(kTahomaFamily, kEightPointPixels)); });
    CreateLists();
    for (std::size_t f = 0; f < panels_.size(); ++f) CreatePanel(f);
    QPushButton* exit = layout::MakeButton(*this, Window.exit);
    exit->setAutoFillBackground(true);  // its focus changes repaint the button only
    // The button, the three lists, then the model box of each panel.
    QWidget* chain[] = {exit, ListBox1, ListBox2, ListBox3, panels_[0].model, panels_[1].model, panels_[2].model};
    for (std::size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
    exit->setFocus();
    SetClientSize(Window.clientSize.width(), Window.clientSize.height());

    OnCreate = [this] { FormCreate(); };
    OnPaint = [this] { ListBox1Click(); };
    // currentRowChanged: the user's changes only, since SetItemIndex is silent.
    for (ListBox* list : {ListBox1, ListBox2, ListBox3})
        On(list, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    On(exit, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The captions, then the lists, each list named by its caption.
void TSoftStartSelect::CreateLists() {
    const QFont captionFont = WindowFont(kTahomaFamily, kTenPointPixels);
    for (const layout::CaptionedList& row : Window.lists) layout::MakeText(*this, row.caption, &captionFont);
    ListBox** lists[] = {&ListBox1, &ListBox2, &ListBox3};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        ListBox* made = *lists[i] = layout::MakeList(*this, Window.lists[i], Window.listItemHeight);
        // Opaque: a list paints its own frame and scroll bar background, so a
        // change inside it never repaints the window's surface, whose paint
        // runs the selection.
        made->setAutoFillBackground(true);
    }
}

// One family's panel: its model box, its values under their captions and
// the lines every one of its models has.
void TSoftStartSelect::CreatePanel(std::size_t f) {
    const PanelLayout& layout = Window.panels[f];
    const StarterFamilyRecord& family = StarterFamilies[f];
    const QString name = ToQString(family.Name);
    auto* panel = new GroupPanel(this);
    if (layout.name) panel->setObjectName(QString::fromLatin1(layout.name));
    // Opaque: what the selection writes inside a panel repaints the panel,
    // never the window's surface, whose paint runs the selection.
    panel->setAutoFillBackground(true);
    panel->setGeometry(layout.place);
    panel->setAccessibleName(name);
    auto* model = new EditBox(name, panel);
    model->setObjectName(name);
    model->setGeometry(layout.model);
    model->setAccessibleName(name + QStringLiteral(" model"));

    auto caption = [&](const Text& row) { panel->Holds(*layout::MakeText(*panel, row)); };
    // Each value says what it measures: the caption beside it, or for the
    // enclosure, which has none, its own.
    auto value = [&](const Text& row, const QString& what) {
        ShownValue* made = layout::MakeValue(*panel, row);
        made->Names(name + u' ' + what);
        panel->Holds(*made);
        return made;
    };
    ShownValue* enclosure = value(layout.enclosure, QStringLiteral("Enclosure"));
    caption(layout.heightCaption);
    ShownValue* height = value(layout.height, ToQString(kHeight));
    caption(layout.widthCaption);
    ShownValue* width = value(layout.width, ToQString(kWidth));
    caption(layout.depthCaption);
    ShownValue* depth = value(layout.depth, ToQString(kDepth));
    caption({layout.control.name, family.Control, layout.control.place});
    if (family.InternalBypass) caption(layout.bypass);
    panels_[f] = {&family, panel, model, enclosure, height, width, depth};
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
    const StarterSelection selection = SelectStarters(ListBox1->ItemIndex(), ListBox2->ItemIndex());
    QStringList proposals;
    for (std::size_t f = 0; f < panels_.size(); ++f) {
        const FamilyPanel& p = panels_[f];
        const StarterSize& shown = selection[f];
        // The box may hold what the user typed; the same code is not written
        // again, so that a paint leaves the caret where the user put it.
        const QString model = ToQString(shown.Model);
        if (p.model->text() != model) ShowText(*p.model, model);
        p.enclosure->Show(ToQString(shown.Enclosure));
        p.height->Show(ToQString(shown.Height));
        p.width->Show(ToQString(shown.Width));
        p.depth->Show(ToQString(shown.Depth));
        const QString details = Details(*p.family, shown);
        // A changed proposal is heard whole, at once, the focus being on a list.
        proposals << Proposal(*p.family, shown, details);
        p.group->Summarize(proposals.back());
        // Heard after the box's code, as it reads below the box.
        if (p.model->accessibleDescription() != details) p.model->setAccessibleDescription(details);
    }
    // The first proposals are heard with the window, in its description. Qt
    // tells a description change even when it is the same.
    const QString description = proposals.join(QStringLiteral(". "));
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

void TSoftStartSelect::Button1Click() { Close(); }

}  // namespace kx
