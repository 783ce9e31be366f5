#pragma once
#include <map>
#include <optional>
#include <string>

#include "archive/archive_reader.h"
#include "findings.h"
#include "game/entry_pictures.h"
#include "game/screen_layout.h"
#include "media_checks.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"
#include "platform/system/translations.h"
#include "state/game_files.h"

namespace dzcheck {

// One of the game's two archives, as the game opened it.
struct GameArchive {
  const char* name;       // as the game opens it (state::kMenuArchiveName)
  const char* not_in_it;  // a finding's words for an entry it lacks, in English
  archive::TDZFile file;

  std::string DataFile() const { return archive::ArchiveFileName(name, ".dzd"); }
};

// A fault met again and again (an unreadable data file, a sound many objects name) is one
// finding, made the first time; the later times are counted into it when the run ends.
class RepeatedFaults {
 public:
  // False the first time `key` is met, when the next finding added stands for it; true,
  // and counted, every later time. `counted_as` tells the later times: a clause with %d for
  // their count ("%d more objects name it").
  bool Met(const std::string& key, const Findings& findings, platform::PluralMessage counted_as);
  // Adds "; " and the count of the later times to each finding met more than once.
  void CountInto(Findings& findings) const;

 private:
  struct Fault {
    std::size_t finding = 0;
    int more = 0;
    platform::PluralMessage counted_as;
  };
  std::map<std::string, Fault> faults_;
};

// What every check of one run shares: the folder, its two archives as the game opened them,
// and the findings so far.
struct CheckContext {
  std::string folder;  // Windows-1251
  GameArchive menu{state::kMenuArchiveName, platform::TrLater("not in the menu archive"), {}};
  GameArchive levels{state::kLevelArchiveName, platform::TrLater("not in the level archive"), {}};
  // The lowest screen row the list of names may use: the bottom of the open scroll.
  int list_bottom = game::kScrollStrip.y + game::kScrollStrip.height;
  WaveChecks waves;
  Findings findings;
  RepeatedFaults repeated;

  std::string InFolder(const std::string& name) const { return state::InFolder(folder, name); }
};

// A file or entry name of the game in UTF-8, for a finding.
std::string Shown(const std::string& cp1251_name);
// A colour as a description writes it, with its channels: "$4080FF (R 255, G 128, B 64)".
std::string ColourText(platform::TColor colour);
// Why an entry gave no picture, in a finding's words ("not in the level archive", ...).
std::string FaultText(const game::PictureFault& fault, const GameArchive& archive);

// An entry the archive's data file could not give: one finding for the data file, however
// many entries meet it.
void AddDataFileFault(CheckContext& context, const GameArchive& archive, const std::string& entry,
                      const std::string& error);

// Loads an entry's picture as the game does; a fault is an error about the entry, with
// `consequence` after it where given. Returns whether the picture loaded.
bool CheckPicture(CheckContext& context, GameArchive& archive, std::optional<int> level, const std::string& entry,
                  platform::Picture& picture, const std::string& consequence = "");

// The menu's pictures and its click regions.
void CheckMenuPictures(CheckContext& context);
// The menu's loose files: the films, the cursor and the menu's music.
void CheckMenuFiles(CheckContext& context);
// The scroll's pictures and click regions, which every level shows; sets list_bottom.
void CheckScroll(CheckContext& context);
// One level: its description, pictures, objects, list, music and completion sound.
void CheckLevel(CheckContext& context, int level);
// The music files of the levels given (from 1 to `last`, or one).
void CheckLevelMusic(CheckContext& context, int first, int last);

}  // namespace dzcheck
