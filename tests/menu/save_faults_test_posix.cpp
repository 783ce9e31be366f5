// A save that dies on its way to the disk: the process killed at many moments of SaveSlot, and
// a disk that takes only so many bytes. The slot file is always either the old save, whole, or
// the new one, whole; the next start shows what it holds; a temporary file left behind by a
// killed save misleads neither the next start nor the next save.
//
// POSIX alone: the saves run in forked children, killed at any moment, and the full disk is a
// limit on the size of a process's files, neither of which Windows has. There the one-step
// replacement is held by ReplaceFile.AProcessKilledBeforeTheRenameLeavesTheOldFileWhole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "game/game_screen.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "platform/system/dates.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRow = 2;
const std::string kOldSave = "01.01.2000\r\n1\r\n2\r\n";

std::string NewSave() { return platform::ShortDateString() + "\r\n1\r\n1\r\n"; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path SlotPath(const fixture::GameFolder& folder) {
  return fs::path(folder.Path()) / ("slot" + std::to_string(kRow));
}
fs::path LeftOver(const fixture::GameFolder& folder) { return SlotPath(folder).string() + ".new"; }

void WriteOldSave(const fixture::GameFolder& folder) {
  std::ofstream(SlotPath(folder), std::ios::binary | std::ios::trunc) << kOldSave;
}

// A child process plays level 1 with its object found, opens the save panel, selects the row,
// then `prepare` runs, one byte goes down `ready`, and SaveSlot runs as the confirm region runs
// it. The child's exit status is the number of errors it reported; their messages go down
// `messages`, one a line.
pid_t SaveInChild(const fixture::GameFolder& folder, int ready, int messages, const std::function<void()>& prepare) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  fixture::Game game(folder);
  game.Start();
  game.ShowLevel(1);
  game::LevelObjects[0].Found = true;
  game.Do("key esc");
  menu_fixture::OpenPanel(game, fixture::kMenuSave);
  menu_fixture::ClickRow(game, kRow);
  prepare();
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(100);
  game.session.App().Guarded([] { menu::Form2->SaveSlot(); });
  std::string text;
  for (const std::string& error : game.Errors()) text += error + "\n";
  if (::write(messages, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(100);
  ::_exit(static_cast<int>(game.Errors().size()));
}

struct ChildSave {
  int status = 0;
  std::string messages;
};

// Runs a save in a child; `kill_after`, when given, is how long after the child is ready it
// is sent SIGKILL.
ChildSave RunSave(
    const fixture::GameFolder& folder, std::optional<std::chrono::microseconds> kill_after,
    const std::function<void()>& prepare = [] {}) {
  int ready[2], messages[2];
  if (::pipe(ready) != 0 || ::pipe(messages) != 0) throw std::runtime_error("no pipe");
  const pid_t pid = SaveInChild(folder, ready[1], messages[1], prepare);
  ::close(ready[1]);
  ::close(messages[1]);
  char byte = 0;
  const bool got_ready = ::read(ready[0], &byte, 1) == 1;
  if (got_ready && kill_after) {
    const auto until = Clock::now() + *kill_after;
    while (Clock::now() < until) {
    }
    ::kill(pid, SIGKILL);
  }
  ChildSave result;
  char buffer[4096];
  for (ssize_t n; (n = ::read(messages[0], buffer, sizeof buffer)) > 0;) result.messages.append(buffer, std::size_t(n));
  ::waitpid(pid, &result.status, 0);
  ::close(ready[0]);
  ::close(messages[0]);
  return result;
}

// The row's text at the next start, and the errors that start reported.
struct NextStart {
  std::string row;
  std::vector<std::string> errors;
};

NextStart StartAgain(const fixture::GameFolder& folder) {
  fixture::Game game(folder);
  game.Start();
  return {menu::Form2->ListBox1.Items()[kRow], game.Errors()};
}

TEST(SaveFaults, ASaveKilledAtAnyMomentLeavesTheOldSaveOrTheNewOneWholeAndTheNextStartShowsIt) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  WriteOldSave(folder);

  // How long a save takes, from the moment the child is ready to its exit.
  const auto start = Clock::now();
  ChildSave whole = RunSave(folder, std::nullopt);
  const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  ASSERT_TRUE(WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0) << whole.messages;
  ASSERT_EQ(ReadFile(SlotPath(folder)), NewSave());

  // Kills spread over that time and a little beyond, each against the old save again; what a
  // killed save leaves beside the slot stays for the next round to meet.
  std::set<std::string> outcomes;
  constexpr int kKills = 40;
  for (int i = 0; i < kKills; ++i) {
    WriteOldSave(folder);
    const auto after = save_time * i / (kKills * 3 / 4);
    const ChildSave killed = RunSave(folder, after);
    const std::string held = ReadFile(SlotPath(folder));
    ASSERT_TRUE(held == kOldSave || held == NewSave()) << "killed after " << after.count() << " us: torn slot file\n"
                                                       << held;
    const bool was_killed = WIFSIGNALED(killed.status);
    const bool left_over = fs::exists(LeftOver(folder));
    outcomes.insert(std::string(held == kOldSave ? "old" : "new") + (was_killed ? ", killed" : ", finished") +
                    (left_over ? ", slot.new left" : ""));
    if (!was_killed) {
      EXPECT_EQ(held, NewSave()) << killed.messages;
    }

    const NextStart next = StartAgain(folder);
    EXPECT_EQ(next.row, held == kOldSave ? "01.01.2000" : platform::ShortDateString())
        << "killed after " << after.count();
    EXPECT_TRUE(next.errors.empty()) << next.errors[0];
  }
  // The kills met the save before its rename and after it.
  std::string seen;
  for (const std::string& outcome : outcomes) seen += outcome + "; ";
  RecordProperty("outcomes", seen);
  std::cout << "save took " << save_time.count() << " us; outcomes: " << seen << "\n";
  EXPECT_TRUE(outcomes.count("old, killed") || outcomes.count("old, killed, slot.new left")) << seen;
  EXPECT_TRUE(outcomes.count("new, killed") || outcomes.count("new, finished")) << seen;
}

TEST(SaveFaults, ALeftOverTemporaryFileMisleadsNeitherTheNextStartNorTheNextSave) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  WriteOldSave(folder);
  // What a save killed in the middle of its write leaves: a part of the new save.
  std::ofstream(LeftOver(folder), std::ios::binary) << "16.12.2026\r\n";
  NextStart next = StartAgain(folder);
  EXPECT_EQ(next.row, "01.01.2000");
  EXPECT_TRUE(next.errors.empty()) << next.errors[0];

  const ChildSave save = RunSave(folder, std::nullopt);
  ASSERT_TRUE(WIFEXITED(save.status) && WEXITSTATUS(save.status) == 0) << save.messages;
  EXPECT_EQ(ReadFile(SlotPath(folder)), NewSave());
  EXPECT_FALSE(fs::exists(LeftOver(folder))) << "the save took the temporary file's name over";
  EXPECT_EQ(StartAgain(folder).row, platform::ShortDateString());
}

struct FullDisk {
  const char* name;
  // The most bytes a file may grow to, given the new save's size.
  std::function<rlim_t(rlim_t save_size)> file_size_limit;
  bool saved;
};
std::ostream& operator<<(std::ostream& out, const FullDisk& c) { return out << c.name; }

class SaveOnAFullDisk : public testing::TestWithParam<FullDisk> {};

// The disk is full once a file reaches the limit: a write past it fails (SIGXFSZ ignored).
TEST_P(SaveOnAFullDisk, IsReportedAndLeavesTheOldSaveWholeOrSavesWhenItFits) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  WriteOldSave(folder);
  const rlim_t limit = GetParam().file_size_limit(NewSave().size());
  const ChildSave save = RunSave(folder, std::nullopt, [limit] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit rl{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &rl);
  });
  ASSERT_TRUE(WIFEXITED(save.status)) << "the child died of signal " << WTERMSIG(save.status);
  const NextStart next = StartAgain(folder);
  EXPECT_FALSE(fs::exists(LeftOver(folder)));
  if (GetParam().saved) {
    EXPECT_EQ(save.messages, "");
    EXPECT_EQ(ReadFile(SlotPath(folder)), NewSave());
    EXPECT_EQ(next.row, platform::ShortDateString());
  } else {
    EXPECT_EQ(save.messages, "Cannot create file \"" + SlotPath(folder).string() + "\". File too large\n");
    EXPECT_EQ(ReadFile(SlotPath(folder)), kOldSave);
    EXPECT_EQ(next.row, "01.01.2000");
  }
  EXPECT_TRUE(next.errors.empty()) << next.errors[0];
}

INSTANTIATE_TEST_SUITE_P(Limits, SaveOnAFullDisk,
                         testing::Values(FullDisk{"NoRoomAtAll", [](rlim_t) { return rlim_t{0}; }, false},
                                         FullDisk{"RoomForOneByte", [](rlim_t) { return rlim_t{1}; }, false},
                                         FullDisk{"RoomForAllButTheLastByte", [](rlim_t n) { return n - 1; }, false},
                                         FullDisk{"RoomForTheWholeSave", [](rlim_t n) { return n; }, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
