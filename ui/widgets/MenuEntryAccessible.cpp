/*
 * Answers a screen reader's questions about the entries of menu bars and menus. Once
 * UseMenuEntryAccessible has registered the factory, Qt hands it a QAction, and it looks for a
 * menu or menu bar that lists that action. The interface it builds keeps only that owner and the
 * action, and works out its answers from the two when asked, so a changed caption, check mark or
 * highlight needs no update here. In the accessible tree an entry sits between its owner and its
 * own submenu, if it has one.
 */
#include "ui/widgets/MenuEntryAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include "ui/app/AccessKeys.h"

namespace kx {

namespace {

class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuEntryAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

    // False once the owner or the action has been deleted: both are QPointers, which turn null by
    // themselves, since a screen reader may hold the interface longer than the menu lives.
    bool isValid() const override { return owner_ && action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    // The submenu is the only possible child, at index 0; childCount, child and indexOfChild must
    // agree on that.
    int childCount() const override { return action_->menu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return ReadCaption(action_->text()).plain;
        case QAccessible::Description: return action_->statusTip();
        case QAccessible::Accelerator: return Key();
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            r = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            r = menu->actionGeometry(action_);
        // actionGeometry is in the owner's coordinates and callers expect the screen's: an entry
        // at (10, 0) in a bar whose corner is at (100, 50) is reported at (110, 50).
        return r.translated(owner_->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !owner_->isVisible() || !action_->isVisible();
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_))
            active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(owner_))
            active = menu->activeAction();
        // The owner's highlighted entry counts as the focused one, since an action is no widget
        // and cannot take the focus itself.
        s.focused = active == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: with two base classes the action interface lies at its own address
        // inside the object, and the caller gets a bare void pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled()) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            // The same action closes a submenu that is already showing, so asking twice toggles
            // it.
            if (action_->menu() && action_->menu()->isVisible())
                action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_))
                menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The key that runs the entry where it shows: a shortcut of its own, else
    // its access key, with Alt on the menu bar and alone in an open menu.
    QString Key() const {
        // A shortcut wins over the access key. Without one, "&File" on the bar gives Alt+F, while
        // "&Open" inside a menu gives O: mnemonic() returns the letter with Alt, and key() drops
        // the modifier.
        if (!action_->shortcut().isEmpty()) return action_->shortcut().toString(QKeySequence::NativeText);
        const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
        if (mnemonic.isEmpty()) return QString();
        if (qobject_cast<QMenuBar*>(owner_)) return mnemonic.toString(QKeySequence::NativeText);
        return QKeySequence(mnemonic[0].key()).toString(QKeySequence::NativeText);
    }

    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

QAccessibleInterface* MenuEntryFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QAction")) return nullptr;
    auto* action = static_cast<QAction*>(object);
    // An action can also sit in other widgets, which are passed over; of several menus the first
    // that lists it becomes the owner. Returning null leaves the object to the other factories.
    for (QObject* shown : action->associatedObjects()) {
        if (!qobject_cast<QMenu*>(shown) && !qobject_cast<QMenuBar*>(shown)) continue;
        auto* owner = static_cast<QWidget*>(shown);
        if (owner->actions().contains(action)) return new MenuEntryAccessible(owner, action);
    }
    return nullptr;
}

}  // namespace

void UseMenuEntryAccessible() {
    // Factories installed later are asked first: this one before Qt's.
    static const bool installed = (QAccessible::installFactory(MenuEntryFactory), true);
    (void)installed;
}

}  // namespace kx
