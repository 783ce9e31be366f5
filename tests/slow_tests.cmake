# Read by ctest after the discovered tests: these take several seconds each, so they are
# labelled `slow` rather than `quick` (ctest -L quick leaves them out).
set_tests_properties(
  LongPlay.GamesOneAfterTheOtherKeepMemoryFilesAndThreadsLevel
  WholeGame.FifteenLevelsFromTheFirstClickToTheMenu
  SaveFaults.ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneWholeAndTheNextStartShowsIt
  ScreenTransitions.EveryShowingRunsOneOfTheTwelveFromTheOldPictureToTheNewForOneSecond
  DemoContent.SecondRunWritesTheSameBytes
  PROPERTIES LABELS slow)
