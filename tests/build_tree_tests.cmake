# Read by ctest after the discovered tests: these install from the build folder and make its
# package, so they run one at a time, and take long enough to be `slow` beside `e2e` (ctest adds
# the label to the one they were discovered with).
set_tests_properties(
  InstalledGame.MakeInstallIntoATemporaryRootPlaysFromItsDesktopEntry
  InstalledGame.TheDebianPackageUnpackedPlaysAndLintianFindsNoError
  PROPERTIES RESOURCE_LOCK korvelna_build_tree LABELS slow)
