# Cross-compiling the program for 64-bit ARM Linux (arm64) with Debian's
# cross compiler (package g++-aarch64-linux-gnu; the tests also need
# googletest and qemu-user, and the program's libraries their :arm64
# packages through multiarch):
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#   cmake --build build-arm64
#
# gives build-arm64/disequazione, an arm64 program. When qemu-user is
# installed the tests run the arm64 programs through it.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CROSS_TRIPLE aarch64-linux-gnu)

find_program(CMAKE_CXX_COMPILER NAMES ${CROSS_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${CROSS_TRIPLE}-gcc)

# The cross compiler's own tree holds its C and C++ libraries; the arm64
# packages installed through multiarch put theirs in /usr/lib/aarch64-linux-gnu
# and their headers, the same for every architecture, in /usr/include. Both
# trees are searched, libraries under the arm64 folder only, so that nothing
# built for this machine is ever picked up; programs come from this machine.
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Test programs are arm64 programs: CTest runs them through qemu, which finds
# the arm64 dynamic loader and libraries in the cross compiler's tree.
find_program(CROSS_QEMU qemu-aarch64)
if(CROSS_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLE})
endif()
