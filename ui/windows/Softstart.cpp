#include "ui/windows/Softstart.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/app/Accessibility.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/EditBox.h"
#include "ui/app/Fonts.h"
#include "ui/app/Text.h"
#include "ui/widgets/Label.h"

TSoftStartSelect* SoftStartSelect = nullptr;

namespace {

// Only a text that differs is written: an unchanged write must not repaint
// anything, since the window's own paint runs the selection.
void SetLabelText(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    label->adjustSize();  // labels size themselves to their text
    kx::UpdateResultName(*label);
}

void SetEditText(QLineEdit* edit, const QString& text) {
    if (edit->text() == text) return;
    kx::ShowText(*edit, text);
}

// The lists' items are the captions of the core's rows, in row order.
QStringList ApplicationItems() {
    QStringList items;
    for (const kx::ApplicationRecord& application : kx::ApplicationDuty) items << kx::ToQString(application.Caption);
    return items;
}

QStringList RatingItems() {
    QStringList items;
    for (const kx::StarterRatingRow& rating : kx::StarterRatings)
        if (!rating.Caption.empty()) items << kx::ToQString(rating.Caption);  // the last row has no item
    return items;
}

struct PanelPlan {
    const char* edit;
    const char* initial;
    const char *enclosure, *heightCaption, *height, *widthCaption, *width, *depthCaption, *depth;
    const char* feature1;
    const char* feature1Text;
    int feature1Width;
    const char* feature2;  // nullptr: none
    QSize enclosureSize, heightSize;
};

}  // namespace

TSoftStartSelect::TSoftStartSelect() : kx::Form(kx::Placement::DesktopCenter) {
    setObjectName(QStringLiteral("SoftStartSelect"));
    setWindowTitle(QStringLiteral("Soft Starter Selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(kx::WindowFont(QStringLiteral("Tahoma"), 11));
    const QFont captionFont = kx::WindowFont(QStringLiteral("Tahoma"), 13);

    Label1 = kx::MakeLabel(this, "Label1", QStringLiteral("Application"), 120, 17, 62, 16);
    Label2 = kx::MakeLabel(this, "Label2", QStringLiteral("Rating"), 392, 17, 36, 16);
    Label3 = kx::MakeLabel(this, "Label3", QStringLiteral("Speed"), 608, 17, 36, 16);
    for (QLabel* caption : {Label1, Label2, Label3}) {
        caption->setFont(captionFont);
        caption->adjustSize();
    }

    ListBox1 = new kx::ListBox(ApplicationItems(), 13, this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(88, 48, 177, 73);
    ListBox2 = new kx::ListBox(RatingItems(), 13, this);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setGeometry(368, 48, 97, 73);
    ListBox3 = new kx::ListBox({"2 Pole", "4 Pole", "6 Pole", "8 Pole", "10 Pole"}, 13, this);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setGeometry(570, 48, 121, 73);
    // Each list is named by the caption above it.
    ListBox1->setAccessibleName(Label1->text());
    ListBox2->setAccessibleName(Label2->text());
    ListBox3->setAccessibleName(Label3->text());

    const PanelPlan plans[3] = {
        {"RDV7", "RDV7", "Label18", "Label19", "Label22", "Label20", "Label23", "Label21", "Label24", "Label25",
         "Three Phase Control", 98, nullptr, {31, 13}, {31, 13}},
        {"QTRe", "QTRe", "Label11", "Label12", "Label15", "Label13", "Label16", "Label14", "Label17", "Label26",
         "Two Phase Control", 90, "Label28", {31, 13}, {31, 13}},
        {"HPK5", "HPK5", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label27",
         "Three Phase Control", 98, "Label29", {57, 17}, {31, 21}},
    };
    const int panelLefts[3] = {64, 288, 512};
    const kx::StarterFamily families[3] = {kx::StarterFamily::RDV7, kx::StarterFamily::QTRe,
                                           kx::StarterFamily::HPK5};
    QFrame* frames[3] = {};
    for (int f = 0; f < 3; ++f) {
        const PanelPlan& p = plans[f];
        auto* panel = frames[f] = new QFrame(this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // Opaque: what the selection writes inside a panel repaints the panel,
        // never the window's surface, whose paint runs the selection.
        panel->setAutoFillBackground(true);
        panel->setGeometry(panelLefts[f], 168, 201, 161);

        auto* edit = new kx::EditBox(QString::fromLatin1(p.initial), panel);
        edit->setObjectName(QString::fromLatin1(p.edit));
        edit->setGeometry(40, 16, 121, 21);
        QLabel* enclosure = kx::MakeLabel(panel, p.enclosure, QStringLiteral("Label4"), 88, 43, p.enclosureSize.width(), p.enclosureSize.height());
        QLabel* heightCaption = kx::MakeLabel(panel, p.heightCaption, QStringLiteral("Height"), 40, 66, 31, 13);
        QLabel* height = kx::MakeLabel(panel, p.height, QStringLiteral("Label6"), 88, 66, p.heightSize.width(), p.heightSize.height());
        QLabel* widthCaption = kx::MakeLabel(panel, p.widthCaption, QStringLiteral("Width"), 40, 80, 28, 13);
        QLabel* width = kx::MakeLabel(panel, p.width, QStringLiteral("Label8"), 88, 80, 31, 13);
        QLabel* depthCaption = kx::MakeLabel(panel, p.depthCaption, QStringLiteral("Depth"), 40, 93, 29, 13);
        QLabel* depth = kx::MakeLabel(panel, p.depth, QStringLiteral("Label10"), 88, 93, 37, 13);
        kx::MakeLabel(panel, p.feature1, QString::fromLatin1(p.feature1Text), 40, 112, p.feature1Width, 13);
        if (p.feature2) kx::MakeLabel(panel, p.feature2, QStringLiteral("Internal Bypass"), 40, 128, 75, 13);
        // Screen-reader names: the family on its panel and model box, and on
        // each value what it measures (the enclosure has no caption to borrow).
        const QString family = QString::fromLatin1(p.edit);
        panel->setAccessibleName(family);
        edit->setAccessibleName(family + QStringLiteral(" model"));
        kx::NameResultLabel(*enclosure, family + QStringLiteral(" Enclosure"));
        kx::NameResultLabel(*height, family + u' ' + heightCaption->text());
        kx::NameResultLabel(*width, family + u' ' + widthCaption->text());
        kx::NameResultLabel(*depth, family + u' ' + depthCaption->text());
        panels_[f] = {families[f], edit, enclosure, height, width, depth};
    }
    Panel1 = frames[0];
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel2 = frames[1];
    Panel2->setObjectName(QStringLiteral("Panel2"));
    RDV7 = panels_[0].model;
    QTRe = panels_[1].model;
    HPK5 = panels_[2].model;
    QLabel** named[] = {&Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,  &Label10, &Label11, &Label12,
                        &Label13, &Label14, &Label15, &Label16, &Label17, &Label18, &Label19, &Label20, &Label21,
                        &Label22, &Label23, &Label24, &Label25, &Label26, &Label27, &Label28, &Label29};
    for (int i = 0; i < 26; ++i) *named[i] = findChild<QLabel*>(QStringLiteral("Label%1").arg(i + 4));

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
    kx::ResultChanges changes;  // the new model codes, heard where the focus is
    for (int f = 0; f < 3; ++f) {
        QLineEdit* model = panels_[f].model;
        const QString before = model->text();
        SetEditText(model, kx::ToQString(selection[f].Model));
        changes.Add(model->accessibleName(), before, model->text());
    }
    changes.Announce(*this);
    // The sizes follow the text now in each edit box, last family first.
    for (int f = 2; f >= 0; --f) {
        const FamilyPanel& p = panels_[f];
        const QString model = p.model->text();
        const std::optional<kx::StarterSize> row = kx::FindStarterSize(
            p.family, std::u16string_view(reinterpret_cast<const char16_t*>(model.utf16()), model.size()));
        const kx::StarterSize shown = row.value_or(kx::StarterSize{});
        SetLabelText(p.enclosure, kx::ToQString(shown.Enclosure));
        SetLabelText(p.height, kx::ToQString(shown.Height));
        SetLabelText(p.width, kx::ToQString(shown.Width));
        SetLabelText(p.depth, kx::ToQString(shown.Depth));
    }
}

void TSoftStartSelect::Button1Click() { Close(); }
