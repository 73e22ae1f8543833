#pragma once
// Automatic access keys for menus.
class QMenu;
class QMenuBar;

namespace kx {

// Gives every visible entry of the menu bar, and of each of its menus, an
// access key: the one its caption marks, else (or when already taken in the
// same menu) the first free letter or digit of its caption.
void AssignAccessKeys(QMenuBar& bar);
void AssignAccessKeys(QMenu& menu);

}  // namespace kx
