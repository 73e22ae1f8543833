#include "ui/windows/UnitConvert.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <vector>

#include "ui/app/Accessibility.h"
#include "ui/widgets/EditBox.h"
#include "ui/app/Fonts.h"
#include "ui/app/HelpContext.h"
#include "ui/app/Text.h"

namespace {

QString InUserFormat(std::u16string_view number) {
    QString text = kx::ToQString(number);
    text.replace(u'.', QChar(kx::FormatSettings.DecimalSeparator));
    return text;
}

bool IsWithin(const QWidget* widget, const QWidget* container) {
    return widget && (widget == container || container->isAncestorOf(widget));
}

}  // namespace

TUnitConvert::TUnitConvert(const TUnitConvertLayout& layout)
    : kx::Form(kx::Placement::ScreenCenter), layout_(layout), handler_(layout.handler) {
    setObjectName(QString::fromLatin1(layout.windowName));
    setWindowTitle(kx::ToQString(layout.title));
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (layout.resizable) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setFont(kx::WindowFont(kx::SystemFamily, kx::TenPointPixels));
    kx::SetHelpContext(*this, layout.helpContext);

    // Both groups list the table's captions in table order, so item N of
    // either is row N.
    QStringList captions;
    for (const kx::UnitEntry& row : layout.table) captions << kx::ToQString(row.Caption);
    using Role = TUnitConvertLayout::Role;
    for (const TUnitConvertLayout::Place& place : layout.places) {
        QWidget* widget = nullptr;
        switch (place.role) {
        case Role::InputGroup:
            widget = InputGroup = new RadioGroup(QStringLiteral("From"), captions, ConversionHelpContext, this);
            InputGroup->setObjectName(QStringLiteral("InputGroup"));
            break;
        case Role::OutputGroup:
            widget = OutputGroup = new RadioGroup(QStringLiteral("To"), captions, ConversionHelpContext, this);
            OutputGroup->setObjectName(QStringLiteral("OutputGroup"));
            break;
        case Role::FromUnit:
            widget = FromUnit = new QLabel(this);
            FromUnit->setObjectName(QStringLiteral("FromUnit"));
            break;
        case Role::ToUnit:
            widget = ToUnit = new QLabel(this);
            ToUnit->setObjectName(QStringLiteral("ToUnit"));
            break;
        case Role::Input:
            widget = InputBox = new kx::EditBox(this);
            InputBox->setObjectName(QString::fromLatin1(layout.inputName));
            break;
        case Role::Output:
            widget = OutputBox = new kx::EditBox(this);
            OutputBox->setObjectName(QString::fromLatin1(layout.outputName));
            break;
        }
        widget->setGeometry(place.left, place.top, place.width, place.height);
    }
    InputGroup->Arrange();
    OutputGroup->Arrange();
    InputGroup->SetItemIndex(layout.firstFrom);
    OutputGroup->SetItemIndex(layout.firstTo);
    // The first numbers in the user's own format: written with "." they would
    // not parse where the decimal symbol is another, and the first
    // recalculation would report a failure at every start.
    kx::ShowText(*InputBox, InUserFormat(layout.firstInput));
    kx::ShowText(*OutputBox, InUserFormat(layout.firstOutput));
    if (layout.boldFromUnit) FromUnit->setFont(kx::WindowFont(kx::SystemFamily, kx::TenPointPixels, true));
    for (QLabel* label : {FromUnit, ToUnit}) {
        // A static label paints its own background; a plain one is drawn on the
        // window's surface. Neither ever takes the focus.
        label->setAutoFillBackground(layout.labels == TUnitConvertLayout::LabelKind::Static);
        label->setFocusPolicy(Qt::NoFocus);
    }
    SetLabelText(FromUnit, layout.firstFromUnit);
    SetLabelText(ToUnit, layout.firstToUnit);
    // Screen-reader names: each box says which unit it holds, following the
    // selections, and each symbol says its side's row as it reads, number
    // and symbol, following the typed text and the result.
    NameBoxes();
    NameSymbols();
    for (RadioGroup* group : {InputGroup, OutputGroup}) {
        connect(group->Buttons(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
            if (checked) NameBoxes();
        });
    }
    connect(InputBox, &QLineEdit::textChanged, this, [this] { NameSymbols(); });

    // Tab order: a radio group is reached through its items (only the selected
    // one is a tab stop); labels never take the focus.
    std::vector<TUnitConvertLayout::Place> order;
    for (const TUnitConvertLayout::Place& place : layout.places)
        if (place.tabOrder >= 0) order.push_back(place);
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.tabOrder < b.tabOrder; });
    std::vector<QWidget*> chain;
    QWidget* first = nullptr;
    for (const TUnitConvertLayout::Place& place : order) {
        switch (place.role) {
        case Role::InputGroup:
        case Role::OutputGroup: {
            RadioGroup* group = place.role == Role::InputGroup ? InputGroup : OutputGroup;
            for (int i = 0; i < group->Count(); ++i) chain.push_back(group->Item(i));
            if (!first) first = group->Item(group->ItemIndex());
            break;
        }
        case Role::Input:
        case Role::Output: {
            QWidget* box = place.role == Role::Input ? InputBox : OutputBox;
            chain.push_back(box);
            if (!first) first = box;
            break;
        }
        case Role::FromUnit:
        case Role::ToUnit:
            break;
        }
    }
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    // The focus goes to the first control in tab order when the window is
    // first activated.
    if (first) first->setFocus();

    SetClientSize(layout.clientWidth, layout.clientHeight);
    if (layout.resizable) {
        // The client size is only the first size of a resizable frame.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(layout.clientWidth, layout.clientHeight);
    }
    // No recalculation on redraw: a failure report that covers the window and
    // closes would otherwise report the same failure again, without end.
    Bind();
}

// The base class hides a window still shown as it goes, and the focus leaving
// it is signalled then: by that time this window is no longer one.
TUnitConvert::~TUnitConvert() { disconnect(focusWatch_); }

void TUnitConvert::Bind() {
    if (layout_.recalculates == TUnitConvertLayout::Recalculates::AtCreationAndFocus) {
        OnCreate = [this] { Handle(this); };
        focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &TUnitConvert::OnFocusChanged);
    } else {
        OnShow = [this] { Handle(this); };
    }
    for (RadioGroup* group : {InputGroup, OutputGroup}) {
        // idToggled also fires for the item losing the check: react once, to
        // the item gaining it. Picking the selected item toggles nothing.
        connect(group->Buttons(), &QButtonGroup::idToggled, this, [this, group](int, bool checked) {
            if (checked) kx::Application::Instance()->Dispatch([&] { Handle(group); });
        });
    }
    // textEdited, not textChanged: only the user's edits recalculate, never the
    // texts the window writes itself.
    kx::On(InputBox, &QLineEdit::textEdited, this, [this] { Handle(InputBox); });
}

// The focus entering InputGroup or the input box from another control of this
// window. Focus coming back from another window (a closed failure report, the
// window's own activation) is not an entry, so a report cannot repeat itself.
void TUnitConvert::OnFocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || old->window() != this || now->window() != this) return;
    for (QWidget* target : {static_cast<QWidget*>(InputGroup), static_cast<QWidget*>(InputBox)}) {
        if (IsWithin(now, target) && !IsWithin(old, target)) {
            kx::Application::Instance()->Dispatch([&] { Handle(target); });
            return;
        }
    }
}

void TUnitConvert::InputGroupClick(QObject*) { convert(); }

void TUnitConvert::VolumeOutputClick(QObject*) { convert(); }

void TUnitConvert::convert() {
    const QString text = InputBox->text();
    const int from = InputGroup->ItemIndex();
    const int to = OutputGroup->ItemIndex();
    const kx::ConversionResult result = kx::ConvertUnits(
        layout_.table, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()), from, to,
        kx::FormatSettings);
    SetLabelText(FromUnit, result.FromSymbol);
    const QString shown = kx::ToQString(result.ResultText);
    kx::ResultChanges changes;  // heard at once, with what it is
    changes.Add(OutputBox->accessibleName(), OutputBox->text(), shown);
    kx::ShowText(*OutputBox, shown);
    changes.Announce(*this);
    SetLabelText(ToUnit, result.ToSymbol);
    NameSymbols();
}

// The captions come from the unit table, as the radio groups list them.
void TUnitConvert::NameBoxes() {
    auto caption = [this](int row) {
        return row >= 0 && row < static_cast<int>(layout_.table.size()) ? kx::ToQString(layout_.table[row].Caption)
                                                                          : QString();
    };
    InputBox->setAccessibleName(QStringLiteral("Value in ") + caption(InputGroup->ItemIndex()));
    OutputBox->setAccessibleName(QStringLiteral("Result in ") + caption(OutputGroup->ItemIndex()));
}

// "From: 1.00 M", "To: 1000 mm": what a sighted user reads on each side,
// heard with the window as it opens.
void TUnitConvert::NameSymbols() {
    auto row = [](const QLineEdit* box, const QLabel* symbol) {
        return (box->text() + u' ' + symbol->text()).trimmed();
    };
    FromUnit->setAccessibleName(kx::ResultName(InputGroup->title(), row(InputBox, FromUnit)));
    ToUnit->setAccessibleName(kx::ResultName(OutputGroup->title(), row(OutputBox, ToUnit)));
}

// Labels size themselves to their text and keep their left and top. The
// fallback fonts run wider than the ones the places were drawn for, so a
// symbol that would run into the output box or past the window's right edge
// is narrowed until it fits, rather than drawn clipped.
void TUnitConvert::SetLabelText(QLabel* label, std::u16string_view text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(kx::ToQString(text));
    BeforeFirstShow([this, label] { FitLabel(label); });
}

void TUnitConvert::FitLabel(QLabel* label) {
    QFont font = label->font();
    if (font.stretch() != QFont::AnyStretch) {
        font.setStretch(QFont::AnyStretch);
        label->setFont(font);
    }
    const int room = (label == FromUnit ? OutputBox->x() : layout_.clientWidth) - label->x();
    const int natural = label->sizeHint().width();
    if (natural > room && room > 0) {
        for (int stretch = std::max(50, 100 * room / natural); stretch >= 50; --stretch) {
            font.setStretch(stretch);
            label->setFont(font);
            if (label->sizeHint().width() <= room) break;
        }
    }
    label->adjustSize();
}
