#pragma once
// A raised panel that groups what it holds, read by a screen reader as one
// named group: the controls inside belong to it (Orca says its name as the
// focus enters), and its labels are read in its name, once, rather than
// each on its own among the window's other texts.
#include <QFrame>
#include <QString>

class QLabel;

namespace kx {

class GroupPanel : public QFrame {
public:
    explicit GroupPanel(QWidget* parent);

    // The label is part of what the panel's name says. It names the panel
    // for a screen reader, so it is not read again as a loose text.
    void Holds(QLabel& label);

    // Names the group with one phrase for all it holds. A change of phrase is
    // announced with its event; the first is heard as the window opens.
    void Summarize(const QString& summary);

private:
    QString summary_;
};

}  // namespace kx
