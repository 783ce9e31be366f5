// One level as the game loads it: its description, its background and mask, the music and the
// completion sound; then its objects (object_checks.cpp).
#include <map>

#include "check_context.h"
#include "game/level_description.h"
#include "level_checks.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace dzcheck {
namespace {

using platform::Formatted;
using platform::Tr;
using platform::TrN;

// The music of "level 3", of "levels 1 to 5", of "levels 6, 8 and 10" cannot be played.
std::string MusicFaultText(const std::vector<int>& levels, const std::string& fault) {
  // The levels come in ascending order, without repeats and at least one, as CheckLevelMusic
  // collects them; the first and last elements are read without a check for an empty list.
  if (levels.size() == 1) return Formatted(Tr("the music of level %d cannot be played: %s"), levels[0], fault);
  // In an ascending list the span equals the count only when no level is skipped: 1 to 5 gives 5 -
  // 1 + 1 = 5 for five levels, while 6, 8 and 10 give 5 for three and fall through to the
  // written-out list.
  if (levels.back() - levels.front() + 1 == static_cast<int>(levels.size()))
    return Formatted(Tr("the music of levels %d to %d cannot be played: %s"), levels.front(), levels.back(), fault);
  std::string listed = std::to_string(levels[0]);
  // Stops before the last level, which is joined with "and" below: for 6, 8 and 10 this builds "6,
  // 8".
  for (std::size_t i = 1; i + 1 < levels.size(); ++i) listed += ", " + std::to_string(levels[i]);
  // TRANSLATORS: the end of a list of level numbers, "6, 8" and "10".
  listed = Formatted(Tr("%s and %d"), listed, levels.back());
  return Formatted(Tr("the music of levels %s cannot be played: %s"), listed, fault);
}

// The description's lines as the level load reads them, parsed line by line. A level the
// game can never complete (no objects) is an error here.
LevelReading ReadDescription(CheckContext& context, int level) {
  LevelReading reading;
  reading.level = level;
  reading.description = Shown(game::LevelDescriptionEntry(level));
  // Faults tied to one line carry its number; those of the whole entry pass nullopt.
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
    // A failed read is put down to the level archive, not to this level's text. The reading goes
    // back without objects, so the loops over objects have nothing to do.
    AddDataFileFault(context, context.levels, game::LevelDescriptionEntry(level), e.what());
    return reading;
  }
  // No value means that the archive lacks the entry, an empty list that the entry is there but has
  // no lines. Both leave the level without objects, so they share the consequence and differ only
  // in the reason.
  if (!lines || lines->empty()) {
    error(std::nullopt, std::string(lines ? Tr("the entry is empty") : Tr(context.levels.not_in_it)) + ": " +
                            Tr("the level has no objects and can never be completed"));
    return reading;
  }
  // Lines past the table's size are never parsed: one error at the first of them stands for all,
  // whatever they contain.
  const std::size_t count = std::min<std::size_t>(lines->size(), state::kMaxObjects);
  if (lines->size() == count + 1)
    error(static_cast<int>(count) + 1,
          Formatted(TrN("a level holds %d object: this line is not played",
                        "a level holds %d objects: this line is not played", state::kMaxObjects),
                    state::kMaxObjects));
  else if (lines->size() > count)
    error(static_cast<int>(count) + 1,
          Formatted(TrN("a level holds %d object: lines %d to %d are not played",
                        "a level holds %d objects: lines %d to %d are not played", state::kMaxObjects),
                    state::kMaxObjects, count + 1, lines->size()));
  bool failed = false;
  for (std::size_t i = 0; i < count; ++i) {
    const int line = static_cast<int>(i) + 1;
    try {
      reading.objects.push_back({line, game::ParseObjectLine((*lines)[i])});
      // Stops growing at the first bad line: in the same case in_play stays 2 although four
      // objects are kept. The later ones are still checked, so that an author sees their faults in
      // the same run.
      if (!failed) reading.in_play = reading.objects.size();
    } catch (const platform::EConvertError& e) {
      // The game's table ends at the first such line.
      error(line, std::string(e.what()) +
                      (failed   ? ""
                       : i == 0 ? std::string(": ") + Tr("the level has no objects and can never be completed")
                                : std::string(": ") + Tr("the objects from this line on are not played")));
      failed = true;
    }
  }
  return reading;
}

// The background or the mask: there, decodable and the screen's size.
bool CheckScenePicture(CheckContext& context, int level, const std::string& entry, platform::Picture& picture,
                       const std::string& consequence) {
  if (!CheckPicture(context, context.levels, level, entry, picture, consequence)) return false;
  // A wrong size is reported but still counts as loaded, so a mask of another size goes on to the
  // census and the checks of its objects.
  if (picture.Width() != platform::kScreenWidth || picture.Height() != platform::kScreenHeight)
    context.findings.Add(Severity::Error, level, Shown(entry),
                         Formatted(Tr("%d x %d pixels, not the screen's %d x %d"), picture.Width(), picture.Height(),
                                   platform::kScreenWidth, platform::kScreenHeight));
  return true;
}

// Whether the level archive holds nothing of the level: one error says so.
bool LevelMissing(CheckContext& context, int level) {
  // One entry present is enough to go on with the ordinary checks, which then name each part that
  // is absent.
  for (const std::string& entry :
       {game::LevelDescriptionEntry(level), game::LevelBackgroundEntry(level), game::LevelMaskEntry(level)})
    if (game::HasEntry(context.levels.file, entry)) return false;
  context.findings.Add(Severity::Error, level, Shown(game::LevelDescriptionEntry(level)),
                       Formatted(Tr("the level archive holds nothing of level %d (no description, background or "
                                    "mask): it can never be completed"),
                                 level));
  return true;
}

void CheckCompletionSound(CheckContext& context, int level) {
  const std::string sound = state::LevelCompleteSoundName(level);
  // The wave checker is shared through the context and remembers its answers by path, so a sound
  // used by several levels is read once.
  if (auto fault = context.waves.Fault(context.InFolder(sound)))
    context.findings.Add(Severity::Error, level, Shown(sound),
                         Formatted(Tr("the level's completion sound: %s"), *fault));
}

}  // namespace

void CheckLevelMusic(CheckContext& context, int first, int last) {
  std::map<std::string, std::vector<int>> levels_of;
  // The music table is indexed from 0 and levels are counted from 1. Grouping by name gives one
  // finding for a file that several levels share, and counting upwards keeps each list in the
  // order MusicFaultText relies on.
  for (int level = first; level <= last; ++level) levels_of[game::LevelMusic[level - 1]].push_back(level);
  for (const auto& [name, levels] : levels_of) {
    const std::string file = state::SoundFileName(name);
    if (auto fault = MusicFault(context.InFolder(file)))
      context.findings.Add(Severity::Error, std::nullopt, Shown(file), MusicFaultText(levels, *fault));
  }
}

void CheckLevel(CheckContext& context, int level) {
  // With nothing in the archive, the other checks would only repeat that one error. The completion
  // sound is a loose file of the folder, so it is still checked.
  if (LevelMissing(context, level)) {
    CheckCompletionSound(context, level);
    return;
  }
  const LevelReading reading = ReadDescription(context, level);
  platform::Picture background, mask;
  CheckScenePicture(context, level, game::LevelBackgroundEntry(level), background, Tr("the scene shows nothing"));
  std::optional<MaskCensus> census;
  // The census exists only when the mask loaded. Without it CheckObjects gets a null pointer and
  // leaves out the region check alone; shared colours, sounds and frames are still checked.
  if (CheckScenePicture(context, level, game::LevelMaskEntry(level), mask, Tr("no object of the level can be found")))
    census.emplace(mask, platform::kScreenRect, game::kScrollStrip, CaptionBand());
  CheckObjects(context, reading, census ? &*census : nullptr);
  // Without objects every colour is unclaimed, and the description's own error says why.
  if (census && !reading.objects.empty()) CheckUnclaimedColours(context, reading, *census);
  CheckList(context, reading);
  CheckCompletionSound(context, level);
}

}  // namespace dzcheck
