#include <algorithm>

#include "archive/archive_reader.h"
#include "game/entry_pictures.h"
#include "game/game_screen.h"
#include "platform/loop/application.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/string_list.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"
#include "sound/music.h"
#include "state/game_state.h"

namespace game {

std::int32_t ObjectCountOfLevel(std::int32_t level) {
  if (level < state::kFirstLevel || level > state::kLastLevel || !state::LevelArchive) return 0;
  const std::string description = "lvl" + std::to_string(level) + "\\config.txt";
  std::vector<std::string> lines;
  try {
    if (!HasEntry(*state::LevelArchive, description)) return 0;
    lines = platform::LoadLines(*state::LevelArchive->Extract(description));
  } catch (const std::exception&) {
    return 0;
  }
  const std::size_t most = std::min<std::size_t>(lines.size(), state::kMaxObjects);
  std::int32_t count = 0;
  try {
    for (; static_cast<std::size_t>(count) < most; ++count) ParseObjectLine(lines[count]);
  } catch (const platform::EConvertError&) {
  }
  return count;
}

namespace {

// The level's description as lines; what keeps it from giving the level objects is a failure
// of the load's go.
std::vector<std::string> DescriptionLines(int level, EntryPictures& scene) {
  const std::string description = LevelDescriptionEntry(level);
  std::vector<std::string> lines;
  try {
    std::optional<std::vector<std::string>> read = ReadLevelDescription(*state::LevelArchive, level);
    if (!read) {
      // An archive that did not open, or holds nothing, was reported then.
      if (ArchiveHoldsEntries(*state::LevelArchive))
        scene.Fail(platform::Formatted(platform::Tr("%s is not in the archive: the level has no objects"),
                                       platform::Cp1251ToUtf8(description)));
    } else {
      lines = std::move(*read);
      if (lines.empty())
        scene.Fail(platform::Formatted(platform::Tr("%s is empty: the level has no objects"),
                                       platform::Cp1251ToUtf8(description)));
    }
  } catch (const std::exception& e) {
    scene.FailReading(description, e);
  }
  return lines;
}

}  // namespace

void TForm1::LoadLocac() {
  ScrollFrame = 0;
  AnimObject = 0;
  AnimFrame = 0;
  // Nothing of the previous level's find may run on into this one.
  AnimaTimer.SetEnabled(false);
  slovo.SetEnabled(false);
  RestoredLevelEnd.SetEnabled(false);
  // A level from a slot replaces the game. A level-end fade still running behind the menu ends
  // here without its load, which would darken this level and then load it again with nothing
  // found.
  const bool restoring = state::RestorePending;
  if (restoring) {
    EndYrov.SetEnabled(false);
    FadeStep = 0;
  }
  // Level 16 means the game is over; below 1 can only come from a slot edited by hand.
  if (state::CurrentLevel > state::kLastLevel || state::CurrentLevel < state::kFirstLevel) return;
  ScrollDir = 1;

  const int level = state::CurrentLevel;
  const std::string description = LevelDescriptionEntry(level);
  // Whatever part of the level cannot be had is reported and the load goes on without it: a
  // load that stopped half-way would leave the previous level's objects in play under this
  // level's number.
  EntryPictures scene(*state::LevelArchive, state::kLevelArchiveName);
  std::vector<std::string> lines = DescriptionLines(level, scene);
  try {
    sound::PlayMusic(state::InProgramDir(state::SoundFileName(LevelMusic[state::CurrentLevel - 1])));
  } catch (const std::exception& e) {
    App().Errors().ReportOnce(e);
  }
  // The table holds 36 objects; further lines are not objects.
  ObjectCount = static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), state::kMaxObjects));
  scene.Load(LevelBackgroundEntry(level), SceneBackground);
  scene.Load(LevelMaskEntry(level), SceneMask);
  scene.Report(App());
  EntryPictures scroll(*state::MenuArchive, state::kMenuArchiveName);
  scroll.Load(kScrollMaskEntry, ScrollMask);
  scroll.Report(App());
  SceneBackground.Draw(BackBuffer, 0, 0);
  // Finds may speak up again about their frames.
  FrameFailureReported = false;

  for (std::int32_t i = 0; i < ObjectCount; ++i) {
    try {
      LevelObjects[i] = ParseObjectLine(lines[i]);
    } catch (platform::EConvertError& e) {
      // A broken line ends the table there: the level plays with the objects before it.
      ObjectCount = i;
      // TRANSLATORS: where a line of a level's description lies: its entry, the line and the archive.
      e.SetFileName(platform::Formatted(platform::Tr("%s, line %d (%s)"), platform::Cp1251ToUtf8(description), i + 1,
                                        platform::Cp1251ToUtf8(state::ContentRoot + state::kLevelArchiveName)));
      App().Errors().ReportOnce(e);
      break;
    }
    if (state::RestorePending) LevelObjects[i].Found = state::RestoredFound[i];
  }
  state::RestorePending = false;
  // A slot saved with every object found (during the last find's animation, say) holds a
  // finished level: its end follows as after a last find, once the level is on screen. A level
  // without objects is never finished.
  const bool finished = std::all_of(LevelObjects.begin(), LevelObjects.begin() + ObjectCount,
                                    [](const TObgektTupe& o) { return o.Found; });
  if (restoring && ObjectCount > 0 && finished) RestoredLevelEnd.SetEnabled(true);

  // BackBuffer goes to the window in DrawSvitok, whole: a copy of it here first would never be
  // seen, as no handler can run in between and the rolled-up scroll (frame 0, set above) draws
  // no list, so nothing there can fail before that copy.
  DrawSvitok(true);
}

}  // namespace game
