#include "ui/windows/StaticPF.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <functional>

#include "core/capacitors.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/ShownValue.h"
#include "ui/windows/Layout.h"

namespace kx {

namespace {

using layout::Text;

// A capacitor's caption and, beside it, its code.
struct CapacitorRow {
    Text caption, value;
};

struct StaticPfLayout {
    const char* windowName;
    std::u16string_view title;
    QSize clientSize;
    std::array<layout::CaptionedList, 2> lists;  // rating, pole count; each caption left of its list
    int listItemHeight;
    std::array<CapacitorRow, 3> capacitors;
    layout::Button exit;
};

constexpr StaticPfLayout Window{
    .windowName = "Staticpfform",
    .title = u"Static Power Factor",
    .clientSize = {317, 219},
    .lists = {{
        {.caption = {"Label1", u"Motor KW", {16, 24, 47, 13}},
         .name = "ListBox2",
         .items = [] { return ListItems(CapacitorRatings, &CapacitorRatingRow::Caption); },
         .place = {69, 24, 60, 42}},
        {.caption = {"Label2", u"Motor Poles", {162, 24, 56, 13}},
         .name = "ListBox1",
         .items = [] { return ListItems(CapacitorPoleCaptions, std::identity{}); },
         .place = {224, 24, 57, 42}},
    }},
    .listItemHeight = 13,
    .capacitors = {{
        {{"Label3", u"Capacitor 1", {69, 96, 65, 16}}, {"Label6", {}, {200, 96, 37, 16}}},
        {{"Label4", u"Capacitor 2", {69, 115, 65, 16}}, {"Label7", {}, {200, 115, 37, 16}}},
        {{"Label5", u"Capacitor 3", {69, 134, 65, 16}}, {"Label8", {}, {200, 134, 37, 16}}},
    }},
    .exit = {"ExitButton", u"Exit", {200, 169, 75, 25}},
};

}  // namespace

TStaticpfform::TStaticpfform() : Form(Placement::MainFormCenter) {
    setObjectName(QString::fromLatin1(Window.windowName));
    setWindowTitle(ToQString(Window.title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont(kTahomaFamily, kEightPointPixels));

    CreateLists();
    CreateCapacitors();
    QPushButton* exit = layout::MakeButton(*this, Window.exit);
    setTabOrder(exit, ListBox1);
    setTabOrder(ListBox1, ListBox2);
    exit->setFocus();  // first in tab order
    SetClientSize(Window.clientSize.width(), Window.clientSize.height());

    OnCreate = [this] { FormCreate(); };
    OnShow = [this] { FormShow(); };
    OnClick = [this] { FormClick(); };
    // currentRowChanged: the user's changes only, since SetItemIndex is silent.
    On(ListBox1, &QListWidget::currentRowChanged, this, [this] { FormClick(); });
    On(ListBox2, &QListWidget::currentRowChanged, this, [this] { FormClick(); });
    On(exit, &QPushButton::clicked, this, [this] { ExitButtonClick(); });
}

// Each list named by its caption for a screen reader. The captions keep the
// widths they were drawn with. Narrowed stretches are fonts of their own,
// loaded only when the window is about to be seen.
void TStaticpfform::CreateLists() {
    ListBox** lists[] = {&ListBox2, &ListBox1};
    for (std::size_t i = 0; i < std::size(lists); ++i) {
        const layout::CaptionedList& row = Window.lists[i];
        QLabel* caption = layout::MakeText(*this, row.caption);
        *lists[i] = layout::MakeList(*this, row, Window.listItemHeight);
        BeforeFirstShow([caption, room = row.caption.place.width()] { NarrowToFit(*caption, room); });
    }
}

// Which capacitor each value is, from the caption beside it; a new code is
// heard without moving the focus from its list.
void TStaticpfform::CreateCapacitors() {
    const QFont large = WindowFont(kTahomaFamily, kTenPointPixels);
    std::array<QLabel*, 3> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = layout::MakeText(*this, Window.capacitors[i].caption, &large);
    ShownValue** values[] = {&Label6, &Label7, &Label8};
    for (std::size_t i = 0; i < std::size(values); ++i) {
        *values[i] = layout::MakeValue(*this, Window.capacitors[i].value, &large);
        (*values[i])->Names(captions[i]->text(), true);
    }
    Label4 = captions[1];
    Label5 = captions[2];
}

void TStaticpfform::FormCreate() {
    ListBox1->SetItemIndex(1);
    ListBox2->SetItemIndex(1);
    Label4->hide();
    Label5->hide();
    for (ShownValue* value : {Label6, Label7, Label8}) value->Show(QString());
}

// Touches only the first two values and the second caption: the third still
// belongs to the current selection, since every change ran FormClick.
void TStaticpfform::FormShow() { ShowChoice(false); }

void TStaticpfform::FormClick() { ShowChoice(true); }

// A caption shows beside its value only.
void TStaticpfform::ShowChoice(bool withThird) {
    const CapacitorChoice choice = LookupCapacitors(ListBox2->ItemIndex(), ListBox1->ItemIndex());
    Label6->Show(ToQString(choice.Capacitor1));
    Label7->Show(ToQString(choice.Capacitor2));
    Label4->setVisible(!choice.Capacitor2.empty());
    if (!withThird) return;
    Label8->Show(ToQString(choice.Capacitor3));
    Label5->setVisible(!choice.Capacitor3.empty());
}

void TStaticpfform::ExitButtonClick() { Close(); }

}  // namespace kx
