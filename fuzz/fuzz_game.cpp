#include "fuzz_game.h"

#include <cstring>
#include <memory>
#include <string>

#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "platform/bmp_encoder.h"
#include "state/game_state.h"

namespace fuzz {
namespace {

constexpr int kLevels = 15;
// Three objects, as the demo describes them: a colour name, a number, a shared list entry.
constexpr const char* kDescription =
    "10|10|clRed|none|Bell|none|\r\n"
    "40|10|$00FF00|none|Cup|Cups|\r\n"
    "40|30|clBlue|none|Cup|Cups|\r\n";

std::vector<std::uint8_t> Bmp(const platform::Picture& picture) { return platform::EncodeBmp24(picture); }

platform::Picture Solid(int width, int height, platform::TColor color) {
  return fixture::SolidPicture(width, height, color);
}

fixture::GameFolder SmallGameFolder() {
  fixture::GameFolder folder;
  // The fixture's scroll is full size; small frames keep every list drawing quick.
  for (int n = 0; n < 16; ++n) folder.AddMenuEntry("svitok\\" + std::to_string(n) + ".bmp", Bmp(Solid(64, 32, fixture::kParchment)));
  platform::Picture mask = Solid(64, 32, fixture::kScrollBody);
  mask.FillRect(platform::Rect{0, 0, 8, 32}, fixture::kOpenControl);
  mask.FillRect(platform::Rect{56, 0, 8, 32}, fixture::kCloseControl);
  folder.AddMenuEntry("svitok\\mask.bmp", Bmp(mask));
  folder.WriteArchives();
  return folder;
}

}  // namespace

FuzzGame::FuzzGame() : folder_(SmallGameFolder()) {}

void FuzzGame::NextInput() {
  if (game_ && inputs_++ < kInputsPerGame) return;
  inputs_ = 0;
  game_.reset();
  WriteLevelArchive(std::span(reinterpret_cast<const std::uint8_t*>(kDescription), std::strlen(kDescription)));
  game_.emplace(folder_);
  game_->Start();
}

void FuzzGame::WriteLevelArchive(std::span<const std::uint8_t> level1_config) {
  archive::ArchiveWriter writer(folder_.Path() + "/data1.dbi");
  platform::Picture mask = Solid(64, 48, platform::kWhite);
  mask.FillRect(platform::Rect{10, 10, 20, 20}, 0x0000FF);
  mask.FillRect(platform::Rect{40, 10, 20, 20}, 0x00FF00);
  mask.FillRect(platform::Rect{40, 30, 20, 10}, 0xFF0000);
  const auto mask_bmp = Bmp(mask);
  const auto background = Bmp(Solid(64, 48, fixture::kSceneColor));
  const auto frame = Bmp(Solid(20, 20, platform::kSpriteKeyColor));
  const std::span<const std::uint8_t> description(reinterpret_cast<const std::uint8_t*>(kDescription),
                                                  std::strlen(kDescription));
  for (int level = 1; level <= kLevels; ++level) {
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    writer.Add(prefix + "config.txt", level == 1 ? level1_config : description);
    writer.Add(prefix + "BG.bmp", background);
    writer.Add(prefix + "mask.bmp", mask_bmp);
    for (int object = 0; object < 3; ++object)
      for (int k = 0; k < 6; ++k) writer.Add(prefix + std::to_string(object) + "\\" + std::to_string(k) + ".bmp", frame);
  }
  writer.Finish();
}

void FuzzGame::ReplaceLevelDescription(std::span<const std::uint8_t> config) {
  WriteLevelArchive(config);
  state::LevelArchive = std::make_unique<archive::TDZFile>();
  state::LevelArchive->Open(state::ContentRoot + "data1.dbi");
}

void FuzzGame::DismissErrors() {
  while (App().ErrorShowing()) game_->Do("key enter");
}

}  // namespace fuzz
