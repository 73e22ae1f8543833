/*
 * Builds accessible names and change announcements for labels that show results. What a label
 * shows is kept on the label itself as a dynamic property, so its name can be rebuilt from its
 * current text alone.
 */
#include "ui/app/Accessibility.h"

#include <QLabel>
#include <QVariant>

#include "ui/app/Announcement.h"

namespace kx {

namespace {
const char* const kShowsProperty = "kxShows";
}

QString ResultName(const QString& what, const QString& value) {
    return value.isEmpty() ? what : what + QStringLiteral(": ") + value;
}

void NameResultLabel(QLabel& label, const QString& what) {
    // Must be set before the update, which returns early without it.
    label.setProperty(kShowsProperty, what);
    UpdateResultName(label);
}

void UpdateResultName(QLabel& label) {
    const QVariant what = label.property(kShowsProperty);
    if (!what.isValid()) return;
    // QWidget sends the name change itself, and only for a different name.
    label.setAccessibleName(ResultName(what.toString(), label.text()));
}

void ResultChanges::Add(const QString& what, const QString& before, const QString& now) {
    if (before == now) return;
    parts_ << what + u' ' + (now.isEmpty() ? QStringLiteral("none") : now);
}

void ResultChanges::Announce(QWidget& window) const {
    // Qualified because the member Announce hides the free function.
    if (!parts_.isEmpty()) kx::Announce(window, parts_.join(QStringLiteral(", ")));
}

}  // namespace kx
