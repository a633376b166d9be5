# Read by cpack before it makes a package. The time stamps in the package
# (file times in the archives) are SOURCE_DATE_EPOCH when that is set; when it
# is not, they are taken from the last commit of the sources the build came
# from, so that two packages of one commit are the same byte for byte.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_DISEQUAZIONE_GIT AND CPACK_DISEQUAZIONE_SOURCE_DIR)
  execute_process(
    COMMAND ${CPACK_DISEQUAZIONE_GIT} -C ${CPACK_DISEQUAZIONE_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
