#include "support/game_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "archive/archive_writer.h"
#include "platform/bmp_encoder.h"

namespace fixture {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "korvelna-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  const std::filesystem::path path = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempDir::WriteFile(const std::string& relative, const std::string& text) const {
  WriteFile(relative, Bytes(text));
}

platform::Picture SolidPicture(int width, int height, platform::TColor color) {
  platform::Picture picture;
  picture.SetSize(width, height);
  picture.Fill(color);
  return picture;
}

std::vector<std::uint8_t> Bmp(const platform::Picture& picture) { return platform::EncodeBmp24(picture); }

std::vector<std::uint8_t> Bytes(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

GameFolder::GameFolder() {
  // The scroll: frame n shows a parchment 40 + n * 38 pixels wide from the left edge of
  // the strip, the rest keyed; frame 15 covers the strip.
  for (int n = 0; n < 16; ++n) {
    platform::Picture frame = SolidPicture(618, 150, platform::kSpriteKeyColor);
    frame.FillRect(platform::Rect{0, 0, n == 15 ? 618 : 40 + n * 38, 150}, kParchment);
    AddMenuEntry("svitok\\" + std::to_string(n) + ".bmp", Bmp(frame));
  }
  platform::Picture mask = SolidPicture(618, 150, platform::kWhite);
  mask.FillRect(platform::Rect{0, 0, 40, 150}, kOpenControl);
  mask.FillRect(platform::Rect{40, 0, 538, 150}, kScrollBody);
  mask.FillRect(platform::Rect{578, 0, 40, 150}, kCloseControl);
  AddMenuEntry("svitok\\mask.bmp", Bmp(mask));
}

void GameFolder::AddLevel(int level, const std::string& config_text) {
  const std::string prefix = "lvl" + std::to_string(level) + "\\";
  AddLevelEntry(prefix + "BG.bmp", Bmp(SolidPicture(1024, 768, kSceneColor)));
  AddLevelEntry(prefix + "config.txt", Bytes(config_text));
  masks_[level] = SolidPicture(1024, 768, platform::kWhite);
}

void GameFolder::PaintMaskRegion(int level, int x, int y, int w, int h, platform::TColor color) {
  masks_[level].FillRect(platform::Rect{x, y, w, h}, color);
}

void GameFolder::AddFrames(int level, int object, int w, int h, platform::TColor frame_color) {
  for (int k = 0; k < 6; ++k) {
    platform::Picture frame = SolidPicture(w, h, platform::kSpriteKeyColor);
    frame.FillRect(platform::Rect{0, 0, w, h / 2}, frame_color);
    AddLevelEntry("lvl" + std::to_string(level) + "\\" + std::to_string(object) + "\\" + std::to_string(k) + ".bmp",
                  Bmp(frame));
  }
}

void GameFolder::WriteArchives() {
  for (const auto& [level, mask] : masks_)
    AddLevelEntry("lvl" + std::to_string(level) + "\\mask.bmp", Bmp(mask));
  auto write = [&](const std::string& name, const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    archive::ArchiveWriter writer(Path() + "/" + name);
    for (const auto& [entry, bytes] : entries) writer.Add(entry, bytes);
    writer.Finish();
  };
  write("menu.dbi", menu_);
  write("data1.dbi", level_);
}

Game::Game(const GameFolder& folder, platform::Size screen) : Game(folder.Path(), screen) {}

Game::Game(const std::string& folder_path, platform::Size screen) : session(folder_path, screen, out) {}

void Game::Start() {
  session.Start();
  session.application.ShowMainForm();
}

platform::TColor Game::Pixel(int x, int y) { return Frame().Pixel(x, y); }

platform::Picture Game::Frame() {
  platform::Picture frame;
  session.application.ComposeFrame(frame);
  return frame;
}

}  // namespace fixture
