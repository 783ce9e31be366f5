// The built dzcheck as a content author runs it: on mkdemo's game, on a damaged copy of it,
// as text and as JSON, for one level, and on what is not a game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/demo_folder.h"
#include "support/run_command.h"

namespace {

// Runs the tool from command lines built as single strings and compares its exit status and its
// two output streams with the expected words. Status 0 goes with a run that finds no error, 1 with
// a run that finds one, and 2 with a folder or command line that is refused. The fixture's tests
// start from the same two damages, one warning in level 1 and one error in level 3, so the text,
// JSON, Russian and single-level runs can be held against each other.
const std::string kDzcheck = std::string(KORVELNA_BIN_DIR) + "/dzcheck";

fixture::CommandResult Dzcheck(const std::string& arguments) { return fixture::RunCommand(kDzcheck + " " + arguments); }

// The quotes keep a path with spaces together as one argument. The path must hold no single quote
// itself, since none is escaped here.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

TEST(DzcheckTool, FindsTheDemoGamePlayableWithoutAFinding) {
  const std::string game = KORVELNA_GAME_DIR;
  const auto text = Dzcheck(Quoted(game));
  EXPECT_EQ(text.exit_code, 0) << text.err;
  // The whole output is compared, so one finding line more would fail this as surely as a wrong
  // summary.
  EXPECT_EQ(text.out, game + ": 0 errors, 0 warnings: the game can be played to its end\n");
  EXPECT_EQ(text.err, "");

  const auto json = Dzcheck("--json " + Quoted(game));
  EXPECT_EQ(json.exit_code, 0);
  // Compared as parsed values: the order of the keys and the white space are free, but a key too
  // many or too few fails.
  EXPECT_EQ(nlohmann::json::parse(json.out),
            nlohmann::json({{"game", game}, {"playable", true}, {"findings", nlohmann::json::array()}}));
}

// A damaged copy of the demo: level 3's completion sound gone (an error) and a frame of the
// first object of level 1 gone (a warning, about an object with a Russian name).
class DzcheckOutput : public testing::Test {
 protected:
  // Runs before each test on a new folder_, so every test starts with just these two damages,
  // whatever the test before it did.
  void SetUp() override {
    folder_.Remove("sound/d3.wav");
    // The sound is a loose file, named with a slash; the frame is an entry inside the data1
    // archive, named with backslashes.
    folder_.RemoveEntry("data1", "lvl1\\0\\4.bmp");
  }
  fixture::DemoFolder folder_;
};

TEST_F(DzcheckOutput, PrintsAFindingALineAndASummaryAndFailsAsUnplayable) {
  const auto run = Dzcheck(Quoted(folder_.Path()));
  // The one error decides the status. The warning alone would leave it at 0, as the run for level
  // 1 alone shows.
  EXPECT_EQ(run.exit_code, 1);
  // The warning of level 1 stands before the error of level 3, so the more severe finding does not
  // come first. The space at the end of the object's name is part of the name and is kept inside
  // the quotes. A finding about a whole file has neither a line number nor an object in front of
  // its message.
  EXPECT_EQ(run.out,
            "lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\4.bmp is not in the "
            "level archive: its find shows nothing there\n"
            "sound\\d3.wav: error: the level's completion sound: Cannot open file \"" +
                folder_.Path() + "/sound/d3.wav\". No such file or directory\n" + folder_.Path() +
                ": 1 error, 1 warning: the game cannot be played to its end\n");
}

TEST_F(DzcheckOutput, GivesTheSameFindingsAsOneJsonDocument) {
  const auto run = Dzcheck("--json " + Quoted(folder_.Path()));
  EXPECT_EQ(run.exit_code, 1);
  // A finding without a line or an object still carries both keys, set to null, so a reader can
  // count on the same six keys in both findings. The order of the findings is checked, as they are
  // an array.
  const nlohmann::json expected = {
      {"game", folder_.Path()},
      {"playable", false},
      {"findings",
       {{{"severity", "warning"},
         {"level", 1},
         {"file", "lvl1\\config.txt"},
         {"line", 1},
         {"object", "Ромашка "},
         {"message", "its animation frame lvl1\\0\\4.bmp is not in the level archive: its find shows nothing there"}},
        {{"severity", "error"},
         {"level", 3},
         {"file", "sound\\d3.wav"},
         {"line", nullptr},
         {"object", nullptr},
         {"message", "the level's completion sound: Cannot open file \"" + folder_.Path() +
                         "/sound/d3.wav\". No such file or directory"}}}},
  };
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);
}

// Under a Russian locale the text is Russian, but for the game's own words ("Cannot open file
// ..."), which are the game's in every language, and the JSON document stays English for the
// programs that read it; under C all is English.
TEST_F(DzcheckOutput, FollowsTheUsersLanguageButItsJsonStaysEnglish) {
  // LC_ALL and LC_MESSAGES would win over LANG, and LANGUAGE can change the choice of messages
  // too. Unsetting the three leaves LANG alone to decide, whatever the environment of the test run
  // holds.
  const std::string russian = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 ";
  const std::string game_words = "Cannot open file \"" + folder_.Path() + "/sound/d3.wav\". No such file or directory";
  const auto text = fixture::RunCommand(russian + kDzcheck + " " + Quoted(folder_.Path()));
  EXPECT_EQ(text.exit_code, 1);
  EXPECT_EQ(text.out,
            "lvl1\\config.txt:1: предупреждение: \"Ромашка \": кадра его анимации lvl1\\0\\4.bmp нет в архиве "
            "уровней: на этом кадре его находка ничего не покажет\n"
            "sound\\d3.wav: ошибка: звук завершения уровня: " +
                game_words + "\n" + folder_.Path() + ": 1 ошибка, 1 предупреждение: игру нельзя пройти до конца\n");

  const auto json = fixture::RunCommand(russian + kDzcheck + " --json " + Quoted(folder_.Path()));
  const auto english = Dzcheck("--json " + Quoted(folder_.Path()));
  EXPECT_EQ(json.exit_code, 1);
  // The bytes are compared here, not the parsed values, so even a change in spacing or key order
  // between the languages would fail.
  EXPECT_EQ(json.out, english.out);
  // Index 1 is the error, because the warning of level 1 comes first.
  EXPECT_EQ(nlohmann::json::parse(json.out)["findings"][1]["message"], "the level's completion sound: " + game_words);

  // Under C only the error line and the summary are looked for; the line with the Cyrillic name is
  // not checked.
  const auto c =
      fixture::RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C " + kDzcheck + " " + Quoted(folder_.Path()));
  EXPECT_NE(c.out.find("sound\\d3.wav: error: the level's completion sound: " + game_words + "\n"), std::string::npos)
      << c.out;
  EXPECT_NE(c.out.find(": 1 error, 1 warning: the game cannot be played to its end\n"), std::string::npos) << c.out;
}

TEST_F(DzcheckOutput, ChecksOneLevelAloneWithLevel) {
  const auto level1 = Dzcheck("--level 1 " + Quoted(folder_.Path()));
  // Level 1 holds only the warning, so the status is 0 although the same folder fails as a whole
  // game.
  EXPECT_EQ(level1.exit_code, 0);
  // Cuts the output at its first line break, which leaves the finding and keeps the summary's
  // wording out of the check.
  EXPECT_EQ(level1.out.substr(0, level1.out.find('\n')),
            "lvl1\\config.txt:1: warning: \"Ромашка \": its animation frame lvl1\\0\\4.bmp is not in the level "
            "archive: its find shows nothing there");
  const auto level3 = Dzcheck("--level 3 " + Quoted(folder_.Path()));
  EXPECT_EQ(level3.exit_code, 1);
  // The damage in level 1 is still there, so its absence from the output shows that the other
  // levels' findings are left out.
  EXPECT_EQ(level3.out.find("lvl1"), std::string::npos) << level3.out;
  EXPECT_NE(level3.out.find("sound\\d3.wav: error:"), std::string::npos) << level3.out;
}

TEST(DzcheckTool, RefusesWhatIsNotAGameAndAWrongCommandLineWithStatusTwo) {
  fixture::TempDir empty;
  // Each row holds the arguments and the complete error text. Mistakes in the command line end
  // with a pointer to --help, while the two folder errors do not. The row with --level 16 also
  // names a folder that is no game, and the level is what gets reported. In "a b" the missing
  // quotes matter: they make it two arguments.
  const struct {
    std::string arguments;
    std::string error;
  } cases[] = {
      {Quoted(empty.Path()),
       "dzcheck: " + empty.Path() + ": not a game folder: it holds neither menu.dzi nor data1.dzi\n"},
      {Quoted(empty.Path() + "/nothing"), "dzcheck: " + empty.Path() + "/nothing: not a folder\n"},
      {"", "dzcheck: no game folder given\nTry 'dzcheck --help'.\n"},
      {"--level 16 " + Quoted(empty.Path()),
       "dzcheck: --level takes a level from 1 to 15, not '16'\nTry 'dzcheck --help'.\n"},
      {"--level", "dzcheck: --level needs a level number\nTry 'dzcheck --help'.\n"},
      {"--fast " + Quoted(empty.Path()), "dzcheck: unknown option '--fast'\nTry 'dzcheck --help'.\n"},
      {"a b", "dzcheck: one game folder at a time\nTry 'dzcheck --help'.\n"},
  };
  for (const auto& c : cases) {
    const auto run = Dzcheck(c.arguments);
    EXPECT_EQ(run.exit_code, 2) << c.arguments;
    EXPECT_EQ(run.err, c.error) << c.arguments;
    // Standard output stays empty on a refusal, so a program reading it never takes an error for a
    // result.
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

TEST(DzcheckTool, RefusesWhatIsNotAGameInTheUsersLanguage) {
  fixture::TempDir empty;
  const auto russian = fixture::RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 " + kDzcheck +
                                           " " + Quoted(empty.Path()));
  EXPECT_EQ(russian.exit_code, 2);
  EXPECT_EQ(russian.err, "dzcheck: " + empty.Path() + ": это не папка игры: в ней нет ни menu.dzi, ни data1.dzi\n");
  const auto usage = fixture::RunCommand("env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8 " + kDzcheck);
  // The hint about --help is translated as well, but the option keeps its name.
  EXPECT_EQ(usage.err, "dzcheck: не указана папка игры\nПодробнее: 'dzcheck --help'.\n");
}

TEST(DzcheckTool, ShowsItsUsageAndVersion) {
  const auto help = Dzcheck("--help");
  EXPECT_EQ(help.exit_code, 0);
  // rfind from position 0 can match only at the very start, so this tests a prefix and leaves the
  // rest of the help free. The version check below does the same and fixes no number.
  EXPECT_EQ(help.out.rfind("Usage: dzcheck [--json] [--level N] GAME_DIR\n", 0), 0u) << help.out;
  const auto version = Dzcheck("--version");
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out.rfind("dzcheck ", 0), 0u) << version.out;
}

}  // namespace
