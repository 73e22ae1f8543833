#pragma once
// What the process holds in memory, for the tests that check that nothing is
// kept and the benchmarks that measure it: where the C library or the system
// does not tell, 0.
#include <cstddef>
#include <fstream>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <unistd.h>
#endif

// Bytes the C library has handed out and not had back.
inline std::size_t HeapInUse() {
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

// The process's resident memory, in MiB.
inline double ResidentMiB() {
#ifdef __linux__
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}
