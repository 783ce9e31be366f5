// korvelna-replay as a content author uses it: scripts against game folders.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/picture.h"
#include "support/game_fixture.h"
#include "support/run_command.h"

namespace {

const std::string kReplay = std::string(KORVELNA_BIN_DIR) + "/korvelna-replay";

fixture::CommandResult Replay(const std::string& game, const std::string& script, const std::string& options = "") {
  return fixture::RunCommand(kReplay + " --game '" + game + "' " + options + " -", script);
}

TEST(Replay, AnEmptyGameFolderStartsReportsItsMissingArchivesAndPrintsState) {
  fixture::TempDir empty;
  const auto r = Replay(empty.Path(), "state\nkey enter\nkey enter\nwait 100\nstate\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("\"t\":0,\"visible\":[\"Form2\"],\"level\":0,\"objects\":[]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"errors\":[\"File not found\",\"File not found\"]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"t\":100,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"errors\":[],\"display\":[]}"), std::string::npos) << "errors are those since the last state";
}

TEST(Replay, PlaysALevelAndShowsWhatAPlayerSees) {
  fixture::GameFolder folder;
  // "Ключ", and a cup left to find so that the level goes on.
  folder.AddLevel(1, "100|100|clRed|none|\xCA\xEB\xFE\xF7|none|\r\n300|300|clLime|none|Cup|none|\r\n");
  folder.PaintMaskRegion(1, 100, 100, 40, 40, 0x0000FF);
  folder.AddFrames(1, 0, 40, 40, platform::RGB(250, 250, 0));
  folder.WriteArchives();
  fixture::TempDir out;
  const auto r = Replay(folder.Path(),
                        "# a find\n\ndebug-show-game 1\nclick 110 110\nwait 1000\nstate\npixel 110 105\nshot seen.bmp\nquit\n"
                        "state\n",
                        "--screen 1280x1024 --out '" + out.Path() + "'");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("\"visible\":[\"Form1\"],\"level\":1,\"objects\":[{\"name\":\"\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\","
                       "\"found\":true,\"x\":100,\"y\":100,\"color\":255},{\"name\":\"Cup\",\"found\":false"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"display\":[[1024,768,32,72]]"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("pixel 110 105 FAFA00"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("state", r.out.find("pixel")), std::string::npos) << "nothing runs after quit";

  std::ifstream shot(out.Path() + "/seen.bmp", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
  platform::Picture picture;
  picture.LoadFromBytes(bytes.data(), bytes.size());
  EXPECT_EQ(picture.Width(), 1024);
  EXPECT_EQ(picture.Height(), 768);
  EXPECT_EQ(picture.Pixel(110, 105), platform::RGB(250, 250, 0));
}

TEST(Replay, AMalformedLineEndsTheRunWithItsLineNumber) {
  fixture::TempDir empty;
  for (const std::string bad : {"wait soon", "click 1", "key hyper", "fly away", "pixel 1 2 3"}) {
    const auto r = Replay(empty.Path(), "key enter\n" + bad + "\nstate\n");
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("\"t\""), std::string::npos) << "nothing after the bad line runs";
  }
}

TEST(Replay, HelpExplainsTheScriptAndBadOptionsAreRefused) {
  const auto help = fixture::RunCommand(kReplay + " --help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("debug-show-game"), std::string::npos);
  EXPECT_EQ(fixture::RunCommand(kReplay + " --game /tmp --screen big -").exit_code, 2);
  EXPECT_EQ(fixture::RunCommand(kReplay + " -").exit_code, 2);
}

}  // namespace
