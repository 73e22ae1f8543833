#include "ui/widgets/Label.h"

#include <algorithm>

#include "ui/app/Form.h"

namespace kx {

void FitToText(QLabel& label) {
    BeforeFirstShow(label, [&label] { label.adjustSize(); });
}

void NarrowToFit(QLabel& label, int room) {
    QFont font = label.font();
    if (font.stretch() != QFont::AnyStretch) {
        font.setStretch(QFont::AnyStretch);
        label.setFont(font);
    }
    const int natural = label.sizeHint().width();
    if (natural > room) {
        // Every stretch tried is a font of its own, loaded and set up anew:
        // the search starts at the proportional guess and steps to where the
        // text stops fitting, as the width grows with the stretch.
        auto fits = [&](int stretch) {
            font.setStretch(stretch);
            label.setFont(font);
            return label.sizeHint().width() <= room;
        };
        int stretch = std::clamp(100 * (room + 1) / natural, 50, 99);
        if (fits(stretch)) {
            while (stretch < 99 && fits(stretch + 1)) ++stretch;
        } else {
            while (stretch > 50 && !fits(stretch - 1)) --stretch;
            if (stretch > 50) --stretch;
        }
        if (font.stretch() != stretch) {
            font.setStretch(stretch);
            label.setFont(font);
        }
    }
    label.adjustSize();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  const QFont* font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Texts from the program's tables, never markup; a label never takes the
    // focus.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    if (font) label->setFont(*font);
    label->setGeometry(left, top, width, height);
    FitToText(*label);
    return label;
}

}  // namespace kx
