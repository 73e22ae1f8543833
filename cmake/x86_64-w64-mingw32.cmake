# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler, its posix
# thread model (g++-mingw-w64-x86-64-posix), which Qt and std::thread need.
# Used for the program and its Qt alike; programs run under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(KX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${KX_MINGW_TRIPLET}-windres)
# Libraries and packages come from the MinGW tree, and from the cross-built
# Qt when it is given in CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${KX_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Where the compiler's runtime DLLs (libstdc++, libgcc_s, winpthread) are,
# for running the results and for shipping them beside the program.
set(KX_MINGW_RUNTIME_DIRS /usr/lib/gcc/${KX_MINGW_TRIPLET}/12-posix /usr/${KX_MINGW_TRIPLET}/lib)
# Tests run through wine: tests/cross/wine.sh sets up a private prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/cross/wine.sh)
# Install rules read a program's DLL imports with MinGW's objdump, so that
# the DLLs it needs are installed beside it.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${KX_MINGW_TRIPLET}-objdump)
