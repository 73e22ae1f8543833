/*
 * Keeps what a result label shows in a dynamic property on the label itself, so its spoken name
 * can be rebuilt whenever the text changes. Edit boxes store nothing here; their new value goes
 * out as an accessibility event.
 */
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace kx {

namespace {
// One key for writer and reader; were they to differ, UpdateResultName would return early for
// every label.
const char* const kShowsProperty = "kxShows";
}

QString ResultName(const QString& what, const QString& value) {
    // Null text counts as empty too, so no name ends in a bare colon.
    return value.isEmpty() ? what : what + QStringLiteral(": ") + value;
}

void NameResultLabel(QLabel& label, const QString& what) {
    // Set before the update below, which returns early while the property is absent.
    label.setProperty(kShowsProperty, what);
    UpdateResultName(label);
}

void UpdateResultName(QLabel& label) {
    const QVariant what = label.property(kShowsProperty);
    // A property never set reads back as an invalid QVariant, so unnamed labels keep their
    // accessible name.
    if (!what.isValid()) return;
    // QWidget sends the name change itself, and only for a different name.
    label.setAccessibleName(ResultName(what.toString(), label.text()));
}

void AnnounceResult(QLineEdit& box) {
    // Reads the box's current text, so callers must set the new text first.
    QAccessibleValueChangeEvent event(&box, box.text());
    QAccessible::updateAccessibility(&event);
}

}  // namespace kx
