#pragma once
// Memory the program has freed after a burst of large allocations (a refused
// paste of many megabytes, the listing of a large folder) goes back to the
// system. The C library keeps freed memory for the process, and after one
// such burst it keeps far more than the program uses from then on.
namespace kx {

// Once the current event is done, when whatever it freed is freed; nothing
// where the C library gives freed memory back by itself.
void HandBackFreedMemoryLater();

}  // namespace kx
