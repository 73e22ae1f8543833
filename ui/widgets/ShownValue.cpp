#include "ui/widgets/ShownValue.h"

#include <QAccessibleWidget>

#include "ui/app/Announcement.h"
#include "ui/app/Form.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/ReadOnlyTextAccessible.h"

namespace kx {

namespace {

// A shown value is named by what it is ("From: 1.00 M"), which a screen
// reader says with the window; its text is what it shows ("M"), which a
// reader that goes over the window line by line (flat review) reads, where
// it read the name and doubled the value beside it ("1.00 From: 1.00 M").
// Otherwise it is presented as Qt presents a label.
class ShownValueAccessible : public QAccessibleWidget, public ReadOnlyTextAccessible {
public:
    explicit ShownValueAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Label()->text();
        return QAccessibleWidget::text(t);
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if ((match & QAccessible::Labelled) && Label()->buddy())
            found.append({QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
        return found;
    }

protected:
    QString ShownText() const override { return Label()->text(); }
    QRect ShownArea() const override { return QRect(Label()->mapToGlobal(QPoint(0, 0)), Label()->size()); }

private:
    QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

QAccessibleInterface* ShownValueFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QLabel") || !dynamic_cast<ShownValue*>(object)) return nullptr;
    return new ShownValueAccessible(static_cast<QLabel*>(object));
}

}  // namespace

ShownValue::ShownValue(QWidget* parent, const char* name, const QString& text, const QRect& place,
                       const QFont* font)
    : QLabel(parent) {
    static const bool accessible = (QAccessible::installFactory(ShownValueFactory), true);
    (void)accessible;
    setText(text);  // after the factory: the text's change is the first time the value is read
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
