# Cross build for 64-bit ARM (arm64) on a Debian amd64 machine, with
# Debian's own parts: the aarch64-linux-gnu cross compiler, the arm64 Qt 6
# and GoogleTest installed beside the amd64 ones (multiarch, no sysroot), and
# qemu-user-static to run arm64 programs. scripts/setup-arm64 installs them.
#
#   cmake -S . -B build-arm64 -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Multiarch: arm64 libraries, headers and CMake packages live under
# /usr/lib/aarch64-linux-gnu and /usr/include beside the amd64 ones, so the
# root is the machine's own; CMAKE_LIBRARY_ARCHITECTURE keeps every search
# in the arm64 folders. Programs found (moc, ...) are the machine's.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt's build tools (moc, uic, rcc) come from the amd64 Qt: Debian keeps them
# in /usr/lib/qt6/libexec and their CMake packages (Qt6CoreTools,
# Qt6WidgetsTools, ...) in /usr/lib/x86_64-linux-gnu/cmake.
set(QT_HOST_PATH /usr CACHE PATH "Root of the Qt that runs on this machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake
    CACHE PATH "CMake packages of the Qt that runs on this machine")

# arm64 programs run through qemu, called directly (binfmt_misc may not be
# mounted), with the arm64 loader and libraries of the multiarch root.
find_program(CALC_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CALC_QEMU_AARCH64} -L /)

# The Debian package is for arm64, its library dependencies read from the
# arm64 packages.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
