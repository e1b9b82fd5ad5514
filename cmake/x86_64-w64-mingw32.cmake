# Cross build for Windows x86-64 on a Debian amd64 machine, with Debian's
# mingw-w64 cross compiler (posix threads, as Qt needs) and a static Qt and
# GoogleTest built for it by scripts/setup-windows; the programs and tests
# run here under wine. scripts/check-windows configures it so:
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
#         -DCALC_WINDOWS_PREFIXES="<Qt folder>;<GoogleTest folder>"
#
# The same file serves the static Qt's own build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the mingw-w64 root and from the folders of
# the Windows Qt and GoogleTest (CALC_WINDOWS_PREFIXES), never from the
# machine's own; programs found (moc, ...) are the machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CALC_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${CALC_WINDOWS_PREFIXES})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CALC_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program is linked statically with the compiler's runtime (libgcc,
# libstdc++, winpthread): a Windows machine has none of their DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Qt's build tools (moc, uic, rcc) come from the amd64 Qt of this machine.
set(QT_HOST_PATH /usr CACHE PATH "Root of the Qt that runs on this machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
    CACHE PATH "CMake packages of the Qt that runs on this machine")

# Windows programs (the tests, their listing at build time) run under wine,
# through cmake/wine-run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
