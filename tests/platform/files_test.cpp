// Names as the game writes them reach the right files on a case-sensitive file system;
// a file replaced is replaced whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "support/game_fixture.h"

namespace {

TEST(Files, BackslashNamesFindFilesWhateverTheirLetterCase) {
  fixture::TempDir dir;
  dir.WriteFile("Sound/MENU.mp3", std::string("menu"));
  dir.WriteFile("films/d1.wav", std::string("d1"));
  const std::string root = dir.Path();
  struct Case {
    std::string name;
    std::string contents;
  } cases[] = {
      {root + "\\Sound\\MENU.mp3", "menu"}, {root + "\\sound\\menu.MP3", "menu"}, {root + "\\FILMS\\D1.WAV", "d1"},
      {root + "/films/d1.wav", "d1"},       {root + "\\\\films\\d1.wav", "d1"},
  };
  for (const auto& c : cases) {
    const auto bytes = platform::ReadWholeFile(c.name);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.contents) << c.name;
  }
}

TEST(Files, AMissingFileRaisesTheOpenErrorWithItsFullPath) {
  fixture::TempDir dir;
  try {
    platform::ReadWholeFile(dir.Path() + "\\sound\\gone.wav");
    FAIL();
  } catch (const platform::EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file \"" + dir.Path() + "/sound/gone.wav\". No such file or directory");
  }
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Only regular files (up to the limit, where there is one) are read, and nothing else waits or
// reads on: a pipe without a writer, a device without end.
TEST(Files, RegularFilesAreReadAndAnythingElseIsRefusedAtOnce) {
  fixture::TempDir dir;
  const std::string root = dir.Path();
  dir.WriteFile("fits", std::string(12, 'a') + "tail");
  dir.WriteFile("larger", std::string(17, 'a'));
  ASSERT_EQ(::mkfifo((root + "/pipe").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (root + "/zero").c_str()), 0);
  std::filesystem::create_directory(root + "/folder");
  const struct {
    const char* name;
    std::string error;  // after "Cannot open file "<path>". "; empty: read
    std::size_t whole;  // bytes ReadWholeFile gives when it reads
  } cases[] = {{"fits", "", 16},
               {"larger", "File too large", 17},
               {"pipe", "Not a regular file", 0},
               {"zero", "Not a regular file", 0},
               {"folder", "Is a directory", 0},
               {"missing", "No such file or directory", 0}};
  const auto expect_error = [&](const std::string& path, const std::string& error, auto read) {
    try {
      read();
      EXPECT_TRUE(error.empty()) << path << " was read";
    } catch (const platform::EFOpenError& e) {
      EXPECT_EQ(e.what(), "Cannot open file \"" + path + "\". " + error);
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = root + "/" + c.name;
    expect_error(path, c.error, [&] { EXPECT_EQ(platform::ReadSmallRegularFile(path, 16).size(), 16u); });
    const std::string any_size_error = c.whole > 0 ? "" : c.error;
    expect_error(path, any_size_error, [&] { EXPECT_EQ(platform::ReadWholeFile(path).size(), c.whole); });
    expect_error(path, any_size_error, [&] {
      const std::vector<std::uint8_t> tail = platform::ReadFileTail(path, 4);
      EXPECT_EQ(std::string(tail.begin(), tail.end()), c.name == std::string("fits") ? "tail" : "aaaa");
    });
  }
}

// A process killed after the new bytes are on the disk but before the rename leaves the old
// file whole; the next replacement goes through.
TEST(ReplaceFile, AProcessKilledBeforeTheRenameLeavesTheOldFileWhole) {
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/slot3";
  platform::ReplaceFile(path, Bytes("old\r\n"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::ReplaceFile(path, Bytes("new and longer\r\n"), [] { ::raise(SIGKILL); });
    std::_Exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  EXPECT_EQ(Contents(path), "old\r\n");

  platform::ReplaceFile(path, Bytes("newer\r\n"));
  EXPECT_EQ(Contents(path), "newer\r\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new")) << "what the killed process left is reused";
}

TEST(ReplaceFile, AFileMarkedReadOnlyIsNotReplacedAndAFolderCannotBe) {
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/slot1";
  platform::ReplaceFile(path, Bytes("kept"));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  try {
    platform::ReplaceFile(path, Bytes("lost"));
    FAIL();
  } catch (const platform::EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + path + "\". Permission denied");
  }
  EXPECT_EQ(Contents(path), "kept");
  std::filesystem::create_directory(dir.Path() + "/slot2");
  EXPECT_THROW(platform::ReplaceFile(dir.Path() + "/slot2", Bytes("x")), platform::EFOpenError);
}

TEST(Files, TheUsersDataDirectoryFollowsXdgDataHomeOrLiesUnderHome) {
  // The environment as it was, put back afterwards.
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  } saved[] = {{"XDG_DATA_HOME", {}}, {"HOME", {}}};
  for (auto& v : saved)
    if (const char* now = std::getenv(v.name)) v.value = now;
  ::setenv("XDG_DATA_HOME", "/data/home/", 1);
  EXPECT_EQ(platform::UserDataDirectory("korvelna"), "/data/home/korvelna");
  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", "/home/player", 1);
  EXPECT_EQ(platform::UserDataDirectory("korvelna"), "/home/player/.local/share/korvelna");
  for (const auto& v : saved) {
    if (v.value)
      ::setenv(v.name, v.value->c_str(), 1);
    else
      ::unsetenv(v.name);
  }
}

}  // namespace
