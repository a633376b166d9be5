# Run by CPack on the files it is about to put in a package, before it makes
# the package: compresses the manual pages and the changelog of the Debian
# package the way Debian wants them, gzip -9 with no file name or time stamp
# in the header (so that the package's bytes do not depend on when or where
# it was built).
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(GZIP_PROGRAM gzip REQUIRED)
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*")
file(GLOB_RECURSE changelogs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/doc/*/changelog")
foreach(file IN LISTS pages changelogs)
  if(NOT file MATCHES "\\.gz$")
    execute_process(COMMAND ${GZIP_PROGRAM} -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
