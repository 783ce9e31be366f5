// One level as the game loads it: its description, its background and mask, the music and the
// completion sound; then its objects (object_checks.cpp).
#include <map>

#include "check_context.h"
#include "game/level_description.h"
#include "level_checks.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/errors.h"
#include "state/game_state.h"

namespace dzcheck {
namespace {

// "level 3", "levels 1 to 5", "levels 6, 8 and 10".
std::string LevelsText(const std::vector<int>& levels) {
  // The list must not be empty, since the first and last elements are read without a check.
  if (levels.size() == 1) return "level " + std::to_string(levels[0]);
  // The levels are ascending and without duplicates, so only an unbroken run spans as many numbers
  // as it has members. Levels 1 to 5 span 5 and are 5; levels 6, 8 and 10 span 5 but are 3, and
  // are listed one by one.
  if (levels.back() - levels.front() + 1 == static_cast<int>(levels.size()))
    return "levels " + std::to_string(levels.front()) + " to " + std::to_string(levels.back());
  std::string text = "levels ";
  for (std::size_t i = 0; i < levels.size(); ++i)
    text += (i == 0 ? "" : i + 1 == levels.size() ? " and " : ", ") + std::to_string(levels[i]);
  return text;
}

// The description's lines as the level load reads them, parsed line by line. A level the
// game can never complete (no objects) is an error here.
LevelReading ReadDescription(CheckContext& context, int level) {
  // Each early return below hands this back with no objects and in_play at 0, so the caller can go
  // on with the other checks.
  LevelReading reading;
  reading.level = level;
  reading.description = Shown(game::LevelDescriptionEntry(level));
  auto error = [&](std::optional<int> line, const std::string& message) {
    if (line)
      context.findings.AddAtLine(Severity::Error, level, reading.description, *line, message);
    else
      context.findings.Add(Severity::Error, level, reading.description, message);
  };
  std::optional<std::vector<std::string>> lines;
  try {
    lines = game::ReadLevelDescription(context.levels.file, level);
  } catch (const std::exception& e) {
    // Booked against the data file, so that several levels failing with the same error make one
    // finding, not one each.
    AddDataFileFault(context, context.levels, game::LevelDescriptionEntry(level), e.what());
    return reading;
  }
  // No value means the archive lacks the entry; an empty list means the entry is there but has no
  // lines.
  if (!lines || lines->empty()) {
    error(std::nullopt, std::string(lines ? "the entry is empty" : "not in the level archive") +
                            ": the level has no objects and can never be completed");
    return reading;
  }
  // Lines past the limit are not parsed, so they get no errors of their own, only the one finding
  // below.
  const std::size_t count = std::min<std::size_t>(lines->size(), state::kMaxObjects);
  if (lines->size() > count)
    error(static_cast<int>(count) + 1, "a level holds " + std::to_string(state::kMaxObjects) + " objects: " +
                                           (lines->size() == count + 1 ? "this line is"
                                                                       : "lines " + std::to_string(count + 1) + " to " +
                                                                             std::to_string(lines->size()) + " are") +
                                           " not played");
  // Parsing goes on after a bad line so that the author sees all of them in one run, while in_play
  // stops growing at the first.
  bool failed = false;
  for (std::size_t i = 0; i < count; ++i) {
    const int line = static_cast<int>(i) + 1;
    try {
      reading.objects.push_back({line, game::ParseObjectLine((*lines)[i])});
      if (!failed) reading.in_play = reading.objects.size();
    } catch (const platform::EConvertError& e) {
      // The game's table ends at the first such line.
      error(line, std::string(e.what()) + (failed   ? ""
                                           : i == 0 ? ": the level has no objects and can never be completed"
                                                    : ": the objects from this line on are not played"));
      // Set after the message is built, so only the first bad line tells what the failure costs;
      // later ones give the parse error alone.
      failed = true;
    }
  }
  return reading;
}

// The background or the mask: there, decodable and the screen's size.
bool CheckScenePicture(CheckContext& context, int level, const std::string& entry, platform::Picture& picture,
                       const std::string& consequence) {
  if (!CheckPicture(context, context.levels, level, entry, picture, consequence)) return false;
  // A wrong size is reported, yet the result is still true: the picture did load, and a mask of
  // another size still goes on to the census.
  if (picture.Width() != platform::kScreenWidth || picture.Height() != platform::kScreenHeight)
    context.findings.Add(Severity::Error, level, Shown(entry),
                         std::to_string(picture.Width()) + " x " + std::to_string(picture.Height()) +
                             " pixels, not the screen's " + std::to_string(platform::kScreenWidth) + " x " +
                             std::to_string(platform::kScreenHeight));
  return true;
}

// Whether the level archive holds nothing of the level: one error says so.
bool LevelMissing(CheckContext& context, int level) {
  // Any one of the three entries is enough for the level to go through the separate checks, which
  // then report whichever is absent.
  for (const std::string& entry :
       {game::LevelDescriptionEntry(level), game::LevelBackgroundEntry(level), game::LevelMaskEntry(level)})
    if (game::HasEntry(context.levels.file, entry)) return false;
  context.findings.Add(Severity::Error, level, Shown(game::LevelDescriptionEntry(level)),
                       "the level archive holds nothing of level " + std::to_string(level) +
                           " (no description, background or mask): it can never be completed");
  return true;
}

void CheckCompletionSound(CheckContext& context, int level) {
  // The sound is a loose file in the game folder, so this check does not depend on the level
  // archive.
  const std::string sound = state::LevelCompleteSoundName(level);
  if (auto fault = context.waves.Fault(context.InFolder(sound)))
    context.findings.Add(Severity::Error, level, Shown(sound), "the level's completion sound: " + *fault);
}

}  // namespace

void CheckLevelMusic(CheckContext& context, int first, int last) {
  // Levels are grouped by music name, so a file that several levels share is tested once and gives
  // one finding naming them all.
  std::map<std::string, std::vector<int>> levels_of;
  // The table starts at 0 and levels at 1, so level 1 reads element 0 and first must be at least
  // 1. Going upwards gives LevelsText the ascending lists it needs.
  for (int level = first; level <= last; ++level) levels_of[game::LevelMusic[level - 1]].push_back(level);
  for (const auto& [name, levels] : levels_of) {
    const std::string file = state::SoundFileName(name);
    if (auto fault = MusicFault(context.InFolder(file)))
      context.findings.Add(Severity::Error, std::nullopt, Shown(file),
                           "the music of " + LevelsText(levels) + " cannot be played: " + *fault);
  }
}

void CheckLevel(CheckContext& context, int level) {
  // One error stands for the whole level here; the checks below would only repeat it for each
  // absent entry. The completion sound lies outside the archive and is still worth checking.
  if (LevelMissing(context, level)) {
    CheckCompletionSound(context, level);
    return;
  }
  const LevelReading reading = ReadDescription(context, level);
  platform::Picture background, mask;
  // The background is loaded only to test it; its result and its pixels are not used further.
  CheckScenePicture(context, level, game::LevelBackgroundEntry(level), background, "the scene shows nothing");
  // Stays empty when the mask did not load. CheckObjects then gets a null pointer, and the
  // unclaimed colours are skipped.
  std::optional<MaskCensus> census;
  if (CheckScenePicture(context, level, game::LevelMaskEntry(level), mask, "no object of the level can be found"))
    census.emplace(mask, platform::kScreenRect, game::kScrollStrip, CaptionBand());
  CheckObjects(context, reading, census ? &*census : nullptr);
  // Without objects every colour is unclaimed, and the description's own error says why.
  if (census && !reading.objects.empty()) CheckUnclaimedColours(context, reading, *census);
  // The list and the sound need neither picture, so they are checked whether or not the pictures
  // loaded.
  CheckList(context, reading);
  CheckCompletionSound(context, level);
}

}  // namespace dzcheck
