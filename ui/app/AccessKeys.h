#pragma once
// Access keys: a caption's marks read, and automatic keys for menus.
#include <QString>

class QMenu;
class QMenuBar;

namespace kx {

// A caption as its marks make it: the text shown, "&&" being one "&", and
// where in that text the key is, the first character after a single "&"
// (-1: none).
struct MarkedCaption {
    QString plain;
    qsizetype key = -1;
};
MarkedCaption ReadCaption(const QString& caption);

// Gives every visible entry of the menu bar, and of each of its menus, an
// access key: the one its caption marks, else (or when already taken in the
// same menu) the first free letter or digit of its caption.
void AssignAccessKeys(QMenuBar& bar);
void AssignAccessKeys(QMenu& menu);

}  // namespace kx
