# The big integers' headers take the compiler seconds to read, and most of
# the rooms' sources read them. With -DDISEQUAZIONE_PRECOMPILED=ON each room
# that works with exact numbers reads them once, into a precompiled header,
# instead of once a source: CI's second, third and fourth builds of
# everything (sanitizers, Windows, arm64) take a quarter less time.
#
# Off by default, and never in the build whose compile commands the static
# checks read: clang-tidy cannot read a header GCC has precompiled. And GCC
# 12 forgets, in a precompiled header, the pragma with which the numbers'
# header silences a false maybe-uninitialized alarm inside Boost; so with it
# that warning is off in these rooms, and the plain build, where it is on,
# is the one that checks it.
option(DISEQUAZIONE_PRECOMPILED "Precompile the exact numbers' headers (CI's extra builds)" OFF)

function(disequazione_precompiled target)
  if(DISEQUAZIONE_PRECOMPILED)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/algebra/numeri.h ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()
