# Read by CTest each time it runs, not when the build is configured: adds one
# test per TestCase class of every tests/e2e/test_*.py, as the files stand
# now, so that a test file or class added there runs without configuring
# again. The variables come from e2e-tests.cmake in the build's tests folder.
execute_process(COMMAND ${E2E_PYTHON} suites.py ${E2E_LEFT_OUT}
  WORKING_DIRECTORY ${E2E_DIR}
  OUTPUT_VARIABLE listed
  RESULT_VARIABLE listing_failed)
if(listing_failed)
  # Runs the listing again as a test, which fails with the reason.
  add_test(e2e.suites ${E2E_PYTHON} suites.py ${E2E_LEFT_OUT})
  set_tests_properties(e2e.suites PROPERTIES WORKING_DIRECTORY ${E2E_DIR})
  return()
endif()

string(REGEX MATCHALL "[^\n]+" suites "${listed}")
foreach(suite IN LISTS suites)
  string(REGEX REPLACE "\\..*" "" module "${suite}")
  set(python ${E2E_PYTHON})
  file(STRINGS ${E2E_DIR}/${module}.py draws_screens REGEX "^[ \t]*import pyte")
  if(draws_screens)
    set(python ${E2E_SCREEN_PYTHON})
  endif()
  add_test(e2e.${suite} ${python} -m unittest -v ${suite})
  set_tests_properties(e2e.${suite} PROPERTIES
    WORKING_DIRECTORY ${E2E_DIR}
    ENVIRONMENT "${E2E_ENVIRONMENT}"
    TIMEOUT ${E2E_TIMEOUT})
  list(FIND E2E_SKIPPING ${module} skipping)
  if(NOT skipping EQUAL -1)
    # Every test here skips itself for this program: the suite shows as
    # skipped, with the reason in its log.
    set_tests_properties(e2e.${suite} PROPERTIES SKIP_REGULAR_EXPRESSION "OK \\(skipped=")
  endif()
endforeach()
