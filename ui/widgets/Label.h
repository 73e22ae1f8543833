#pragma once
// A plain-text label at its place in its window, sized to its text; in the
// window's font unless one is given.
#include <QLabel>

namespace kx {

// Sizes the label to its text, keeping its left and top. In a window not yet
// shown the measuring waits for the first showing.
void FitToText(QLabel& label);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  const QFont* font = nullptr);

}  // namespace kx
