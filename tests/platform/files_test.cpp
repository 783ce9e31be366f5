// Names as the game writes them reach the right files on a case-sensitive file system.
#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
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
      {root + "\\Sound\\MENU.mp3", "menu"},
      {root + "\\sound\\menu.MP3", "menu"},
      {root + "\\FILMS\\D1.WAV", "d1"},
      {root + "/films/d1.wav", "d1"},
      {root + "\\\\films\\d1.wav", "d1"},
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

}  // namespace
