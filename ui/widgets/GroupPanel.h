#pragma once
// A raised panel that groups what it holds, read by a screen reader as one
// named group: the controls inside belong to it (Orca says its name as the
// focus enters), and its labels belong to it rather than being read each on
// its own among the window's other texts.
#include <QFrame>
#include <QString>

class QLabel;

namespace kx {

class GroupPanel : public QFrame {
public:
    explicit GroupPanel(QWidget* parent);

    // The label belongs to the panel for a screen reader, so it is not read
    // again as a loose text.
    void Holds(QLabel& label);

    // One phrase for all the group shows. A change of phrase is announced
    // with its event; the first is heard as the window opens. The group
    // keeps its own short name: said as the focus enters, a phrase that
    // repeats the focused control's value would say that value twice.
    void Summarize(const QString& summary);

private:
    QString summary_;
};

}  // namespace kx
