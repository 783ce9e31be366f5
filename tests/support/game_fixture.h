#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_session.h"
#include "platform/colors.h"
#include "platform/picture.h"

namespace fixture {

// A folder under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  const std::string& Path() const { return path_; }
  // Writes a file at a path relative to the folder, creating its folders.
  void WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void WriteFile(const std::string& relative, const std::string& text) const;

 private:
  std::string path_;
};

platform::Picture SolidPicture(int width, int height, platform::TColor color);
std::vector<std::uint8_t> Bmp(const platform::Picture& picture);
std::vector<std::uint8_t> Bytes(const std::string& text);

// Colours of the fixture's scroll mask and pictures.
constexpr platform::TColor kOpenControl = 0xFF8000;
constexpr platform::TColor kCloseControl = 0x80FF00;
constexpr platform::TColor kScrollBody = 0xFFFF80;
constexpr platform::TColor kParchment = platform::RGB(190, 160, 110);
constexpr platform::TColor kSceneColor = platform::RGB(30, 60, 90);
// Scroll geometry of the fixture: the opening control is x 0..39 of the strip, the closing
// control x 578..617, the body in between.
constexpr int kOpenControlX = 20;
constexpr int kCloseControlX = 600;
constexpr int kScrollBodyX = 300;
constexpr int kScrollY = 700;

// A game folder with a menu archive (scroll frames and mask) and a level archive that
// tests fill entry by entry.
class GameFolder {
 public:
  GameFolder();
  const std::string& Path() const { return dir_.Path(); }
  const TempDir& Dir() const { return dir_; }

  void AddMenuEntry(const std::string& name, std::vector<std::uint8_t> bytes) { menu_[name] = std::move(bytes); }
  void AddLevelEntry(const std::string& name, std::vector<std::uint8_t> bytes) { level_[name] = std::move(bytes); }
  // A level: a scene in kSceneColor, a white mask, and the description's lines.
  void AddLevel(int level, const std::string& config_text);
  // An object's region in the level's mask (x, y, w, h in its colour) and six frames
  // each filled with frame_color where not keyed.
  void PaintMaskRegion(int level, int x, int y, int w, int h, platform::TColor color);
  void AddFrames(int level, int object, int w, int h, platform::TColor frame_color);
  // Writes menu.dzi/.dzd and data1.dzi/.dzd.
  void WriteArchives();

 private:
  TempDir dir_;
  std::map<std::string, std::vector<std::uint8_t>> menu_;
  std::map<std::string, std::vector<std::uint8_t>> level_;
  std::map<int, platform::Picture> masks_;
};

// The real game over a fixture folder on the headless desktop.
class Game {
 public:
  explicit Game(const GameFolder& folder, platform::Size screen = {1024, 768});
  // A game folder on disk (the demo content, say).
  explicit Game(const std::string& folder_path, platform::Size screen = {1024, 768});
  // Start-up and the menu shown, as the message loop begins.
  void Start();
  // Runs one script line to its end.
  void Do(const std::string& line) { session.driver.Do(line); }
  // Runs the lines of a script, one after the other.
  void Play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Do(line);
  }
  // The game screen at a level, as a new game shows it.
  void ShowLevel(int level) { Do("debug-show-game " + std::to_string(level)); }
  platform::TColor Pixel(int x, int y);
  // The whole picture a player sees now.
  platform::Picture Frame();
  const std::vector<std::string>& Errors() const { return session.application.ErrorLog(); }

  std::ostringstream out;
  app::ReplaySession session;
};

}  // namespace fixture
