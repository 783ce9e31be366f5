#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_session.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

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

// The fixture's music files: silent MP3s of 834 frames of 24 ms.
constexpr int kFixtureMusicFrames = 834;
constexpr int kFixtureMusicMs = kFixtureMusicFrames * 24;

// The fixture's menu pictures: small squares of colours that tell them apart.
constexpr int kMenuPictureSide = 8;
constexpr platform::TColor FireFrameColor(int fire, int frame) {  // fire 1..4, frame 1..45
  return platform::RGB(static_cast<std::uint8_t>(fire * 50), static_cast<std::uint8_t>(frame * 5), 7);
}
constexpr platform::TColor TitleFrameColor(int n) {
  return platform::RGB(9, static_cast<std::uint8_t>(n * 10 + 5), 200);
}
constexpr platform::TColor LoadFrameColor(int n) {
  return platform::RGB(11, 200, static_cast<std::uint8_t>(n * 10 + 5));
}
constexpr platform::TColor SaveFrameColor(int n) {
  return platform::RGB(200, 13, static_cast<std::uint8_t>(n * 10 + 5));
}
constexpr platform::TColor kMenuBackColor = platform::RGB(60, 40, 30);
// The list's background (211 x 182) changes colour line by line, so a row's copy of it shows
// where it was taken from.
constexpr platform::TColor ListBackColor(int y) { return platform::RGB(220, static_cast<std::uint8_t>(y), 150); }
// The fixture's menu mask is 300 x 20 at the top-left corner: six regions 50 pixels wide,
// nothing (white), new game, exit, load, save, confirm. Points inside each:
constexpr platform::Point kMenuNothing{25, 10};
constexpr platform::Point kMenuNewGame{75, 10};
constexpr platform::Point kMenuExit{125, 10};
constexpr platform::Point kMenuLoad{175, 10};
constexpr platform::Point kMenuSave{225, 10};
constexpr platform::Point kMenuConfirm{275, 10};
// "click X Y" at a point.
std::string ClickAt(platform::Point point);
// The fixture's menu mask, for tests that paint regions of their own into it.
platform::Picture MenuMaskPicture();

// A game folder with a menu archive (the menu's pictures, scroll frames and mask), the
// music of the menu and of every level under sound/, the two films (each a millisecond
// long), and a level archive that tests fill entry by entry.
class GameFolder {
 public:
  GameFolder();
  const std::string& Path() const { return dir_.Path(); }
  const TempDir& Dir() const { return dir_; }
  // The user's data home the game sees ($XDG_DATA_HOME) while it plays this folder, so that
  // no test reads or writes the real one: saves go to its korvelna/ where the folder is
  // read-only.
  const TempDir& UserDataHome() const { return user_data_; }

  void AddMenuEntry(const std::string& name, std::vector<std::uint8_t> bytes) { menu_[name] = std::move(bytes); }
  void RemoveMenuEntry(const std::string& name) { menu_.erase(name); }
  void AddLevelEntry(const std::string& name, std::vector<std::uint8_t> bytes) { level_[name] = std::move(bytes); }
  // Left out of the level archive, whatever else adds it (a level's mask too).
  void RemoveLevelEntry(const std::string& name) { removed_level_entries_.insert(name); }
  // A level: a scene in kSceneColor, a white mask, and the description's lines.
  void AddLevel(int level, const std::string& config_text);
  // An object's region in the level's mask (x, y, w, h in its colour) and six frames
  // each filled with frame_color where not keyed.
  void PaintMaskRegion(int level, int x, int y, int w, int h, platform::TColor color);
  // The level's mask replaced whole.
  void SetMask(int level, platform::Picture mask) { masks_[level] = std::move(mask); }
  // The levels' masks written run-length compressed (RLE8) rather than at 24 bits.
  void CompressMasks() { compressed_masks_ = true; }
  void AddFrames(int level, int object, int w, int h, platform::TColor frame_color);
  // A level whose one object to find is "Bell", at (100, 100), 40 x 40 in mask colour
  // 0x0000FF with yellow frames, its sound (a short tone) written as sound/<sound_file>;
  // a second object, not painted in the mask, keeps the level going after the find.
  void AddFindableObjectLevel(int level, const std::string& sound_file);
  // Writes menu.dzi/.dzd and data1.dzi/.dzd.
  void WriteArchives();

 private:
  TempDir dir_;
  TempDir user_data_;
  std::map<std::string, std::vector<std::uint8_t>> menu_;
  std::map<std::string, std::vector<std::uint8_t>> level_;
  std::map<int, platform::Picture> masks_;
  std::set<std::string> removed_level_entries_;
  bool compressed_masks_ = false;
};

// The real game over a fixture folder on the headless desktop.
class Game {
 public:
  explicit Game(const GameFolder& folder, platform::Size screen = {1024, 768});
  // A game folder on disk (the demo content, say).
  explicit Game(const std::string& folder_path, platform::Size screen = {1024, 768});
  // A game folder played with the given user data home ($XDG_DATA_HOME), which several games
  // may share.
  Game(const std::string& folder_path, const std::string& user_data_home, platform::Size screen);
  // Start-up and the menu shown at once, as the message loop begins.
  void Start();
  // The same with the menu's show transition under way, as a player sees it.
  void StartWithTransition();
  // Runs one script line to its end.
  void Do(const std::string& line) { session.driver.Do(line); }
  // Runs the lines of a script, one after the other.
  void Play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Do(line);
  }
  // The game screen at a level, as a new game shows it.
  void ShowLevel(int level) { Do("debug-show-game " + std::to_string(level)); }
  // The picture a player sees now: the frames the loop presented, as the desktop keeps them.
  platform::TColor Pixel(int x, int y);
  platform::Picture Frame();
  // Presents what a handler called by the test itself (not through the loop) drew, as the
  // loop would once it idles.
  void PresentChanges() { session.application.Compositor().PresentChanges(); }
  const std::vector<std::string>& Errors() const { return session.application.Errors().Log(); }

  std::ostringstream out;
  app::ReplaySession session;

 private:
  std::optional<TempDir> own_user_data_;
};

}  // namespace fixture
