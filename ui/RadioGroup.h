#pragma once
// A radio group: a captioned box listing items in one column, spread evenly
// over its height, with exactly one selected.
#include <QGroupBox>

#include "core/conversions.h"

class QButtonGroup;
class QRadioButton;

namespace kx {

class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& caption, UnitTable items, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const;
    int Count() const;
    QButtonGroup* Buttons() const { return buttons_; }
    void Arrange();

private:
    void UpdateTabStops();
    QButtonGroup* buttons_;
};

}  // namespace kx
