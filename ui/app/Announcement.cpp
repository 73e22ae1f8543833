#include "ui/app/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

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

// The handlers running, one inside another, and the changes they noted that
// are not said yet, each with the depth of the handler that noted it.
struct NotedChange {
    QPointer<QWidget> window;
    int depth;
    QString change;
};
struct Noting {
    int depth = 0;
    std::vector<NotedChange> noted;
};
Noting& Handlers() {
    static Noting noting;
    return noting;
}

// Short values are listed with commas; a change that is itself a list
// ("HPK5: HPK5-0096B, Three Phase Control") is set apart by a full stop.
void Say(std::vector<NotedChange> changes) {
    while (!changes.empty()) {
        const QPointer<QWidget> window = changes.front().window;
        QStringList said;
        std::erase_if(changes, [&](const NotedChange& c) {
            if (c.window != window) return false;
            said << c.change;
            return true;
        });
        const bool lists = std::any_of(said.begin(), said.end(), [](const QString& c) { return c.contains(u','); });
        if (window) Announce(*window, said.join(lists ? QStringLiteral(". ") : QStringLiteral(", ")));
    }
}

}  // namespace

Announcer SetAnnouncer(Announcer announcer) { return std::exchange(CurrentAnnouncer(), std::move(announcer)); }

void Announce(QWidget& window, const QString& message) {
    if (window.isActiveWindow()) CurrentAnnouncer()(window, message);
}

void NoteChange(QWidget& control, const QString& change) {
    Noting& handlers = Handlers();
    // Outside every handler (a test calling one directly) it is said at once.
    if (handlers.depth == 0) return Say({{control.window(), 0, change}});
    handlers.noted.push_back({control.window(), handlers.depth, change});
}

void BeginHandler() noexcept { ++Handlers().depth; }

void EndHandler(bool failed) noexcept {
    Noting& handlers = Handlers();
    const int ending = handlers.depth--;
    if (handlers.noted.empty() || handlers.noted.back().depth < ending) return;
    const auto first = std::find_if(handlers.noted.begin(), handlers.noted.end(),
                                    [&](const NotedChange& c) { return c.depth >= ending; });
    std::vector<NotedChange> ended(std::make_move_iterator(first), std::make_move_iterator(handlers.noted.end()));
    handlers.noted.erase(first, handlers.noted.end());
    if (failed) return;
    try {
        Say(std::move(ended));
    } catch (...) {
        // An announcement that cannot be made is not worth a failure report.
    }
}

}  // namespace kx
