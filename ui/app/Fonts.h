#pragma once
// The windows' fonts: the faces their layouts are drawn for, by the names
// Windows gives them, at the heights the layouts assume.
#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kx {

// The families the windows ask for. Where one is not installed (on Linux as
// a rule), WindowFont stands a sans serif of the same height in for it.
inline constexpr const char* kSystemFamily = "System";               // main window, unit converters
inline constexpr const char* kMsSansSerifFamily = "MS Sans Serif";  // About box, radio groups
inline constexpr const char* kTahomaFamily = "Tahoma";               // capacitor and soft-starter windows

// Character heights in pixels of the point sizes the layouts are drawn for,
// at 96 dots per inch: 8 pt is 8 x 96 / 72 = 10.7, drawn 11 pixels high.
inline constexpr int kEightPointPixels = 11;
inline constexpr int kTenPointPixels = 13;  // 10 x 96 / 72 = 13.3

// A font by family and character height in pixels; a missing family falls back
// to the nearest sans serif at the same height.
QFont WindowFont(const QString& family, int pixelHeight, bool bold = false);

// On Windows, where the system sets the fonts of menus and the status bar,
// the control takes the font Windows gives its kind (a menu bar the menu
// font) rather than its window's. Nothing elsewhere.
void UseSystemFont(QWidget& control);

// The narrowest stretch, in per cent, a text is drawn in to fit its room.
inline constexpr int kNarrowestStretch = 50;

// The font at full width where fits holds for it as it is; else narrowed to
// the widest stretch, `step` per cent apart from QFont::Unstretched down to
// kNarrowestStretch, at which fits holds (the width shrinks with the
// stretch); else at kNarrowestStretch. Every stretch tried is a font of its
// own, loaded and set up anew: the narrowed ones are searched by halving. The
// last call of fits that holds, if any does, is on the font returned.
QFont NarrowedToFit(const QFont& font, int step, const std::function<bool(const QFont&)>& fits);

}  // namespace kx
