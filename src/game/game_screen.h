#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/level_description.h"
#include "game/screen_layout.h"
#include "platform/forms/form.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"
#include "platform/loop/timer.h"
#include "platform/media/wave_sound.h"
#include "platform/transitions/transitions.h"
#include "state/game_state.h"

// The game screen: level loading, finding objects, the scroll with its list.
namespace game {

extern std::array<TObgektTupe, state::kMaxObjects> LevelObjects;
extern std::int32_t ObjectCount;

// Pictures of the game screen, created with the form and kept to the end.
extern platform::Picture SceneBackground;
extern platform::Picture SceneMask;
extern platform::Picture ScrollMask;
extern std::array<platform::Picture, kScrollFrameCount> ScrollFrames;
extern std::array<platform::Picture, kObjectFrameCount> AnimFrames;
// The composed picture, copied whole to the window. It has one row more than the screen,
// as the game has always made it; that row never reaches the window and the fade leaves it.
extern platform::Picture BackBuffer;
constexpr int kBackBufferRows = platform::kScreenHeight + 1;

// The scroll: frame 0 rolled up, 15 open; +1 while opening, -1 while closing.
extern std::int32_t ScrollFrame;
extern std::int32_t ScrollDir;

// Finding: the last pointer position, the object animated, its frame and direction,
// the step of the caption flash.
extern std::int32_t GameMouseX;
extern std::int32_t GameMouseY;
extern std::int32_t AnimObject;
extern std::int32_t AnimFrame;
extern std::int32_t AnimDir;
extern std::int32_t CaptionStep;
// Non-zero while the level-end fade runs.
extern std::int32_t FadeStep;
// A find of this level has reported broken frames already.
extern bool FrameFailureReported;

// Back to the values a fresh process starts with (tests play many games in one process).
void ResetGameScreenState();

// How many objects level `level` has once loaded: the lines of its description up to the first
// that is no object, at most 36; 0 for a level that cannot be read. Reports nothing.
std::int32_t ObjectCountOfLevel(std::int32_t level);

// The found flags a save keeps, one an object in the order of the level's description: the
// level's own, or, while the level-end fade still runs, none found of the level that the fade's
// end loads, which CurrentLevel already names.
std::vector<bool> FoundFlagsToSave();

class TForm1 : public platform::Form {
 public:
  explicit TForm1(platform::Application& application);

  platform::Timer AnimaTimer;        // the found object's frames, 50 ms
  platform::Timer slovo;             // "word": the caption flash, 100 ms
  platform::Timer SvitokTime;        // "scroll time": the scroll's motion, 50 ms
  platform::Timer EndYrov;           // "end of level": the fade, 50 ms
  platform::WaveSound LMDWaveComp1;  // the objects' sounds
  platform::WaveSound LMDWaveComp2;  // the level-complete sound
  platform::TransitionList TransitionList1;
  // The place in TransitionList1 of the show transition picked at the last showing, 0..11.
  std::int32_t ShowTransitionIndex = 0;
  // A level loaded from a slot with every object found: its end starts once the level shows.
  platform::Timer RestoredLevelEnd;

  void FormCreate() override;
  void FormShow() override;
  void FormPaint() override;
  void FormMouseMove(int x, int y) override;
  void FormClick() override;

  // "load location": level CurrentLevel's description, pictures and music.
  void LoadLocac();

  // The scroll.
  bool ScrollClick();
  void SvitokTimeTimer();
  // Draws the scroll over BackBuffer (restoring its strip first when asked) and shows it.
  void DrawSvitok(bool restoreStrip);
  // "show text": the list of names on the open scroll.
  void shovText();
  // Whether object `index` has an entry of its own (the first of its group).
  bool DDText(std::int32_t index) const;
  // Whether the entry of object `index` counts as found (its whole group found).
  bool DDBoll(std::int32_t index) const;

  // Finding objects.
  // Finds object `index`: marks it, plays its sound, starts its frames and caption.
  void Anima(std::int32_t index);
  void AnimaTimerTimer();
  void slovoTimer();
  // Runs after every animation tick: the level change once the last find has animated.
  void LevelCompleteCheck();

  // The level change.
  void EndYrovTimer();
  void RestoredLevelEndTimer();
  // "level graphics": one fade step of BackBuffer, shown on the window.
  void GrafikUrovin();
  void FormKeyDown(int& key) override;
  void FormClose() override;
};

// One colour channel after one fade step: v - d, but never below 50.
std::uint8_t DarkenChannel(std::uint8_t value, std::uint8_t amount);

extern TForm1* Form1;

}  // namespace game
