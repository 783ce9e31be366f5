/*
 * Holds the game screen's shared state and builds, shows and repaints its form. The pictures and
 * counters are globals that the timer handlers advance and the click handler reads to decide
 * whether a click counts. FormCreate runs the shell's creation steps and prepares the pictures,
 * FormShow then loads the level unless a resume was asked for, and FormPaint redraws through
 * DrawSvitok.
 */
#include "game/game_screen.h"

#include "archive/archive_reader.h"
#include "game/entry_pictures.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "platform/system/translations.h"
#include "shell/shell_steps.h"
#include "state/screen_transitions.h"

namespace game {

// Only the first ObjectCount elements describe the current level, so loops over the objects stop
// there.
std::array<TObgektTupe, state::kMaxObjects> LevelObjects;
std::int32_t ObjectCount = 0;

platform::Picture SceneBackground;
platform::Picture SceneMask;
platform::Picture ScrollMask;
std::array<platform::Picture, kScrollFrameCount> ScrollFrames;
std::array<platform::Picture, kObjectFrameCount> AnimFrames;
platform::Picture BackBuffer;

std::int32_t ScrollFrame = 0;
std::int32_t ScrollDir = 0;
std::int32_t GameMouseX = 0;
std::int32_t GameMouseY = 0;
std::int32_t AnimObject = 0;
std::int32_t AnimFrame = 0;
std::int32_t AnimDir = 0;
std::int32_t CaptionStep = 0;
std::int32_t FadeStep = 0;
bool FrameFailureReported = false;

TForm1* Form1 = nullptr;

// The timers belong to the form and are not stopped here, and Form1 is cleared without deleting
// anything: a form with a running timer would go on ticking over the reset values.
void ResetGameScreenState() {
  LevelObjects.fill(TObgektTupe{});
  ObjectCount = 0;
  SceneBackground = platform::Picture();
  SceneMask = platform::Picture();
  ScrollMask = platform::Picture();
  for (auto& p : ScrollFrames) p = platform::Picture();
  for (auto& p : AnimFrames) p = platform::Picture();
  BackBuffer = platform::Picture();
  ScrollFrame = ScrollDir = 0;
  GameMouseX = GameMouseY = 0;
  AnimObject = AnimFrame = AnimDir = CaptionStep = FadeStep = 0;
  FrameFailureReported = false;
  ForgetReportedArchiveFaults();
  Form1 = nullptr;
}

// A find starts AnimaTimer and slovo together. The frames go from 0 to 5 and back in ten ticks of
// 50 ms and a caption takes five ticks of 100 ms, so both last about half a second.
TForm1::TForm1(platform::Application& application)
    : Form(application, "Form1"),
      AnimaTimer(application, 50, [this] { AnimaTimerTimer(); }),
      slovo(application, 100, [this] { slovoTimer(); }),
      SvitokTime(application, 50, [this] { SvitokTimeTimer(); }),
      EndYrov(application, 50, [this] { EndYrovTimer(); }),
      LMDWaveComp1(application),
      LMDWaveComp2(application),
      TransitionList1(state::kScreenTransitions),
      RestoredLevelEnd(application, platform::ScreenCompositor::kTransitionMs, [this] { RestoredLevelEndTimer(); }) {
  SetClientColor(platform::kBlack);
  SetCursor(platform::CursorId::HandPoint);
  SetKeyPreview(true);
}

void TForm1::FormCreate() {
  // The form is made whole whatever fails on the way, and the failures are reported after:
  // a game screen cut short of its BackBuffer could not even fade, while the levels that
  // can be read still play.
  const std::exception_ptr archive_error = shell::GameCreationSteps(App());
  SceneBackground = platform::Picture();
  SceneMask = platform::Picture();
  ScrollMask = platform::Picture();
  EntryPictures scroll(*state::MenuArchive, state::kMenuArchiveName);
  for (int n = 0; n < kScrollFrameCount; ++n) scroll.Load(ScrollFrameEntry(n), ScrollFrames[n]);
  for (auto& frame : AnimFrames) frame = platform::Picture();
  BackBuffer = platform::Picture();
  BackBuffer.SetSize(platform::kScreenWidth, kBackBufferRows);
  scroll.Report(App());
  // Throwing here skips the check below, so an empty level archive is mentioned only when the
  // creation steps themselves succeeded.
  if (archive_error) std::rethrow_exception(archive_error);
  if (!ArchiveHoldsEntries(*state::LevelArchive))
    App().Errors().Show(
        platform::Tr("The level archive holds no entries: no level can be played"),
        platform::ResolvePath(archive::ArchiveFileName(state::ContentRoot + state::kLevelArchiveName, ".dzi")));
}

void TForm1::FormShow() {
  // A resume keeps the objects and their found flags as they stand in memory. The request serves
  // one showing: it is cleared either way, so the next showing loads the level unless a resume is
  // asked for again.
  if (!state::ResumeRequested) LoadLocac();
  state::ResumeRequested = false;
  ShowTransitionIndex = state::PickShowTransition(*this, TransitionList1);
}

void TForm1::FormPaint() { DrawSvitok(true); }

}  // namespace game
