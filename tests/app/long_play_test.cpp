// Long play: whole games of fifteen levels, one after the other in one process, played on the
// demo content by a script through the replay runner: a new game, every object of every level,
// the level changes, a save and a load half-way, the closing film and back to the menu. The
// process's resident memory may not grow from game to game, and no file descriptor or thread
// may be left over.
//
// `make test` plays two games; `make soak` plays twenty (KORVELNA_SOAK_GAMES).
#include <dirent.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "../../tools/mkdemo/menu_layout.h"
#include "app/replay_session.h"
#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "game/game_screen.h"
#include "platform/system/string_list.h"
#include "state/game_state.h"
#include "support/demo_folder.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory aside for a while: resident memory says nothing there.
constexpr bool kResidentMemoryMeans = false;
#else
constexpr bool kResidentMemoryMeans = true;
#endif

struct Resources {
  long rss_kb = 0;
  int fds = 0;
  int threads = 0;
};

int EntriesIn(const char* folder) {
  int count = 0;
  if (DIR* dir = ::opendir(folder)) {
    while (const dirent* entry = ::readdir(dir))
      if (entry->d_name[0] != '.') ++count;
    ::closedir(dir);
  }
  return count;
}

Resources Measure() {
  Resources r;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) r.rss_kb = std::stol(line.substr(6));
  r.fds = EntriesIn("/proc/self/fd") - 1;  // the listing's own
  r.threads = EntriesIn("/proc/self/task");
  return r;
}

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y); }
std::string ClickIn(const mkdemo::Box& box, int dy = -1) {
  return Click(box.x + box.w / 2, dy < 0 ? box.y + box.h / 2 : box.y + dy);
}

// The clicks that find every object of a level of the demo content: a point of each object's
// colour in the level's mask.
std::vector<std::string> FindingClicks(archive::TDZFile& levels, int level) {
  const std::string prefix = "lvl" + std::to_string(level) + "\\";
  auto config = levels.Extract(prefix + "config.txt");
  const std::vector<std::string> lines = platform::LoadLines(*config);
  platform::Picture mask;
  archive::LoadPicture(levels, prefix + "mask.bmp", mask);
  std::vector<std::string> clicks;
  for (const std::string& line : lines) {
    const platform::TColor color = game::ParseObjectLine(line).MaskColor;
    std::optional<std::string> click;
    for (int y = 0; y < mask.Height() && !click; ++y)
      for (int x = 0; x < mask.Width() && !click; ++x)
        if (mask.Pixel(x, y) == color) click = Click(x, y);
    if (click) clicks.push_back(*click);
  }
  return clicks;
}

constexpr int kSaveRow = 4;
constexpr int kLevelSavedAt = 8;

// One game: new game, levels 1 to 7, Esc, a save into a row and a load back from it, levels 8
// to 15, the closing film, the menu.
std::vector<std::string> GameScript(const std::vector<std::vector<std::string>>& clicks_by_level) {
  std::vector<std::string> script = {ClickIn(mkdemo::kNewGameButton), "wait 1100"};
  for (int level = 1; level <= 15; ++level) {
    if (level == kLevelSavedAt) {
      const std::string row = ClickIn(mkdemo::kListBox, kSaveRow * 20 + 10);
      script.insert(script.end(), {"key esc", "wait 1100", ClickIn(mkdemo::kSaveButton), "wait 1000", row,
                                   ClickIn(mkdemo::kConfirmButton), ClickIn(mkdemo::kLoadButton), "wait 2000", row,
                                   ClickIn(mkdemo::kConfirmButton), "wait 1100"});
    }
    for (const std::string& click : clicks_by_level[std::size_t(level)])
      script.insert(script.end(), {click, "wait 600"});
    // The pause after the last find and the fade; after the last level, its pause, the
    // closing film and the menu's transition.
    script.push_back(level < 15 ? "wait 3500" : "wait 25000");
  }
  return script;
}

int GamesToPlay() {
  const char* games = std::getenv("KORVELNA_SOAK_GAMES");
  return games ? std::max(2, std::atoi(games)) : 2;
}

TEST(LongPlay, GamesOneAfterTheOtherKeepMemoryFilesAndThreadsLevel) {
  fixture::DemoFolder folder;
  archive::TDZFile levels;
  levels.Open(folder.Path() + "/data1.dbi");
  std::vector<std::vector<std::string>> clicks(16);
  for (int level = 1; level <= 15; ++level) clicks[std::size_t(level)] = FindingClicks(levels, level);
  const std::vector<std::string> script = GameScript(clicks);

  const int games = GamesToPlay();
  const Resources before = Measure();
  std::vector<Resources> after_game;
  const auto start = std::chrono::steady_clock::now();
  {
    fixture::Game game(folder.Path());
    game.Start();
    game.Do("wait 1200");
    for (int g = 1; g <= games; ++g) {
      SCOPED_TRACE("game " + std::to_string(g));
      for (const std::string& line : script) game.Do(line);
      ASSERT_EQ(state::CurrentLevel, 16) << "the game reached its end";
      ASSERT_EQ(game.session.application.Forms().Top()->Name(), "Form2") << "and the menu";
      ASSERT_TRUE(game.Errors().empty()) << game.Errors().front();
      ASSERT_EQ(fixture::SlotFiles(folder.Path(), std::getenv("XDG_DATA_HOME")).size(), 1u) << "the save was made";
      after_game.push_back(Measure());
    }
  }
  const Resources at_end = Measure();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const Resources& first = after_game.front();
  const Resources& last = after_game.back();
  std::ostringstream figures;
  figures << games << " games in " << seconds << " s; VmRSS before: " << before.rss_kb
          << " kB, after game 1: " << first.rss_kb << " kB, after game " << games << ": " << last.rss_kb
          << " kB; fds before/after game 1/after game " << games << "/after the session: " << before.fds << "/"
          << first.fds << "/" << last.fds << "/" << at_end.fds << "; threads likewise: " << before.threads << "/"
          << first.threads << "/" << last.threads << "/" << at_end.threads;
  std::cout << figures.str() << "\n";
  RecordProperty("figures", figures.str());

  if (kResidentMemoryMeans) {
    EXPECT_LT(std::abs(last.rss_kb - first.rss_kb), first.rss_kb / 20) << figures.str();
  }
  EXPECT_EQ(last.fds, first.fds) << figures.str();
  EXPECT_EQ(last.threads, first.threads) << figures.str();
  // The archives stay open until the next start or the process's end, and the font library
  // keeps the faces it opened for the process: what the session leaves is only these.
  EXPECT_EQ(at_end.threads, before.threads) << figures.str();
}

}  // namespace
