// Names as the game writes them reach the right files on a case-sensitive file system;
// a file replaced is replaced whole or not at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "support/game_fixture.h"
#include "support/test_system.h"

namespace {

// The cases vary the separator, the letter case of folder and file, and a doubled backslash,
// against two files whose real names mix both cases.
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
              "Cannot open file \"" + dir.Path() + "/sound/gone.wav" + "\". No such file or directory");
  }
}

// Reads through the standard library, so what ReplaceFile wrote is not judged by the platform's
// own reader. Binary mode keeps "\r\n" as it is; a missing file gives an empty string.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The braces hold two iterators, which picks the range constructor and copies the characters.
std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Only regular files (up to the limit, where there is one) are read, and nothing else waits or
// reads on: a pipe without a writer, a device without end (where the system can put them in a
// folder), a name that is a device's on Windows.
TEST(Files, RegularFilesAreReadAndAnythingElseIsRefusedAtOnce) {
  fixture::TempDir dir;
  const std::string root = dir.Path();
  dir.WriteFile("fits", std::string(12, 'a') + "tail");
  dir.WriteFile("larger", std::string(17, 'a'));
  std::filesystem::create_directory(platform::NativeFsPath(root + "/folder"));
  struct Case {
    std::string name;
    std::string error;  // after "Cannot open file "<path>". "; empty: read
    std::size_t whole;  // bytes ReadWholeFile gives when it reads
  };
  std::vector<Case> cases = {{"fits", "", 16},
                             {"larger", "File too large", 17},
                             {"folder", "Is a directory", 0},
                             {"missing", "No such file or directory", 0}};
  if (fixture::MakePipeAt(root + "/pipe")) cases.push_back({"pipe", "Not a regular file", 0});
  if (fixture::LinkToEndlessDevice(root + "/zero")) cases.push_back({"zero", "Not a regular file", 0});
#ifdef _WIN32
  cases.push_back({"NUL", "Not a regular file", 0});
  cases.push_back({"con.wav", "Not a regular file", 0});
#endif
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

// The part of the test below that a child plays: the file it replaces, in its environment.
constexpr char kChildReplaces[] = "KORVELNA_TEST_CHILD_REPLACES";

// A process killed after the new bytes are on the disk but before the rename leaves the old
// file whole; the next replacement goes through.
TEST(ReplaceFile, AProcessKilledBeforeTheRenameLeavesTheOldFileWhole) {
  if (const std::optional<std::string> path = fixture::Environment(kChildReplaces)) {
    platform::ReplaceFile(*path, Bytes("new and longer\r\n"), [] { fixture::KillThisProcess(); });
    std::_Exit(0);  // not reached
  }
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/slot3";
  platform::ReplaceFile(path, Bytes("old\r\n"));
  fixture::ProgramRun child;
  child.arguments = {fixture::ThisProgram(),
                     "--gtest_filter=ReplaceFile.AProcessKilledBeforeTheRenameLeavesTheOldFileWhole"};
  child.environment[kChildReplaces] = path;
  const fixture::CommandResult killed = fixture::RunProgram(child);
  ASSERT_NE(killed.exit_code, 0) << killed.out << killed.err;
  ASSERT_TRUE(std::filesystem::exists(platform::NativeFsPath(path + ".new"))) << "the child reached the rename";
  EXPECT_EQ(Contents(path), "old\r\n");

  platform::ReplaceFile(path, Bytes("newer\r\n"));
  EXPECT_EQ(Contents(path), "newer\r\n");
  EXPECT_FALSE(std::filesystem::exists(platform::NativeFsPath(path + ".new")))
      << "what the killed process left is reused";
}

TEST(ReplaceFile, AFileMarkedReadOnlyIsNotReplacedAndAFolderCannotBe) {
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/slot1";
  platform::ReplaceFile(path, Bytes("kept"));
  fixture::MarkReadOnly(path, true);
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

// The environment as it was, put back when this goes.
class SavedEnvironment {
 public:
  explicit SavedEnvironment(std::vector<std::string> names) {
    for (const std::string& name : names) saved_.emplace_back(name, fixture::Environment(name));
  }
  ~SavedEnvironment() {
    for (const auto& [name, value] : saved_) fixture::SetEnvironment(name, value);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

#ifdef _WIN32
TEST(Files, TheUsersDataDirectoryIsAProgramsFolderUnderAppData) {
  const SavedEnvironment saved({"APPDATA"});
  fixture::SetEnvironment("APPDATA", "C:\\Users\\player\\AppData\\Roaming\\");
  EXPECT_EQ(platform::UserDataDirectory("korvelna"), "C:/Users/player/AppData/Roaming/Korvelna");
  EXPECT_EQ(platform::UserConfigDirectory("korvelna"), "C:/Users/player/AppData/Roaming/Korvelna");
  // Without the variable, the Known Folder it stands for.
  fixture::SetEnvironment("APPDATA", std::nullopt);
  const std::string known = platform::UserDataDirectory("korvelna");
  EXPECT_TRUE(known.ends_with("/Korvelna") && known.size() > 12) << known;
  EXPECT_NE(platform::UserPicturesDirectory(), ".");
}
#else
TEST(Files, TheUsersDataDirectoryFollowsXdgDataHomeOrLiesUnderHome) {
  const SavedEnvironment saved({"XDG_DATA_HOME", "HOME"});
  fixture::SetEnvironment("XDG_DATA_HOME", "/data/home/");
  EXPECT_EQ(platform::UserDataDirectory("korvelna"), "/data/home/korvelna");
  fixture::SetEnvironment("XDG_DATA_HOME", "relative/ignored");
  fixture::SetEnvironment("HOME", "/home/player");
  EXPECT_EQ(platform::UserDataDirectory("korvelna"), "/home/player/.local/share/korvelna");
}
#endif

}  // namespace
