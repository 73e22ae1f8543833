/*
 * Queues a zero-delay timer that has glibc trim its heap; without an application object, nothing
 * happens.
 */
#include "ui/app/FreedMemory.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kx {

void HandBackFreedMemoryLater() {
#ifdef __GLIBC__
    if (QCoreApplication* app = QCoreApplication::instance()) QTimer::singleShot(0, app, [] { malloc_trim(0); });
#endif
}

}  // namespace kx
