#include "ui/widgets/ShownValue.h"

#include "ui/app/Announcement.h"
#include "ui/app/Form.h"
#include "ui/widgets/Label.h"

namespace kx {

ShownValue::ShownValue(QWidget* parent, const char* name, const QString& text, const QRect& place,
                       const QFont* font)
    : QLabel(text, parent) {
    setObjectName(QString::fromLatin1(name));
    // Texts from the program's tables, never markup; a value never takes the
    // focus.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    if (font) setFont(*font);
    setGeometry(place);
    FitWhenShown();
}

void ShownValue::Names(const QString& what, bool announced) {
    what_ = what;
    announced_ = announced;
    Rename();
}

void ShownValue::SetLead(const QString& lead) {
    if (lead == lead_) return;
    lead_ = lead;
    Rename();
}

void ShownValue::SetRoom(int width) { room_ = width; }

void ShownValue::Show(const QString& shown) {
    if (shown == text()) return;
    setText(shown);
    Rename();
    if (announced_) NoteChange(*this, what_ + u' ' + (shown.isEmpty() ? QStringLiteral("none") : shown));
    FitWhenShown();
}

void ShownValue::ShowAfter(const QString& lead, const QString& shown) {
    if (lead == lead_) return Show(shown);
    lead_ = lead;
    if (shown == text()) return Rename();
    Show(shown);
}

// Measuring loads the font: a window not shown yet measures once, as it
// first shows.
void ShownValue::FitWhenShown() {
    if (fitPending_) return;
    fitPending_ = true;
    BeforeFirstShow(*this, [this] {
        fitPending_ = false;
        Fit();
    });
}

void ShownValue::Fit() {
    if (room_ > 0) {
        // The room grows with the window's places where they grew for its
        // texts (ui/app/TextRoom.h).
        const auto* form = dynamic_cast<const Form*>(window());
        const double grew = form ? form->Scaled().x : 1.0;
        NarrowToFit(*this, grew > 1 ? int(room_ * grew) : room_);
    } else {
        adjustSize();
    }
}

// "what: value", or `what` alone while there is no value. QWidget tells a
// screen reader of a name change itself, and only of a different name.
void ShownValue::Rename() {
    if (what_.isEmpty()) return;
    const QString value = (lead_ + u' ' + text()).trimmed();
    setAccessibleName(value.isEmpty() ? what_ : what_ + QStringLiteral(": ") + value);
}

}  // namespace kx
