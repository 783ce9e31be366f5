#include "fuzz_game.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "state/game_state.h"

namespace fuzz {
namespace {

constexpr int kLevels = 15;
// Three objects, as the demo describes them: a colour name, a number, a shared list entry.
// They are never found here, so they have no frames.
constexpr const char* kDescription =
    "10|10|clRed|none|Bell|none|\r\n"
    "40|10|$00FF00|none|Cup|Cups|\r\n"
    "40|30|clBlue|none|Cup|Cups|\r\n";

fixture::GameFolder SmallGameFolder() {
  fixture::GameFolder folder;
  // The fixture's scroll is full size; small frames keep every list drawing quick.
  for (int n = 0; n < 16; ++n)
    folder.AddMenuEntry("svitok\\" + std::to_string(n) + ".bmp",
                        fixture::Bmp(fixture::SolidPicture(64, 32, fixture::kParchment)));
  platform::Picture mask = fixture::SolidPicture(64, 32, fixture::kScrollBody);
  mask.FillRect(platform::Rect{0, 0, 8, 32}, fixture::kOpenControl);
  mask.FillRect(platform::Rect{56, 0, 8, 32}, fixture::kCloseControl);
  folder.AddMenuEntry("svitok\\mask.bmp", fixture::Bmp(mask));
  folder.WriteArchives();
  return folder;
}

}  // namespace

FuzzGame::FuzzGame() : folder_(SmallGameFolder()) {
  WriteLevelArchive(kLevels, std::span(reinterpret_cast<const std::uint8_t*>(kDescription), std::strlen(kDescription)));
  game_.emplace(folder_);
  game_->Start();
}

FuzzGame& TheFuzzGame() {
  static FuzzGame game;
  // The game must end before the platform's own statics, which it creates as it plays and
  // its end still uses; a handler registered after them runs before they go.
  static const bool ends_first = [] {
    std::atexit([] { game.End(); });
    return true;
  }();
  (void)ends_first;
  return game;
}

void FuzzGame::WriteLevelArchive(int levels, std::span<const std::uint8_t> level1_config) {
  // The pictures every level shares, encoded once.
  static const auto background = fixture::Bmp(fixture::SolidPicture(16, 12, fixture::kSceneColor));
  static const auto mask = [] {
    platform::Picture picture = fixture::SolidPicture(16, 12, platform::kWhite);
    picture.FillRect(platform::Rect{2, 2, 4, 4}, 0x0000FF);
    picture.FillRect(platform::Rect{8, 2, 4, 4}, 0x00FF00);
    picture.FillRect(platform::Rect{8, 8, 4, 2}, 0xFF0000);
    return fixture::Bmp(picture);
  }();
  const std::span<const std::uint8_t> description(reinterpret_cast<const std::uint8_t*>(kDescription),
                                                  std::strlen(kDescription));
  archive::ArchiveWriter writer(folder_.Path() + "/data1.dbi");
  for (int level = 1; level <= levels; ++level) {
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    writer.Add(prefix + "config.txt", level == 1 ? level1_config : description);
    writer.Add(prefix + "BG.bmp", background);
    writer.Add(prefix + "mask.bmp", mask);
  }
  writer.Finish();
}

void FuzzGame::ReplaceLevelDescription(std::span<const std::uint8_t> config) {
  // Level 1 alone: the others are not loaded here, and every byte written costs time.
  WriteLevelArchive(1, config);
  state::LevelArchive = std::make_unique<archive::TDZFile>();
  state::LevelArchive->Open(state::ContentRoot + "data1.dbi");
}

void FuzzGame::DismissErrors() {
  while (App().Errors().Showing()) game_->Do("key enter");
}

}  // namespace fuzz
