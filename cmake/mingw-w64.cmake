# Cross-compiling the Windows console program with Debian's mingw-w64
# (package g++-mingw-w64-x86-64; the tests also need googletest, wine and
# wine64):
#
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
#   cmake --build build-win
#
# gives build-win/disequazione.exe, one file that needs no DLL besides the
# system's own. When Wine is installed the tests run the Windows programs
# through it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLE x86_64-w64-mingw32)

# Debian ships the compiler twice, with Windows threads and with POSIX
# threads. The POSIX-threads one is taken: only its C++ library has std::mutex,
# which GoogleTest needs; its threading library is linked in statically with
# the rest.
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLE}-g++-posix ${MINGW_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLE}-gcc-posix ${MINGW_TRIPLE}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLE}-windres)

# Libraries, headers and packages come from the cross compiler's tree only,
# never from the build machine's; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes are linked into the program, so that it runs on a
# bare Windows without the compiler's DLLs. Windows loads it at a random
# address anywhere in the 64-bit space (ASLR with high entropy) and never runs
# its data (DEP): recent linkers set these by default, older ones only when
# asked. The time stamp in the program's header is SOURCE_DATE_EPOCH when
# that is set, so that builds of one commit are the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--dynamicbase -Wl,--high-entropy-va -Wl,--nxcompat")

# Test programs are Windows programs: CTest runs them through Wine.
find_program(MINGW_WINE wine)
if(MINGW_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MINGW_WINE})
endif()
