#pragma once
// What a screen reader speaks for the controls that show results. A label
// that shows a value is named for what it shows, and its name carries the
// value ("Capacitor 1: KRA9-2.5"), so the value is never heard bare; the
// results an event changes are announced, so the new ones are heard at once.
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace kx {

// "what: value", or `what` alone while the value is empty.
QString ResultName(const QString& what, const QString& value);

// Names `label` as showing `what`, with its current text as the value.
void NameResultLabel(QLabel& label, const QString& what);
// After the label's text changed: its name follows, for whoever reviews the
// window. Does nothing for a label NameResultLabel never named.
void UpdateResultName(QLabel& label);

// The results one event changed, said at once in one announcement with what
// each is: "Capacitor 1 KRE9-20, Capacitor 3 none".
class ResultChanges {
public:
    // Notes `what` when its shown value went from `before` to `now`.
    void Add(const QString& what, const QString& before, const QString& now);
    // Announces the changes for `window` (Announcement.h); nothing when
    // nothing changed.
    void Announce(QWidget& window) const;

private:
    QStringList parts_;
};

}  // namespace kx
