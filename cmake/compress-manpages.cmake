# Run by CPack on the files it is about to put in a package, before it makes
# the package: compresses the manual pages of the Debian package the way
# Debian wants them, gzip -9 with no file name or time stamp in the header.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(GZIP_PROGRAM gzip REQUIRED)
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man*/*")
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    execute_process(COMMAND ${GZIP_PROGRAM} -9nf ${page} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
