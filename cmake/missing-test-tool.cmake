# Stands in for tests that could not be built because a tool was missing when
# the build was configured, so that ctest fails and says why instead of
# passing with those tests left out. Run as cmake -DTOOL=... -DPACKAGE=... -P.
message(FATAL_ERROR "${TOOL} was not found when this build was configured, so these tests "
  "were not built: install the Debian package ${PACKAGE} (apt-get install ${PACKAGE}) "
  "and configure again")
