/*
 * Keeps help contexts as dynamic widget properties; a request searches them from the focused
 * control outwards and throws at the first nonzero one.
 */
#include "ui/app/HelpContext.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace kx {

namespace {
const char* const kHelpContextProperty = "kxHelpContext";
}

void SetHelpContext(QWidget& widget, int context) { widget.setProperty(kHelpContextProperty, context); }

// A property never set is an invalid QVariant, which toInt() turns into 0, none.
int HelpContext(const QWidget& widget) { return widget.property(kHelpContextProperty).toInt(); }

// With no focus inside this window, only the window's own context is checked.
void RequestHelp(QWidget& window) {
    QWidget* w = QApplication::focusWidget();
    if (!w || w->window() != &window) w = &window;
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (HelpContext(*w) != 0) throw EHelpError(u"No context-sensitive help installed");
    }
}

}  // namespace kx
