#pragma once
// Help contexts: 0 means none. The program installs no help, so every request
// that finds a context fails.
#include "core/failure.h"

class QWidget;

namespace kx {

// A help request: the program installs no help.
class EHelpError : public Failure {
public:
    using Failure::Failure;
};

void SetHelpContext(QWidget& widget, int context);
int HelpContext(const QWidget& widget);

// F1 walks from the focused control outwards to the window; the first context
// found raises EHelpError("No context-sensitive help installed"), none found
// does nothing.
void RequestHelp(QWidget& window);

}  // namespace kx
