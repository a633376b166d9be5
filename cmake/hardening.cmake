# Hardening and reproducible output, added to the project_options interface
# target that every target links.
#
# On Linux the program gets what Debian's dpkg-buildflags gives every package
# (with hardening=+all): stack protector, fortified C library calls,
# stack-clash probes, control-flow protection on x86-64, full RELRO with
# immediate binding, and a position-independent executable. On Windows the
# toolchain file asks the linker for ASLR with high entropy and DEP.
#
# Release builds, the ones that are packaged, also leave the build machine's
# folders out of the program, so that two builds of one commit in different
# places give the same bytes.

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

function(disequazione_compile_option flag)
  string(MAKE_C_IDENTIFIER "HAVE_CXX_${flag}" var)
  check_cxx_compiler_flag(${flag} ${var})
  if(${var})
    target_compile_options(project_options INTERFACE ${ARGV})
  endif()
endfunction()

function(disequazione_link_option flag)
  string(MAKE_C_IDENTIFIER "HAVE_LD_${flag}" var)
  check_linker_flag(CXX ${flag} ${var})
  if(${var})
    target_link_options(project_options INTERFACE ${flag})
  endif()
endfunction()

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

if(NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported()
  # Every target made after this (all of them: the folders come later) is
  # position-independent, and the program is linked as a PIE.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)

  disequazione_compile_option(-fstack-protector-strong)
  disequazione_compile_option(-fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    disequazione_compile_option(-fcf-protection)
  endif()
  # The fortified calls need the optimiser (glibc warns without it, which
  # -Werror would turn into a failed build), and they would hide the C
  # library's calls from the sanitizers of the fuzz build.
  if(NOT DISEQUAZIONE_FUZZ)
    target_compile_options(project_options INTERFACE
      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
  disequazione_link_option(-Wl,-z,relro)
  disequazione_link_option(-Wl,-z,now)
endif()

# The source and build folders are named in the object files (debug
# information, and any __FILE__); in the packaged builds they become fixed
# names. Debug and RelWithDebInfo builds keep the real paths for the debugger.
# When the build folder is inside the source folder, the later, longer map
# is the one the compiler takes for it.
check_cxx_compiler_flag(-ffile-prefix-map=/a=b HAVE_CXX_FILE_PREFIX_MAP)
if(HAVE_CXX_FILE_PREFIX_MAP)
  target_compile_options(project_options INTERFACE
    "$<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.;-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>")
endif()
