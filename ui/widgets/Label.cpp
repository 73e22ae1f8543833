/*
 * Creates labels and sizes them to their text; MakeLabel leaves that to FitToText, while
 * NarrowToFit measures at once.
 */
#include "ui/widgets/Label.h"

#include "ui/app/Fonts.h"
#include "ui/app/Form.h"

namespace kx {

void FitToText(QLabel& label) {
    BeforeFirstShow(label, [&label] { label.adjustSize(); });
}

void NarrowToFit(QLabel& label, int room) {
    QFont font = label.font();
    // Clears the stretch an earlier call left, so a shorter text can widen again.
    if (font.stretch() != QFont::AnyStretch) {
        font.setStretch(QFont::AnyStretch);
        label.setFont(font);
    }
    // Each trial changes the label itself, because sizeHint measures its current font; the outer
    // setFont then settles the chosen one.
    label.setFont(NarrowedToFit(font, 1, [&label, room](const QFont& tried) {
        label.setFont(tried);
        return label.sizeHint().width() <= room;
    }));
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
    // The width and height last only until the fit below.
    label->setGeometry(left, top, width, height);
    FitToText(*label);
    return label;
}

}  // namespace kx
