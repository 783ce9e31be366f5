// korvelna-replay as a content author uses it: scripts against game folders.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../tools/mkdemo/menu_layout.h"

#include "menu/menu_layout.h"
#include "menu/save_slots.h"
#include "platform/graphics/picture.h"
#include "platform/system/text_encoding.h"
#include "support/game_fixture.h"
#include "support/test_system.h"

namespace {

// Feeds scripts to the runner on its standard input and checks what comes back: a JSON line for
// each state command, pixel lines, screenshots and error text. Replay puts the game folder, the
// options and a final "-" together and passes them to RunReplay, which starts the process under a
// time limit. A state's errors and transitions are those since the state before, so where a script
// places its state commands decides what each check sees. Most checks therefore pick states by
// their position in the output.
const std::string kReplay = fixture::Program(std::string(KORVELNA_BIN_DIR) + "/korvelna-replay");

// The runner with these arguments, reading `script`, its user data in `user_data` where given.
fixture::CommandResult RunReplay(const std::vector<std::string>& arguments, const std::string& script = "",
                                 const std::string& user_data = "") {
  fixture::ProgramRun run;
  run.arguments = {kReplay};
  run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
  run.input = script;
  // Without a folder given here the variable is not set by this helper, so a test whose result
  // depends on saves or settings has to pass one.
  if (!user_data.empty()) run.environment[fixture::kUserDataVariable] = user_data;
  // A run that hangs is stopped after this time and shows as a wrong exit code, so a script that
  // waits for ever cannot hold up the tests.
  run.limit = std::chrono::seconds(60);
  return fixture::RunProgram(run);
}

fixture::CommandResult Replay(const std::string& game, const std::string& script,
                              std::vector<std::string> options = {}) {
  std::vector<std::string> arguments = {"--game", game};
  arguments.insert(arguments.end(), options.begin(), options.end());
  // The "-" comes last and makes the runner take its script from standard input, where RunReplay
  // puts it.
  arguments.push_back("-");
  return RunReplay(arguments, script);
}

// A path as a state's JSON writes it inside a string.
std::string InJson(const std::string& path) {
  const std::string quoted = nlohmann::json(path).dump();
  // Drops the quotes that dump puts around the string and keeps the escapes inside, so C:\a
  // becomes C:\\a, as it stands in the printed line.
  return quoted.substr(1, quoted.size() - 2);
}

TEST(Replay, AnEmptyGameFolderStartsReportsItsMissingArchivesAndPrintsState) {
  fixture::TempDir empty;
  // Four errors are reported at the start, and the four Enter keys close them, one each, before
  // the wait.
  const auto r = Replay(empty.Path(), "state\nkey enter\nkey enter\nkey enter\nkey enter\nwait 100\nstate\n");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The raw text is searched here, so the order of the fields in the line is checked along with
  // their values.
  EXPECT_NE(r.out.find("\"t\":0,\"visible\":[\"Form2\"],\"level\":-1,\"objects\":[]"), std::string::npos) << r.out;
  // The menu's pictures, its opening film, the game screen's archive, the menu's music.
  EXPECT_NE(r.out.find("\"errors\":[\"Cannot load the menu's 231 pictures: File not found\",\"The media file was not "
                       "found. Check its name and its folder.\",\"File not found\",\"Cannot open file \\\"" +
                       InJson(empty.Path() + "/sound/MENU.mp3") + "\\\". No such file or directory\"]"),
            std::string::npos)
      << r.out;
  // The time follows the script's waits: four keys add nothing and wait 100 adds exactly 100.
  EXPECT_NE(r.out.find("\"t\":100,"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"errors\":[],\"display\":[]"), std::string::npos) << "errors are those since the last state";
}

TEST(Replay, PlaysALevelAndShowsWhatAPlayerSees) {
  fixture::GameFolder folder;
  // "Ключ", and a cup left to find so that the level goes on.
  folder.AddLevel(1, "100|100|clRed|none|\xCA\xEB\xFE\xF7|none|\r\n300|300|clLime|none|Cup|none|\r\n");
  // The region spans 100 to 139 both ways, so the click at 110 110 falls inside it. Its colour
  // 0x0000FF is the clRed of the level's line, and the state gives the same colour as 255.
  folder.PaintMaskRegion(1, 100, 100, 40, 40, 0x0000FF);
  folder.AddFrames(1, 0, 40, 40, platform::RGB(250, 250, 0));
  folder.WriteArchives();
  fixture::TempDir out;
  const auto r =
      Replay(folder.Path(),
             "# the opening film, then a find\nwait 10\n\ndebug-show-game 1\nclick 110 110\nwait 1000\nstate\n"
             "pixel 110 105\nshot seen.bmp\nquit\n"
             "state\n",
             {"--screen", "1280x1024", "--out", out.Path()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // The name is written to the level as four Cyrillic bytes in code page 1251 and comes out as
  // UTF-8, two bytes a letter. Cup is still not found, which keeps the level on show.
  EXPECT_NE(
      r.out.find("\"visible\":[\"Form1\"],\"level\":1,\"objects\":[{\"name\":\"\xD0\x9A\xD0\xBB\xD1\x8E\xD1\x87\","
                 "\"found\":true,\"x\":100,\"y\":100,\"color\":255},{\"name\":\"Cup\",\"found\":false"),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\"display\":[[1024,768,32,72]]"), std::string::npos) << r.out;
  // The frame's colour 250, 250, 0 in hexadecimal, read at a point inside the 40 by 40 frame.
  EXPECT_NE(r.out.find("pixel 110 105 FAFA00"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("state", r.out.find("pixel")), std::string::npos) << "nothing runs after quit";

  std::ifstream shot(out.Path() + "/seen.bmp", std::ios::binary);
  // The parentheses around the first iterator are needed: without them the line would declare a
  // function instead of filling a vector.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(shot)), std::istreambuf_iterator<char>());
  platform::Picture picture;
  picture.LoadFromBytes(bytes.data(), bytes.size());
  // The screenshot has the size of the game's picture, not that of the 1280x1024 screen, so its
  // coordinates are the same as those of click and pixel.
  EXPECT_EQ(picture.Width(), 1024);
  EXPECT_EQ(picture.Height(), 768);
  EXPECT_EQ(picture.Pixel(110, 105), platform::RGB(250, 250, 0));
}

// The states a run printed, one JSON object a line.
std::vector<nlohmann::json> States(const std::string& out) {
  std::vector<nlohmann::json> states;
  std::istringstream lines(out);
  // Lines that do not open with a brace, such as those of pixel, are passed over. A damaged state
  // line makes parse throw, which fails the test.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') states.push_back(nlohmann::json::parse(line));
  return states;
}

// Gives only the two coordinates; the caller writes the command in front. A negative row_offset
// means the middle of the box's height, and zero or more counts down from its top edge: in a box
// with y 100 and h 40 the default gives 120 and an offset of 10 gives 110.
std::string ClickIn(const mkdemo::Box& box, int row_offset = -1) {
  const int y = row_offset < 0 ? box.y + box.h / 2 : box.y + row_offset;
  return std::to_string(box.x + box.w / 2) + " " + std::to_string(y);
}

// The real way in, on the demo content: the opening film skipped with Esc, the menu, the
// load panel with its list, a row selected, a new game, level 1.
TEST(Replay, TheDemoContentPlaysFromTheMenuIntoLevelOne) {
  // The script prints five states: after the film, with the load panel open, after choosing a row,
  // right after the new game button, and a second later. The wait of 1000 after the load button
  // gives the panel time to open before the list is clicked.
  const std::string script = "key esc\nstate\nwait 1000\nclick " + ClickIn(mkdemo::kLoadButton) +
                             "\nwait 1000\nstate\n" + "click " + ClickIn(mkdemo::kListBox, 50) +
                             "\nkey down\nstate\nclick " + ClickIn(mkdemo::kNewGameButton) +
                             "\nstate\nwait 1000\nstate\n";
  // The demo folder may hold a developer's saves; the rows are only counted here.
  fixture::TempDir user_data;
  const auto r = RunReplay({"--game", KORVELNA_GAME_DIR, "-"}, script, user_data.Path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto states = States(r.out);
  // An ASSERT, because the checks below index the states by number and would read past the end
  // with fewer.
  ASSERT_EQ(states.size(), 5u) << r.out;

  const auto& shown = states[0];
  EXPECT_EQ(shown["visible"], nlohmann::json::array({"Form2"}));
  EXPECT_EQ(shown["level"], -1);
  EXPECT_EQ(shown["errors"], nlohmann::json::array());
  // Which transition plays is left open; the name only has to be one of these.
  const std::set<std::string> names = {"blend", "block", "circle", "diagonal", "drip",
                                       "fuse",  "push",  "radial", "roll",     "waterfall"};
  ASSERT_EQ(shown["transitions"].size(), 1u) << "the first showing too, from the black the film left";
  EXPECT_TRUE(names.count(shown["transitions"][0].get<std::string>())) << shown["transitions"];
  const auto& menu = shown["menu"];
  EXPECT_EQ(menu["title"], 0);
  EXPECT_EQ(menu["fires"], nlohmann::json::array({0, 18, 34, 40}));
  EXPECT_EQ(menu["panel"], 0);
  EXPECT_EQ(menu["panel_frame"], 0);
  EXPECT_EQ(menu["panel_dir"], 0);
  EXPECT_EQ(menu["list_visible"], false);
  EXPECT_EQ(menu["rows"].size(), 9u);
  EXPECT_EQ(menu["selected"], -1);

  EXPECT_EQ(states[1]["menu"]["panel"], 1);
  // From panel frame 0 in the first state to 15 here, with the list now visible: the panel has
  // opened within the wait.
  EXPECT_EQ(states[1]["menu"]["panel_frame"], 15);
  EXPECT_EQ(states[1]["menu"]["list_visible"], true);
  EXPECT_EQ(states[2]["menu"]["selected"], 3) << "row 2 clicked, then one down";

  EXPECT_EQ(states[3]["visible"], nlohmann::json::array({"Form1"}));
  // No wait stands between the click and this state, so the new game shows level 1 and its objects
  // at once.
  EXPECT_EQ(states[3]["level"], 1);
  ASSERT_EQ(states[3]["transitions"].size(), 1u);
  EXPECT_TRUE(names.count(states[3]["transitions"][0].get<std::string>())) << states[3]["transitions"];
  EXPECT_FALSE(states[3]["objects"].empty());
  EXPECT_EQ(states[4]["transitions"], nlohmann::json::array()) << "only those started since the last state";
  EXPECT_EQ(states[4]["errors"], nlohmann::json::array());
}

// Slot files that are no slots: a pipe (a read would wait for a writer for ever), a link to a
// device without end, a file far larger than any slot. Each is reported with its name and keeps
// its row empty, the other rows show, and nothing waits: not the start, not a load from the
// pipe's row.
TEST(Replay, SlotsThatAreNoSmallRegularFilesAreReportedAndNothingWaits) {
  fixture::GameFolder folder;
  folder.AddLevel(1, "100|100|clRed|none|A|none|\r\n");
  folder.WriteArchives();
  // The link is tried only where the pipe could be made, and the checks below expect errors from
  // both files or from neither.
  const std::string dir = folder.Path();
  // Windows keeps pipes and devices out of folders: there the large file alone is no slot.
  const bool pipes = fixture::MakePipeAt(dir + "/slot3") && fixture::LinkToEndlessDevice(dir + "/slot4");
  folder.Dir().WriteFile("slot5", std::string(64 * 1024, '1'));
  folder.Dir().WriteFile("slot6", "kept\r\n1\r\n1\r\n");
  // Rows count from 0, so three row heights down is the row of slot3, and 10 more puts the click
  // inside that row and not on its edge.
  const platform::Point row3{menu::kListBounds.x + 30, menu::kListBounds.y + 3 * menu::kListRowHeight + 10};
  // Past the opening film; the three reports are closed before the menu takes clicks.
  const std::string script = "wait 10\nstate\nkey enter\nkey enter\nkey enter\n" +
                             fixture::ClickAt(fixture::kMenuLoad) + "\nwait 800\n" + fixture::ClickAt(row3) + "\n" +
                             fixture::ClickAt(fixture::kMenuConfirm) + "\nstate\n";
  const auto r = RunReplay({"--game", dir, "-"}, script, folder.UserDataHome().Path());
  ASSERT_EQ(r.exit_code, 0) << "-1: the run waited until it was stopped\n" << r.err;
  const auto states = States(r.out);
  ASSERT_EQ(states.size(), 2u) << r.out;

  const std::string empty = "(\xD0\xBF\xD1\x83\xD1\x81\xD1\x82\xD0\xBE)";  // "(пусто)"
  const auto& rows = states[0]["menu"]["rows"];
  EXPECT_EQ(rows[3], empty);
  EXPECT_EQ(rows[4], empty);
  EXPECT_EQ(rows[5], empty);
  // The first line of a slot file is the name its row shows. This row comes after the three bad
  // ones, so one bad slot does not stop the others from being read.
  EXPECT_EQ(rows[6], "kept");
  const std::string pipe_error = "Cannot open file \"" + dir + "/slot3" + "\". Not a regular file";
  // The reports come in the order of the slots, 3, 4, 5. Where no pipes can be made only the last
  // is expected.
  std::vector<std::string> errors;
  if (pipes) errors = {pipe_error, "Cannot open file \"" + dir + "/slot4" + "\". Not a regular file"};
  errors.push_back("Cannot open file \"" + dir + "/slot5" + "\". File too large");
  EXPECT_EQ(states[0]["errors"], nlohmann::json(errors));

  // The earlier reports belong to the first state, so only the error of this load may stand here.
  // Without a pipe there is no slot3 at all, and loading the empty row reports nothing.
  EXPECT_EQ(states[1]["errors"], pipes ? nlohmann::json::array({pipe_error}) : nlohmann::json::array())
      << "the load from the pipe's row";
  // The failed load leaves the menu on show and starts no level.
  EXPECT_EQ(states[1]["visible"], nlohmann::json::array({"Form2"}));
  EXPECT_EQ(states[1]["level"], -1);
}

TEST(Replay, AMalformedLineEndsTheRunWithItsLineNumber) {
  fixture::TempDir empty;
  // The lines go wrong in different ways: a word for a number, too few or too many values, an
  // unknown command, key or button, and a value out of range, such as 40000 for an axis that the
  // test below pushes fully with 32767.
  for (const std::string bad :
       {"wait soon", "click 1", "key hyper", "fly away", "pixel 1 2 3", "pad button z press", "pad button a twice",
        "pad axis leftx 40000", "pad axis lefttrigger 5", "touch down 1", "touch sideways 1 2"}) {
    const auto r = Replay(empty.Path(), "key enter\n" + bad + "\nstate\n");
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("\"t\""), std::string::npos) << "nothing after the bad line runs";
  }
}

TEST(Replay, APadAndAFingerMoveThePointerThatStateReportsAndKeysSetTheVolume) {
  fixture::TempDir empty, out;
  const auto r =
      Replay(empty.Path(),
             "key enter\nkey enter\nkey enter\nkey enter\nstate\n"
             "pad axis leftx 32767\nwait 200\npad axis leftx 0\nwait 100\nstate\n"
             "touch down 40 50\ntouch up 40 50\nkey minus\nkey minus\nkey f11\nstate\nkey m\nkey f12\nstate\n",
             {"--out", out.Path()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<nlohmann::json> states;
  std::istringstream lines(r.out);
  // Unlike States this parses every line, so anything but a state on standard output fails the
  // test. The screenshot's message goes to standard error and does not disturb it.
  for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(states.size(), 4u) << r.out;
  EXPECT_EQ(states[0]["cursor"], nlohmann::json::array({512, 384})) << "the middle, before anything moved it";
  // A fully pushed stick moves the pointer about 200 pixels in a wait of 200, from 512 to about
  // 712. The wait of 100 after letting go must add nothing: still moving, the pointer would come
  // to about 812, far outside the 16 allowed.
  EXPECT_NEAR(states[1]["cursor"][0].get<int>(), 512 + 200, 16);
  EXPECT_EQ(states[1]["cursor"][1], 384);
  // A touch puts the pointer at its own place, wherever the pad had left it, and it stays there
  // when the finger lifts.
  EXPECT_EQ(states[2]["cursor"], nlohmann::json::array({40, 50}));
  // The minus key lowers the music alone, by 10 a press: two presses leave 80 here, and one leaves
  // 90 in the test of the dropped game.
  EXPECT_EQ(states[2]["volume"], nlohmann::json({{"music", 80}, {"sound", 100}}));
  EXPECT_EQ(states[2]["full_screen"], true);
  // One press of m silences both the music and the sounds.
  EXPECT_EQ(states[3]["volume"], nlohmann::json({{"music", 0}, {"sound", 0}}));
  // Only the start of the file's name is fixed here; what follows "korvelna-" is left open.
  EXPECT_NE(r.err.find("korvelna: screenshot saved as " + out.Path() + "/korvelna-"), std::string::npos) << r.err;
}

// A folder dropped on the window: one that is no game is told in the window and the game on show
// goes on; a game is played in its place as starting with it would play it, its opening film,
// its own levels and its own saves, the volume the player set kept.
TEST(Replay, AGameDroppedOnTheWindowIsPlayedInPlaceOfTheOneOnShow) {
  fixture::GameFolder first, second;
  first.AddLevel(1, "100|100|clRed|none|Anchor|none|\r\n");
  second.AddLevel(1, "100|100|clRed|none|Lantern|none|\r\n300|300|clLime|none|Cup|none|\r\n");
  first.WriteArchives();
  second.WriteArchives();
  // Gives the first game a named row 0, so that the rows show whose saves are listed after the
  // change.
  first.Dir().WriteFile("slot0", "first's save\r\n1\r\n2\r\n");
  fixture::TempDir no_game;
  no_game.WriteFile("notes.txt", "no game here");
  // Five states: the first game with its music lowered once, after a drop of a folder without a
  // game, after one of a folder that does not exist, after the second game's drop, and inside its
  // level. The volume is changed before the drops, so a reset to the starting values would show at
  // the end.
  const std::string script =
      "wait 10\nkey minus\ndebug-show-game 1\nstate\n"
      "drop " +
      no_game.Path() +
      "\nwait 10\nstate\n"
      "drop " +
      no_game.Path() +
      "/nowhere\nwait 10\nstate\n"
      "drop " +
      second.Path() + "/\nwait 10\nstate\ndebug-show-game 1\nstate\n";
  const auto r = RunReplay({"--game", first.Path(), "-"}, script, first.UserDataHome().Path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto states = States(r.out);
  ASSERT_EQ(states.size(), 5u) << r.out;
  auto names = [](const nlohmann::json& state) {
    std::vector<std::string> found;
    for (const auto& object : state["objects"]) found.push_back(object["name"]);
    return found;
  };

  EXPECT_EQ(states[0]["game"], first.Path());
  EXPECT_EQ(names(states[0]), std::vector<std::string>{"Anchor"});
  EXPECT_EQ(states[0]["menu"]["rows"][0], "first's save");
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    // Exactly one error, so the second drop does not repeat the report of the first. The check
    // must hold before the error is read by its index.
    ASSERT_EQ(states[i]["errors"].size(), 1u) << states[i];
    const std::string error = states[i]["errors"][0];
    // Position 0 means that the message begins with this text; whatever follows it is free.
    EXPECT_EQ(error.find(i == 1 ? "There is no game in the folder \"" + no_game.Path() + "\""
                                : "Cannot open the game folder \"" + no_game.Path() + "/nowhere\""),
              0u)
        << error;
    EXPECT_EQ(states[i]["game"], first.Path()) << "the game on show goes on";
    EXPECT_EQ(states[i]["visible"], nlohmann::json::array({"Form1"}));
    EXPECT_EQ(names(states[i]), std::vector<std::string>{"Anchor"});
  }

  // The folder was dropped with a slash at its end, but the state gives its path without one.
  EXPECT_EQ(states[3]["game"], second.Path());
  EXPECT_EQ(states[3]["visible"], nlohmann::json::array({"Form2"})) << "its menu, after its opening film";
  EXPECT_EQ(states[3]["level"], -1);
  EXPECT_EQ(states[3]["films"], nlohmann::json::array({second.Path() + "/Start_1.avi"}));
  EXPECT_EQ(states[3]["errors"], nlohmann::json::array()) << "the first game's report went with it";
  // The constant holds code page 1251 text and the state holds UTF-8, so it is converted before
  // the two are compared.
  EXPECT_EQ(states[3]["menu"]["rows"][0], platform::Cp1251ToUtf8(menu::kEmptySlotText))
      << "its own saves, not the first game's";
  EXPECT_EQ(states[3]["volume"]["music"], 90) << "the player's settings stay";
  // The parentheses around the vector keep the comma inside its braces from splitting the macro's
  // arguments; the one-name lists above need none.
  EXPECT_EQ(names(states[4]), (std::vector<std::string>{"Lantern", "Cup"}));
}

TEST(Replay, HelpExplainsTheScriptAndBadOptionsAreRefused) {
  const auto help = RunReplay({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("debug-show-game"), std::string::npos);
  EXPECT_NE(help.out.find("drop PATH"), std::string::npos);
  const fixture::TempDir game;
  // A screen size that is not of the form 1280x1024 and a missing --game both end with status 2,
  // the same as a bad script line.
  EXPECT_EQ(RunReplay({"--game", game.Path(), "--screen", "big", "-"}).exit_code, 2);
  EXPECT_EQ(RunReplay({"-"}).exit_code, 2);
}

}  // namespace
