#include "ui/windows/UnitConvert.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "ui/app/Fonts.h"
#include "ui/app/HelpContext.h"
#include "ui/app/Text.h"
#include "ui/widgets/EditBox.h"
#include "ui/widgets/ShownValue.h"

namespace kx {

namespace {

QString InUserFormat(std::u16string_view number) {
    QString text = ToQString(number);
    text.replace(u'.', QChar(FormatSettings.DecimalSeparator));
    return text;
}

bool IsWithin(const QWidget* widget, const QWidget* container) {
    return widget && (widget == container || container->isAncestorOf(widget));
}

}  // namespace

TUnitConvert::TUnitConvert(const TUnitConvertLayout& layout)
    : Form(Placement::ScreenCenter), layout_(layout), handler_(layout.handler) {
    SetUpFrame();
    for (std::size_t place = 0; place < layout.places.size(); ++place) CreateControl(place);
    ShowFirstValues();
    SetTabOrder();
    // No recalculation on redraw: a failure report that covers the window and
    // closes would otherwise report the same failure again, without end.
    Bind();
}

void TUnitConvert::SetUpFrame() {
    setObjectName(QString::fromLatin1(layout_.windowName));
    setWindowTitle(ToQString(layout_.title));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (layout_.resizable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setFont(WindowFont(kSystemFamily, kTenPointPixels));
    SetHelpContext(*this, layout_.helpContext);
    SetClientSize(layout_.clientWidth, layout_.clientHeight);
    if (layout_.resizable) {
        // The client size is only the first size of a resizable frame.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(layout_.clientWidth, layout_.clientHeight);
    }
}

void TUnitConvert::CreateControl(std::size_t index) {
    using Role = TUnitConvertLayout::Role;
    const TUnitConvertLayout::Place& place = layout_.places[index];
    const QRect rect(place.left, place.top, place.width, place.height);
    auto group = [&](const QString& caption, const char* name) {
        // Both groups list the table's captions in table order, so item N of
        // either is row N.
        QStringList captions;
        for (const UnitEntry& row : layout_.table) captions << ToQString(row.Caption);
        auto* made = new RadioGroup(caption, captions, kConversionHelpContext, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        made->Arrange();
        return made;
    };
    // A static symbol paints its own background; a plain one is drawn on the
    // window's surface.
    auto symbol = [&](const char* name, const QFont* font) {
        auto* made = new ShownValue(this, name, QString(), rect, font);
        made->setAutoFillBackground(layout_.labels == TUnitConvertLayout::LabelKind::Static);
        return made;
    };
    auto box = [&](const char* name) {
        auto* made = new EditBox(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(rect);
        return made;
    };
    switch (place.role) {
    case Role::InputGroup: InputGroup = group(QStringLiteral("From"), "InputGroup"); break;
    case Role::OutputGroup: OutputGroup = group(QStringLiteral("To"), "OutputGroup"); break;
    case Role::FromUnit: {
        const QFont bold = WindowFont(kSystemFamily, kTenPointPixels, true);
        FromUnit = symbol("FromUnit", layout_.boldFromUnit ? &bold : nullptr);
        break;
    }
    case Role::ToUnit: ToUnit = symbol("ToUnit", nullptr); break;
    case Role::Input: InputBox = box(layout_.inputName); break;
    case Role::Output: OutputBox = box(layout_.outputName); break;
    }
}

// The first numbers in the user's own format: written with "." they would
// not parse where the decimal symbol is another, and the first
// recalculation would report a failure at every start.
void TUnitConvert::ShowFirstValues() {
    InputGroup->SetItemIndex(layout_.firstFrom);
    OutputGroup->SetItemIndex(layout_.firstTo);
    const QString input = InUserFormat(layout_.firstInput);
    const QString output = InUserFormat(layout_.firstOutput);
    ShowText(*InputBox, input);
    ShowText(*OutputBox, output);
    // Symbols stop short of the output box and of the window's right edge.
    FromUnit->SetRoom(OutputBox->x() - FromUnit->x());
    ToUnit->SetRoom(layout_.clientWidth - ToUnit->x());
    // Screen-reader names: each box says which unit it holds, following the
    // selections, and each symbol says its side's row as it reads, number
    // and symbol, following the typed text and the result.
    FromUnit->Names(InputGroup->title());
    ToUnit->Names(OutputGroup->title());
    FromUnit->ShowAfter(input, ToQString(layout_.firstFromUnit));
    ToUnit->ShowAfter(output, ToQString(layout_.firstToUnit));
    NameBoxes();
}

// Tab order: a radio group is reached through its items (only the selected
// one is a tab stop); labels never take the focus. The focus goes to the
// first control in tab order when the window is first activated.
void TUnitConvert::SetTabOrder() {
    std::vector<TUnitConvertLayout::Place> order;
    for (const TUnitConvertLayout::Place& place : layout_.places)
        if (place.tabOrder >= 0) order.push_back(place);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.tabOrder < b.tabOrder; });
    std::vector<QWidget*> chain;
    QWidget* first = nullptr;
    for (const TUnitConvertLayout::Place& place : order) {
        using Role = TUnitConvertLayout::Role;
        if (place.role == Role::InputGroup || place.role == Role::OutputGroup) {
            RadioGroup* group = place.role == Role::InputGroup ? InputGroup : OutputGroup;
            for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Item(i));
            if (!first) first = group->Item(group->ItemIndex());
        } else if (place.role == Role::Input || place.role == Role::Output) {
            QWidget* box = place.role == Role::Input ? InputBox : OutputBox;
            chain.push_back(box);
            if (!first) first = box;
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    if (first) first->setFocus();
}

// The base class hides a window still shown as it goes, and the focus leaving
// it is signalled then: by that time this window is no longer one.
TUnitConvert::~TUnitConvert() { disconnect(focusWatch_); }

void TUnitConvert::Bind() {
    if (layout_.recalculates == TUnitConvertLayout::Recalculates::AtCreationAndFocus) {
        OnCreate = [this] { Handle(this); };
        focusWatch_ = On(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* old, QWidget* now) { OnFocusChanged(old, now); });
    } else {
        OnShow = [this] { Handle(this); };
    }
    for (RadioGroup* group : {InputGroup, OutputGroup}) {
        // idToggled also fires for the item losing the check: react once, to
        // the item gaining it. Picking the selected item toggles nothing. The
        // boxes take their new names first, so that a result is announced
        // with the unit it is in.
        On(group->Buttons(), &QButtonGroup::idToggled, this, [this, group](int, bool checked) {
            if (!checked) return;
            NameBoxes();
            Handle(group);
        });
    }
    // An emptied box is heard as a screen reader calls one: "From: blank oz".
    // A text of two words ("From: oz") would not be read with the window.
    On(InputBox, &QLineEdit::textChanged, this, [this](const QString& text) {
        FromUnit->SetLead(text.trimmed().isEmpty() ? QStringLiteral("blank") : text);
    });
    // textEdited, not textChanged: only the user's edits recalculate, never the
    // texts the window writes itself.
    On(InputBox, &QLineEdit::textEdited, this, [this] { Handle(InputBox); });
}

// The focus entering InputGroup or the input box from another control of this
// window. Focus coming back from another window (a closed failure report, the
// window's own activation) is not an entry, so a report cannot repeat itself.
void TUnitConvert::OnFocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || old->window() != this || now->window() != this) return;
    for (QWidget* target : {static_cast<QWidget*>(InputGroup), static_cast<QWidget*>(InputBox)}) {
        if (IsWithin(now, target) && !IsWithin(old, target)) return Handle(target);
    }
}

void TUnitConvert::InputGroupClick(QObject*) { convert(); }

void TUnitConvert::VolumeOutputClick(QObject*) { convert(); }

void TUnitConvert::convert() {
    const QString text = InputBox->text();
    const ConversionResult result = ConvertUnits(
        layout_.table, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()),
        InputGroup->ItemIndex(), OutputGroup->ItemIndex(), FormatSettings);
    const QString shown = ToQString(result.ResultText);
    FromUnit->Show(ToQString(result.FromSymbol));
    OutputBox->ShowResult(shown);
    ToUnit->ShowAfter(shown, ToQString(result.ToSymbol));
}

// The captions come from the unit table, as the radio groups list them.
void TUnitConvert::NameBoxes() {
    auto caption = [this](int row) {
        return row >= 0 && row < static_cast<int>(layout_.table.size()) ? ToQString(layout_.table[row].Caption)
                                                                          : QString();
    };
    InputBox->setAccessibleName(QStringLiteral("Value in ") + caption(InputGroup->ItemIndex()));
    OutputBox->setAccessibleName(QStringLiteral("Result in ") + caption(OutputGroup->ItemIndex()));
}

}  // namespace kx
