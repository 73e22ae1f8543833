#pragma once
// What a screen reader reads of a menu entry. Qt's own reports the key of an
// entry inside an open menu as Alt with its letter, which there closes the
// menu and runs nothing: the key that runs it is the bare letter. And it
// reads nothing of the entry's hint, which a sighted user reads in the status
// bar as the entry is highlighted. This one reports the key that runs the
// entry (Alt with the letter for a title of the menu bar, the letter alone in
// an open menu) and the hint as the entry's description.

namespace kx {

// Installs the interface once, before any menu is read.
void UseMenuEntryAccessible();

}  // namespace kx
