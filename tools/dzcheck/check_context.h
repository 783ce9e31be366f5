#pragma once
#include <optional>
#include <string>

#include "archive/archive_reader.h"
#include "findings.h"
#include "game/entry_pictures.h"
#include "game/screen_layout.h"
#include "media_checks.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"
#include "state/game_files.h"

namespace dzcheck {

// What every check of one run shares: the folder, its two archives as the game opened them,
// and the findings so far.
struct CheckContext {
  std::string folder;  // Windows-1251
  archive::TDZFile menu_archive;
  archive::TDZFile level_archive;
  // The lowest screen row the list of names may use: the bottom of the open scroll.
  int list_bottom = game::kScrollStrip.y + game::kScrollStrip.height;
  WaveChecks waves;
  Findings findings;

  std::string InFolder(const std::string& name) const { return state::InFolder(folder, name); }
};

// A file or entry name of the game in UTF-8, for a finding.
std::string Shown(const std::string& cp1251_name);
// A colour as a description writes it, with its channels: "$4080FF (R 255, G 128, B 64)".
std::string ColourText(platform::TColor colour);
// Why an entry gave no picture, in a finding's words ("not in the level archive", ...).
std::string FaultText(const game::PictureFault& fault, const char* archive_kind);

// Loads an entry's picture as the game does; a fault is an error about the entry, with
// `consequence` after it where given. Returns whether the picture loaded.
bool CheckPicture(CheckContext& context, archive::TDZFile& archive, const char* archive_kind, std::optional<int> level,
                  const std::string& entry, platform::Picture& picture, const std::string& consequence = "");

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
