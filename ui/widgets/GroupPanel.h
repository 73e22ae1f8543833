#pragma once
// A raised panel that groups what it holds, read by a screen reader as one
// named group: the controls inside belong to it (Orca says its name as the
// focus enters), and its labels are read in its name, once, rather than
// each on its own among the window's other texts.
#include <QFrame>

class QLabel;

namespace kx {

class GroupPanel : public QFrame {
public:
    explicit GroupPanel(QWidget* parent);

    // The label is part of what the panel's name says. It names the panel
    // for a screen reader, so it is not read again as a loose text.
    void Holds(QLabel& label);
};

}  // namespace kx
