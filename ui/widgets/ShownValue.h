#pragma once
// A label that shows a value the program found: a capacitor code, a model's
// height, a unit symbol. It owns what a shown value is: its text, its size
// (fitted to the text, narrowed to its room), the name a screen reader gives
// it ("Capacitor 1: KRA9-2.5", never the bare value) and, where the value is
// a result, the announcement of its change with the event that made it.
#include <QLabel>
#include <QString>

namespace kx {

class ShownValue : public QLabel {
public:
    // At `place`, showing `text` once the window first shows; in the
    // window's font unless one is given.
    ShownValue(QWidget* parent, const char* name, const QString& text, const QRect& place,
               const QFont* font = nullptr);

    // What the value is. `announced`: each change is said with its event, as
    // "Capacitor 1 KRE9-20", or "Capacitor 1 none" for an emptied value.
    void Names(const QString& what, bool announced = false);
    // Heard before the value in its name: the number a unit symbol follows,
    // so that the symbol reads as its row does ("From: 1.00 M").
    void SetLead(const QString& lead);
    // The width it may take from its left; a wider text is drawn in a
    // narrower stretch of its font (Label.h). 0: as wide as its text.
    void SetRoom(int width);

    // Shows `text`, sized to it. An unchanged text changes nothing, not even
    // a repaint: a window's own paint may run the handler that shows it.
    void Show(const QString& text);
    // The same, with the lead it is heard after.
    void ShowAfter(const QString& lead, const QString& text);

private:
    void FitWhenShown();
    void Fit();
    void Rename();

    QString what_;
    QString lead_;
    int room_ = 0;
    bool announced_ = false;
    bool fitPending_ = false;
};

}  // namespace kx
