#pragma once
// What a screen reader speaks for the controls that show results. A label
// that shows a value is named for what it shows, and its name carries the
// value ("Capacitor 1: KRA9-2.5"), so the value is never heard bare; when a
// result changes, assistive technology is told, so the new one is announced.
#include <QString>

class QLabel;
class QLineEdit;

namespace kx {

// "what: value", or `what` alone while the value is empty.
QString ResultName(const QString& what, const QString& value);

// Names `label` as showing `what`, with its current text as the value.
void NameResultLabel(QLabel& label, const QString& what);
// After the label's text changed: its name follows (a name change is
// announced). Does nothing for a label NameResultLabel never named.
void UpdateResultName(QLabel& label);

// After an edit box that shows a result got a new text: tells assistive
// technology that its value changed.
void AnnounceResult(QLineEdit& box);

}  // namespace kx
