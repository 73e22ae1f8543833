#pragma once
// A plain-text label at its place in its window, sized to its text; in the
// window's font unless one is given.
#include <QLabel>

namespace kx {

// Sizes the label to its text, keeping its left and top. In a window not yet
// shown the measuring waits for the first showing.
void FitToText(QLabel& label);

// Sizes the label to its text, keeping its left and top; a text wider than
// `room` is drawn in the widest stretch of the label's font, from 99 % down
// to 50 % by single steps, that fits (or 50 %), rather than clipped or run
// into what is beside it. The fonts the windows fall back on run wider than the ones
// their places were drawn for.
void NarrowToFit(QLabel& label, int room);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height,
                  const QFont* font = nullptr);

}  // namespace kx
