/*
 * Provides temporary folders, made-up game content and a running game for the tests. GameFolder
 * gathers archive entries and level masks in memory, while music and films go to disk at once; the
 * archives appear only when WriteArchives is called, so it must follow all changes to entries and
 * masks and precede the start of a Game on that folder. Game then runs a replay session over the
 * folder with a user data home of its own or a given one, and reads back the frames the desktop
 * presented.
 */
#include "support/game_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "archive/archive_writer.h"
#include "game/game_screen.h"
#include "platform/graphics/bmp_encoder.h"
#include "support/bitmap_files.h"
#include "support/media_files.h"

namespace fixture {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "korvelna-test-XXXXXX").string();
  // mkdtemp replaces the six X's in the buffer itself, so pattern holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // A moved-from TempDir has an empty path and must delete nothing, as the folder now belongs to
  // the other object.
  if (path_.empty()) return;
  // Failures to delete are dropped, because an exception leaving a destructor would end the
  // program.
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

std::string ClickAt(platform::Point point) {
  return "click " + std::to_string(point.x) + " " + std::to_string(point.y);
}

platform::Picture MenuMaskPicture() {
  platform::Picture mask = SolidPicture(300, 20, platform::kWhite);
  const platform::TColor regions[] = {0x000000, 0x008080, 0x808080, 0x000080, 0x4080FF};
  // The first 50 columns stay white as the region for nothing. Region i starts at 50 * (i + 1), so
  // new game covers x 50 to 99 and kMenuNewGame, at x 75, falls inside it. The colours must keep
  // the order of those points.
  for (int i = 0; i < 5; ++i) mask.FillRect(platform::Rect{50 * (i + 1), 0, 50, 20}, regions[i]);
  return mask;
}

GameFolder::GameFolder() {
  auto square = [](platform::TColor color) { return Bmp(SolidPicture(kMenuPictureSide, kMenuPictureSide, color)); };
  // These are 180 pictures, each in its own colour: the components reach at most 4 * 50 = 200 and
  // 45 * 5 = 225, so neither wraps in a byte.
  for (int fire = 1; fire <= 4; ++fire)
    for (int frame = 1; frame <= 45; ++frame)
      AddMenuEntry("fire" + std::to_string(fire) + "\\" + std::to_string(frame) + ".bmp",
                   square(FireFrameColor(fire, frame)));
  AddMenuEntry("men\\menMask.bmp", Bmp(MenuMaskPicture()));
  for (int n = 0; n < 16; ++n) {
    AddMenuEntry("Loader\\" + std::to_string(n) + ".bmp", square(LoadFrameColor(n)));
    AddMenuEntry("saves\\" + std::to_string(n) + ".bmp", square(SaveFrameColor(n)));
    AddMenuEntry("men\\" + std::to_string(n) + ".bmp", square(TitleFrameColor(n)));
  }
  AddMenuEntry("menuBack.bmp", square(kMenuBackColor));
  platform::Picture list_back = SolidPicture(211, 182, 0);
  for (int y = 0; y < 182; ++y) list_back.FillRect(platform::Rect{0, y, 211, 1}, ListBackColor(y));
  AddMenuEntry("svitok.bmp", Bmp(list_back));

  // The scroll: frame n shows a parchment 40 + n * 38 pixels wide from the left edge of
  // the strip, the rest keyed; frame 15 covers the strip.
  for (int n = 0; n < 16; ++n) {
    platform::Picture frame = SolidPicture(618, 150, platform::kSpriteKeyColor);
    // Frame 14 is 40 + 14 * 38 = 572 wide. The formula would give frame 15 only 610 of the 618
    // pixels, hence its own case.
    frame.FillRect(platform::Rect{0, 0, n == 15 ? 618 : 40 + n * 38, 150}, kParchment);
    AddMenuEntry("svitok\\" + std::to_string(n) + ".bmp", Bmp(frame));
  }
  platform::Picture mask = SolidPicture(618, 150, platform::kWhite);
  // The three parts, 40 + 538 + 40, fill the 618 pixels without a gap; kOpenControlX, kScrollBodyX
  // and kCloseControlX depend on these edges.
  mask.FillRect(platform::Rect{0, 0, 40, 150}, kOpenControl);
  mask.FillRect(platform::Rect{40, 0, 538, 150}, kScrollBody);
  mask.FillRect(platform::Rect{578, 0, 40, 150}, kCloseControl);
  AddMenuEntry("svitok\\mask.bmp", Bmp(mask));

  // The music of the menu and of every level, silent, 20 s each.
  const std::vector<std::uint8_t> music = SilentMp3(kFixtureMusicFrames);
  dir_.WriteFile("sound/MENU.mp3", music);
  for (const char* name : game::LevelMusic) dir_.WriteFile(std::string("sound/") + name, music);
  // The opening and the closing film: one black picture that lasts a millisecond, so that
  // the game's clock hardly moves while they play.
  static const std::vector<std::uint8_t> film = [] {
    // Runs once per process, since the film is a function-local static; later folders reuse the
    // encoded bytes.
    FilmSpec spec;
    spec.width = 64;
    spec.height = 48;
    spec.fps = 1000;
    spec.frames = 1;
    return EncodeFilm(spec);
  }();
  dir_.WriteFile("Start_1.avi", film);
  dir_.WriteFile("final_1.avi", film);
}

// The mask is kept as a picture, not as an entry, so that regions can still be painted into it.
// Calling this again for the same level turns its mask white again and loses those regions.
void GameFolder::AddLevel(int level, const std::string& config_text) {
  const std::string prefix = "lvl" + std::to_string(level) + "\\";
  AddLevelEntry(prefix + "BG.bmp", Bmp(SolidPicture(1024, 768, kSceneColor)));
  AddLevelEntry(prefix + "config.txt", Bytes(config_text));
  masks_[level] = SolidPicture(1024, 768, platform::kWhite);
}

// Call it after AddLevel or SetMask, which give the level's mask its size and would overwrite
// earlier painting.
void GameFolder::PaintMaskRegion(int level, int x, int y, int w, int h, platform::TColor color) {
  masks_[level].FillRect(platform::Rect{x, y, w, h}, color);
}

void GameFolder::AddFrames(int level, int object, int w, int h, platform::TColor frame_color) {
  for (int k = 0; k < 6; ++k) {
    platform::Picture frame = SolidPicture(w, h, platform::kSpriteKeyColor);
    // Only the upper half is painted and the lower half keeps the key colour: a frame 40 high is
    // coloured in rows 0 to 19.
    frame.FillRect(platform::Rect{0, 0, w, h / 2}, frame_color);
    AddLevelEntry("lvl" + std::to_string(level) + "\\" + std::to_string(object) + "\\" + std::to_string(k) + ".bmp",
                  Bmp(frame));
  }
}

void GameFolder::AddFindableObjectLevel(int level, const std::string& sound_file) {
  // A second object, never clicked, keeps the level from ending with the find.
  AddLevel(level, "100|100|clRed|" + sound_file + "|Bell|none|\r\n300|300|clLime|none|Cup|none|\r\n");
  // Colours are 0x00BBGGRR, so 0x0000FF is the clRed of the first description line; the two must
  // agree for the region to belong to the Bell, whose position is also 100, 100.
  PaintMaskRegion(level, 100, 100, 40, 40, 0x0000FF);
  AddFrames(level, 0, 40, 40, platform::RGB(250, 250, 0));
  dir_.WriteFile("sound/" + sound_file, ToneWav(200, 1000));
}

// Encodes the masks last, so a mask picture replaces any entry added by hand under the same
// mask.bmp name. With compressed masks, one of more than 256 colours makes Rle8Bmp throw.
void GameFolder::WriteArchives() {
  for (const auto& [level, mask] : masks_)
    AddLevelEntry("lvl" + std::to_string(level) + "\\mask.bmp", compressed_masks_ ? Rle8Bmp(mask) : Bmp(mask));
  auto write = [&](const std::string& name, const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    archive::ArchiveWriter writer(Path() + "/" + name);
    for (const auto& [entry, bytes] : entries) writer.Add(entry, bytes);
    writer.Finish();
  };
  write("menu.dbi", menu_);
  // Removals are applied to a copy, after the masks are in. That is why a removed name stays out
  // whether it was added before or after the removal, and why level_ itself keeps it.
  std::map<std::string, std::vector<std::uint8_t>> level = level_;
  for (const std::string& name : removed_level_entries_) level.erase(name);
  write("data1.dbi", level);
}

Game::Game(const GameFolder& folder, platform::Size screen)
    : Game(folder.Path(), folder.UserDataHome().Path(), screen) {}

// The empty home asks the constructor below for a temporary one.
Game::Game(const std::string& folder_path, platform::Size screen) : Game(folder_path, "", screen) {}

// The session writes to out, which is declared before it in the class and so is already
// constructed here. The environment variable is set only after the session is built, so only
// lookups made from then on see it.
Game::Game(const std::string& folder_path, const std::string& user_data_home, platform::Size screen)
    : session(folder_path, screen, out) {
  // The temporary home lasts as long as this Game. The variable set next is process-wide, so with
  // several games alive the one constructed last decides its value.
  if (user_data_home.empty()) own_user_data_.emplace();
  ::setenv("XDG_DATA_HOME", user_data_home.empty() ? own_user_data_->Path().c_str() : user_data_home.c_str(), 1);
}

void Game::Start() {
  StartWithTransition();
  // Tests of the menu look at it at once; the first showing's transition has tests of its own.
  session.application.Compositor().SkipShowTransition();
}

void Game::StartWithTransition() {
  session.Start();
  session.application.ShowMainForm();
}

// Sees presented frames only; after calling a handler directly, a test needs PresentChanges before
// the result shows here.
platform::TColor Game::Pixel(int x, int y) { return session.desktop.PresentedFrame().Pixel(x, y); }

platform::Picture Game::Frame() {
  // This refers to the desktop's own picture, so the pixels are copied out to give the test a
  // snapshot it can compare with later frames.
  const platform::Picture& shown = session.desktop.PresentedFrame();
  platform::Picture frame;
  frame.SetSize(shown.Width(), shown.Height());
  frame.CopyRect(platform::Rect{0, 0, shown.Width(), shown.Height()}, shown,
                 platform::Rect{0, 0, shown.Width(), shown.Height()});
  return frame;
}

}  // namespace fixture
