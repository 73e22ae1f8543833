/*
 * Records in one flag whether the last press was a key or a pointer press, through a filter on the
 * whole application. Showing a window copies that flag into the window's Qt attribute, which a
 * marked button's own filter can consult at each paint. Presses made before the first filter is
 * installed go unseen, and the flag then reads as not a key.
 */
#include "ui/app/FocusCues.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace kx {

namespace {

bool lastPressWasKey = false;

class InputKindWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
            lastPressWasKey = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::TouchBegin:
            lastPressWasKey = false;
            break;
        default:
            break;
        }
        // Only observes: returning true would swallow the application's events.
        return false;
    }
};

class PlainFocusMark : public QObject {
public:
    PlainFocusMark(QPushButton& button, FocusMarkWhen when) : QObject(&button), when_(when) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto& button = *static_cast<QPushButton*>(watched);
        watched->event(e);  // the style's own drawing first (no filter runs again)
        const bool shown = when_ == FocusMarkWhen::Always || button.window()->testAttribute(Qt::WA_KeyboardFocusChange);
        if (button.hasFocus() && shown) {
            QPainter painter(&button);
            painter.setPen(QPen(button.palette().color(QPalette::ButtonText), 1));
            // An outline's far edges land one pixel past the rectangle's size, hence the extra 1:
            // on an 80-pixel-wide button it covers columns 3 to 76, leaving 3 clear on either
            // side.
            painter.drawRect(button.rect().adjusted(Inset, Inset, -Inset - 1, -Inset - 1));
        }
        // The button is already painted; passing the event on would draw the style over the mark.
        return true;
    }

private:
    // Inside the style's bevel, clear of the caption.
    static constexpr int Inset = 3;
    FocusMarkWhen when_;
};

}  // namespace

void MarkFocusPlainly(QPushButton& button, FocusMarkWhen when) { button.installEventFilter(new PlainFocusMark(button, when)); }

void FollowInputKind() {
    static InputKindWatch* const watch = [] {
        auto* w = new InputKindWatch;
        w->setParent(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    (void)watch;
}

bool LastPressWasKey() { return lastPressWasKey; }

void ShowFocusCuesByLastPress(QWidget& window) {
    FollowInputKind();
    // The attribute is what Qt sets on a Tab; the styles draw the focus mark
    // while it is on.
    window.setAttribute(Qt::WA_KeyboardFocusChange, lastPressWasKey);
}

}  // namespace kx
