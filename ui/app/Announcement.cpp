#include "ui/app/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>
#include <utility>

namespace kx {

namespace {

const char* const kObjectName = "kxAnnouncement";

// A notification that stands for itself: Orca reads out the window around a
// notification of a dialog before the message, at every keystroke, so it
// names the application as its parent, as a desktop notification does.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// A plain widget has no role of its own to give: this one is a notification.
QAccessibleInterface* NotificationFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QWidget") && object && object->objectName() == QLatin1String(kObjectName))
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QWidget* FindNotification(const QWidget& window) {
    return window.findChild<QWidget*>(QLatin1String(kObjectName), Qt::FindDirectChildrenOnly);
}

void Notify(QWidget& window, const QString& message) {
    QWidget* notification = FindNotification(window);
    if (!notification) {
        static const bool installed = (QAccessible::installFactory(NotificationFactory), true);
        (void)installed;
        // Never shown: it takes no room, no click and no focus, and is no
        // stop of a screen reader's review; it exists to be heard.
        notification = new QWidget(&window);
        notification->setObjectName(QLatin1String(kObjectName));
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();
    }
    notification->setAccessibleName(message);
    if (!QAccessible::isActive()) return;
    QAccessibleEvent shows(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shows);
}

Announcer& CurrentAnnouncer() {
    static Announcer announcer = Notify;
    return announcer;
}

}  // namespace

Announcer SetAnnouncer(Announcer announcer) { return std::exchange(CurrentAnnouncer(), std::move(announcer)); }

void Announce(QWidget& window, const QString& message) {
    if (window.isActiveWindow()) CurrentAnnouncer()(window, message);
}

}  // namespace kx
