# Read by ctest after the discovered tests: these take several seconds each, so they are
# labelled `slow` rather than `quick` (ctest -L quick leaves them out).
set_tests_properties(
  LongPlay.GamesOneAfterTheOtherKeepMemoryFilesAndThreadsLevel
  WholeGame.FifteenLevelsFromTheFirstClickToTheMenu
  SaveFaults.ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneWholeAndTheNextStartShowsIt
  ScreenTransitions.EveryShowingRunsOneOfTheTwelveFromTheOldPictureToTheNewForOneSecond
  DemoContent.SecondRunWritesTheSameBytes
  PROPERTIES LABELS slow)

# These install from the build folder and make its package: one at a time, and slow.
set_tests_properties(
  InstalledGame.MakeInstallIntoATemporaryRootPlaysFromItsDesktopEntry
  InstalledGame.TheDebianPackageUnpackedPlaysAndLintianFindsNoError
  PROPERTIES RESOURCE_LOCK korvelna_build_tree LABELS "e2e;slow")
