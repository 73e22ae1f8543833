#include "ui/widgets/Label.h"

namespace kx {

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
    label->adjustSize();
    return label;
}

}  // namespace kx
