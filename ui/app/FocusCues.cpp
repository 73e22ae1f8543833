#include "ui/app/FocusCues.h"

#include <QApplication>
#include <QEvent>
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
        return false;
    }
};

}  // namespace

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
