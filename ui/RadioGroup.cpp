#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "ui/app/Fonts.h"
#include "ui/app/HelpContext.h"
#include "ui/app/Text.h"

namespace kx {

namespace {

constexpr int RadioGroupHelpContext = 1008;

}  // namespace

RadioGroup::RadioGroup(const QString& caption, UnitTable items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    setFont(WindowFont("MS Sans Serif", 11));
    SetHelpContext(*this, RadioGroupHelpContext);
    buttons_->setExclusive(true);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        buttons_->addButton(new QRadioButton(ToQString(items[i].Caption), this), i);
    // Connected before any window handler, so the tab stop has moved by the
    // time a recalculation runs.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) UpdateTabStops();
    });
    UpdateTabStops();
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const { return static_cast<QRadioButton*>(buttons_->button(index)); }

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

// One column inside the frame, the height shared evenly and the remainder
// split above and below.
void RadioGroup::Arrange() {
    const int count = Count();
    if (count == 0) return;
    ensurePolished();
    const QRect inside = contentsRect();
    const int itemHeight = inside.height() / count;
    const int top = inside.top() + (inside.height() % count) / 2;
    for (int i = 0; i < count; ++i)
        Item(i)->setGeometry(inside.left() + 6, top + i * itemHeight, inside.width() - 8, itemHeight);
}

// Only the selected item is reached by Tab; the others take the focus by click
// or by the arrow keys, which Qt moves through the group and which select.
void RadioGroup::UpdateTabStops() {
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace kx
