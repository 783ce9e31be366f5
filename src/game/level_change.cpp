/*
 * Takes the game from the last find of a level to the next level. Once the animation is back at
 * frame 0, LevelCompleteCheck pauses, plays the sound, raises CurrentLevel and starts EndYrov,
 * whose ticks darken BackBuffer through GrafikUrovin until one of them loads the level. During the
 * fade CurrentLevel is therefore ahead of the objects still in memory, which FoundFlagsToSave has
 * to allow for.
 */
#include <algorithm>

#include "film/film_form.h"
#include "game/game_screen.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/loop/application.h"
#include "platform/loop/input.h"
#include "state/game_state.h"

namespace game {
namespace {

constexpr std::uint32_t kPauseAfterLastFind = 1500;
constexpr std::uint32_t kPauseAfterLastLevel = 11000;
constexpr std::int32_t kFadeSteps = 30;
constexpr std::uint8_t kFadeAmount = 10;
constexpr std::uint8_t kFadeFloor = 50;

}  // namespace

std::uint8_t DarkenChannel(std::uint8_t value, std::uint8_t amount) {
  // Worked out as int, since 5 - 10 kept in a byte would wrap to 251. With an amount of 10, 200
  // becomes 190 and 55 becomes 50.
  const int darker = int(value) - int(amount);
  return static_cast<std::uint8_t>(darker >= kFadeFloor ? darker : kFadeFloor);
}

void TForm1::LevelCompleteCheck() {
  const bool complete = std::all_of(LevelObjects.begin(), LevelObjects.begin() + ObjectCount,
                                    [](const TObgektTupe& o) { return o.Found; });
  // This runs on every animation tick, and the last object is marked found before its frames play;
  // without the test of AnimFrame the level would end on the first of those ticks.
  if (!complete || AnimFrame != 0) return;
  App().Pause(kPauseAfterLastFind);
  // A completion sound that cannot be played must not strand the player on a finished
  // level: it is reported and the level change goes on.
  try {
    LMDWaveComp2.LoadFromFile(state::InProgramDir(state::LevelCompleteSoundName(state::CurrentLevel)));
    LMDWaveComp2.Play();
  } catch (const std::exception& e) {
    App().Errors().ReportOnce(e);
  }
  if (state::CurrentLevel == state::kLastLevel) {
    App().Pause(kPauseAfterLastLevel);
    film::PlayFilm(*this, state::InProgramDir(state::kClosingFilmName));
    Close();
  }
  state::CurrentLevel += 1;
  EndYrov.SetEnabled(true);
}

void TForm1::RestoredLevelEndTimer() {
  // One shot: the timer is off before the check begins its pauses, so it cannot fire again during
  // them.
  RestoredLevelEnd.SetEnabled(false);
  LevelCompleteCheck();
}

std::vector<bool> FoundFlagsToSave() {
  // The timer is asked rather than FadeStep, which is still 0 between the raising of CurrentLevel
  // and the first tick.
  if (Form1 && Form1->EndYrov.Enabled()) return std::vector<bool>(ObjectCountOfLevel(state::CurrentLevel), false);
  std::vector<bool> found;
  for (std::int32_t i = 0; i < ObjectCount; ++i) found.push_back(LevelObjects[i].Found);
  return found;
}

void TForm1::EndYrovTimer() {
  // Ticks 1 to 30 darken and tick 31 loads, about 1.55 seconds at 50 ms. White needs 21 steps of
  // 10 to come down from 255 to the floor of 50, so the picture is even before the load.
  if (FadeStep == kFadeSteps) {
    EndYrov.SetEnabled(false);
    FadeStep = 0;
    LoadLocac();
    return;
  }
  FadeStep += 1;
  GrafikUrovin();
}

void TForm1::GrafikUrovin() {
  BackBuffer.SetPixelFormat(platform::PixelFormat::Bits24);
  // The rows of the screen lie one after the other; the 769th row is left alone.
  const std::size_t row_bytes = std::size_t(BackBuffer.Width()) * BackBuffer.BytesPerPixel();
  const int rows = std::min(platform::kScreenHeight, BackBuffer.Height());
  // Rows without padding can be darkened as one run. Otherwise the bytes between rows are not
  // pixels, and each row is handled alone.
  if (BackBuffer.Pitch() == static_cast<int>(row_bytes)) {
    platform::DarkenBytes(BackBuffer.Row(0), row_bytes * rows, kFadeAmount, kFadeFloor);
  } else {
    for (int y = 0; y < rows; ++y) platform::DarkenBytes(BackBuffer.Row(y), row_bytes, kFadeAmount, kFadeFloor);
  }
  Canvas().CopyRect(platform::kScreenRect, BackBuffer, platform::kScreenRect);
}

void TForm1::FormKeyDown(int& key) {
  if (key == platform::vk::kEscape) Close();
}

void TForm1::FormClose() {
  if (state::MenuScreen) state::MenuScreen->Show();
  Hide();
}

}  // namespace game
