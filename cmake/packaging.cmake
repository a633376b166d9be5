# What is installed besides the program, and the packages CPack makes of it:
# a Debian package on Linux (cpack -G DEB), a zip holding disequazione.exe on
# Windows (cpack -G ZIP in the cross build).

set(CPACK_PACKAGE_NAME disequazione)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "disequazione")
set(CPACK_PACKAGE_CONTACT "disequazione maintainers <maintainers@users.noreply.c-seed-2c255d1f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "solve a second-degree inequality (risolve una disequazione di secondo grado)")
set(CPACK_PACKAGE_DESCRIPTION [=[
A console program, with its whole interface in Italian, that solves a
second-degree inequality ax^2 + bx + c (>, <, >=, <=) 0 and writes the
solution set in interval notation. The three coefficients are typed one per
line and the relation is chosen with a key from 1 to 4; the program can also
be driven through a pipe.

Programma per console, con tutta l'interfaccia in italiano, che risolve una
disequazione di secondo grado ax^2 + bx + c (>, <, >=, <=) 0 e scrive
l'insieme delle soluzioni con la notazione degli intervalli. I tre
coefficienti si scrivono uno per riga e il verso si sceglie con un tasto da 1
a 4; il programma si può usare anche attraverso una pipe.]=])
set(CPACK_STRIP_FILES ON)
# The packages' time stamps: SOURCE_DATE_EPOCH, or the last commit's time.
find_package(Git QUIET)
set(CPACK_DISEQUAZIONE_GIT "${GIT_EXECUTABLE}")
set(CPACK_DISEQUAZIONE_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/source-date.cmake)

if(WIN32)
  # One file for Windows users: the zip holds disequazione.exe at its top
  # level, with no folder around it. The program is installed a second time,
  # at the root, in a component of its own that only the zip takes.
  install(TARGETS disequazione RUNTIME DESTINATION . COMPONENT zip EXCLUDE_FROM_ALL)
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};zip;/")
  set(CPACK_GENERATOR ZIP)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
else()
  # The manual page, with the project's version written into it.
  configure_file(${PROJECT_SOURCE_DIR}/doc/disequazione.1.in
    ${PROJECT_BINARY_DIR}/doc/disequazione.1 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/doc/disequazione.1
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The licence as Debian lists it (in its machine-readable copyright
  # format) and the changelog, where Debian looks for them.
  install(FILES ${PROJECT_SOURCE_DIR}/doc/copyright ${PROJECT_SOURCE_DIR}/doc/changelog
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # CPack names the build machine's architecture; a cross build names the
  # target's, in Debian's words.
  if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  endif()
  # The dependencies are what dpkg-shlibdeps finds the program linked to.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # A Debian package carries its manual pages and changelog compressed.
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress-docs.cmake)
endif()

include(CPack)
