#include "ui/widgets/RadioGroup.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>

#include "ui/app/AccessKeys.h"
#include "ui/app/Fonts.h"
#include "ui/app/Form.h"
#include "ui/app/HelpContext.h"

namespace kx {

namespace {

// An item of a group as Qt presents a radio button (its caption, checked
// state, press), without the group's caption as its label: a screen reader
// says the label before every item it reaches, so "To" was heard before each
// arrow key in the group. The group is the item's parent, and is said once,
// as the focus enters it.
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QRadioButton* item) : QAccessibleWidget(item, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return ReadCaption(Item()->text()).plain;
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Item()->isChecked();
        s.pressed = Item()->isDown();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        found.removeIf([this](const auto& r) { return r.second == QAccessible::Label && r.first->object() == widget()->parent(); });
        return found;
    }
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Item()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* Item() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioItemFactory(const QString& key, QObject* object) {
    if (key != QLatin1String(QRadioButton::staticMetaObject.className()) ||
        !dynamic_cast<RadioGroup*>(object->parent()))
        return nullptr;
    return new RadioItemAccessible(static_cast<QRadioButton*>(object));
}

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int helpContext, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    static const bool accessible = (QAccessible::installFactory(RadioItemFactory), true);
    (void)accessible;
    // A group box measures its caption as soon as its font is set: in a
    // window not yet shown that waits for the first showing.
    BeforeFirstShow(*this, [this] { setFont(WindowFont(kMsSansSerifFamily, kEightPointPixels)); });
    SetHelpContext(*this, helpContext);
    buttons_->setExclusive(true);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* item = new QRadioButton(items[i], this);
        buttons_->addButton(item, i);
        item->installEventFilter(this);
    }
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

// The items' room inside the frame: in from its left edge, and clear of its
// right edge.
constexpr int ItemIndent = 6;
constexpr int ItemRightMargin = 2;

// One column inside the frame, the height shared evenly and the remainder
// split above and below. The frame's inside depends on the caption's font,
// so in a window not yet shown the items are placed at its first showing.
void RadioGroup::Arrange() {
    BeforeFirstShow(*this, [this] {
        const int count = Count();
        if (count == 0) return;
        ensurePolished();
        const QRect inside = contentsRect();
        const int itemHeight = inside.height() / count;
        const int top = inside.top() + (inside.height() % count) / 2;
        for (int i = 0; i < count; ++i)
            Item(i)->setGeometry(inside.left() + ItemIndent, top + i * itemHeight,
                                 inside.width() - ItemIndent - ItemRightMargin, itemHeight);
    });
}

// Qt's own arrow handling follows the items' places: in one column Left and
// Right find nothing and nothing wraps. The group steps by order instead.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return QGroupBox::eventFilter(watched, event);
    int by = 0;
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        by = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        by = -1;
        break;
    default:
        return QGroupBox::eventFilter(watched, event);
    }
    const int from = buttons_->id(qobject_cast<QAbstractButton*>(watched));
    if (from < 0) return QGroupBox::eventFilter(watched, event);
    Step(from, by);
    return true;
}

// The focus moves first, then the item is selected, as a click would: the
// selection changes only when the item was not selected already.
void RadioGroup::Step(int from, int by) {
    const int count = Count();
    if (count == 0) return;
    QRadioButton* next = Item(((from + by) % count + count) % count);
    next->setFocus(by < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (!next->isChecked()) next->click();
}

// Only the selected item is reached by Tab; the others take the focus by click
// or by the arrow keys.
void RadioGroup::UpdateTabStops() {
    for (QAbstractButton* button : buttons_->buttons())
        button->setFocusPolicy(button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace kx
