#pragma once
// A radio group: a captioned box listing items in one column, spread evenly
// over its height, with exactly one selected. The arrow keys move the
// selection and the focus together: Right and Down to the next item, Left and
// Up to the previous one, wrapping from the last to the first and back.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace kx {

class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& caption, const QStringList& items, int helpContext, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;
    QButtonGroup* Buttons() const { return buttons_; }
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step(int from, int by);
    void UpdateTabStops();
    QButtonGroup* buttons_;
};

}  // namespace kx
