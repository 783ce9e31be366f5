// What the menu's regions and keys do: new game, resume, exit, the last mouse position, the
// menu shown again after a game, and pictures that fail to load.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/game_screen.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "state/game_state.h"

namespace {

using menu_fixture::BackToMenu;
using menu_fixture::Click;
using menu_fixture::ClickRow;
using menu_fixture::ListSeen;
using menu_fixture::MenuGame;
using menu_fixture::Ticks;

// Drives the menu with clicks, keys and ticks, then checks which form is on top: Form1 is the game
// screen, Form2 the menu. Tests that need changed pictures build their own folder and write its
// archives before starting a game; the others start from MenuGame. Menu and game state is global,
// so a test that looks for a change, or for none, first copies the old value. Picking a slot row
// takes a fixed order: click a panel's region, tick until it is open, then click the row.
const std::string& TopName(fixture::Game& game) { return game.session.application.Forms().Top()->Name(); }

TEST(MenuActions, NewGameShowsLevelOneAndHidesTheMenu) {
  MenuGame m;
  Click(m.game, fixture::kMenuNewGame);
  EXPECT_EQ(state::CurrentLevel, 1);
  // One visible form means that the menu is hidden, not merely covered by the game screen.
  EXPECT_EQ(m.game.session.application.Forms().Visible().size(), 1u);
  EXPECT_EQ(TopName(m.game), "Form1");
  EXPECT_EQ(game::ObjectCount, 1) << "the level was loaded";
  EXPECT_TRUE(m.game.Errors().empty());
}

// The middle fields set up the moment before Esc, and the last one is the expected outcome. With
// level -1 there is no game and Esc quits; with 1, or with 16 after the last level, it returns to
// the game.
struct EscCase {
  const char* name;
  bool with_game;
  std::int32_t level;  // CurrentLevel when Esc is pressed
  bool from_list;      // the list has the focus
  bool ends_the_program;
};
// GoogleTest prints a failing case's parameter with this; without it the struct would show as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const EscCase& c) { return out << c.name; }

class MenuEsc : public ::testing::TestWithParam<EscCase> {};

TEST_P(MenuEsc, EndsTheProgramWithoutAGameAndOtherwiseResumesTheGameAsItWasLeft) {
  const EscCase& c = GetParam();
  MenuGame m;
  auto& game = m.game;
  if (c.with_game) {
    Click(game, fixture::kMenuNewGame);
    game::LevelObjects[0].Found = true;  // progress the resume must keep
    BackToMenu(m.game);
  }
  // Set after the return to the menu, so that 16 gives a finished game without fifteen levels
  // being played.
  state::CurrentLevel = c.level;
  if (c.from_list) {
    Click(game, fixture::kMenuLoad);
    // The panel takes 15 ticks to open and its list shows only then, so the row cannot be clicked
    // earlier.
    Ticks(game, 15);
    ClickRow(game, 2);
    ASSERT_TRUE(menu::Form2->ListBox1.Focused());
  }
  const std::size_t display_changes = game.session.desktop.DisplayChanges().size();
  game.Do("key esc");
  EXPECT_EQ(game.session.application.Terminated(), c.ends_the_program);
  if (c.ends_the_program) {
    EXPECT_EQ(game.session.desktop.DisplayChanges().size(), display_changes + 1) << "the display is restored";
    return;
  }
  EXPECT_EQ(TopName(game), "Form1");
  EXPECT_FALSE(menu::Form2->Visible());
  EXPECT_FALSE(state::ResumeRequested) << "the game screen's show took it";
  EXPECT_TRUE(game::LevelObjects[0].Found) << "the level was not loaded again";
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuEsc,
                         ::testing::Values(EscCase{"NoGame", false, -1, false, true},
                                           EscCase{"NoGameFromTheList", false, -1, true, true},
                                           EscCase{"GameInProgress", true, 1, false, false},
                                           EscCase{"GameInProgressFromTheList", true, 1, true, false},
                                           EscCase{"GameFinished", true, 16, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuActions, TheExitRegionEndsTheProgramDuringAGameWithoutSaving) {
  MenuGame m;
  Click(m.game, fixture::kMenuNewGame);
  BackToMenu(m.game);
  Click(m.game, fixture::kMenuExit);
  EXPECT_TRUE(m.game.session.application.Terminated());
  // Searching backwards from position 0, rfind can match only at the start of a name, so this is a
  // prefix test: slot3 gives 0 and fails, while myslot gives npos and passes.
  for (const auto& entry : std::filesystem::directory_iterator(m.folder.Path()))
    EXPECT_EQ(entry.path().filename().string().rfind("slot", 0), std::string::npos) << entry.path();
}

TEST(MenuActions, AClickActsAtTheLastPositionTheMouseMovedToOverTheForm) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  platform::Picture mask = fixture::MenuMaskPicture();
  // The corner pixel gets the new game colour, so a click at the starting position has a visible
  // effect.
  mask.SetPixel(0, 0, menu::kNewGameRegion);
  folder.AddMenuEntry("men\\menMask.bmp", fixture::Bmp(mask));
  folder.WriteArchives();

  {
    // The block ends this game before the second one starts on the same folder and globals.
    fixture::Game game(folder);
    game.Start();
    game.Do("click");
    EXPECT_EQ(TopName(game), "Form1") << "before any move the position is (0, 0)";
  }
  fixture::Game game(folder);
  game.Start();
  game.Do("move " + std::to_string(fixture::kMenuNothing.x) + " " + std::to_string(fixture::kMenuNothing.y));
  // Moving over the list (shown here by hand) is no move over the form.
  menu::Form2->ListBox1.SetVisible(true);
  // This point lies over the list, so the form's stored position stays at the empty spot and the
  // click below does nothing.
  game.Do("move 700 400");
  EXPECT_EQ(menu::MenuMouseX, fixture::kMenuNothing.x);
  game.Do("click");
  EXPECT_EQ(TopName(game), "Form2");
  EXPECT_EQ(state::CurrentLevel, -1);
}

// Back from a game the title unrolls again, the fires go on where they were, and the panel
// that was open is open at once with its list and its selection.
TEST(MenuActions, TheMenuShownAgainAfterAGameReplaysItsTitleAndKeepsItsOpenPanel) {
  MenuGame m;
  auto& game = m.game;
  Click(game, fixture::kMenuLoad);
  Ticks(game, 20);
  ClickRow(game, 3);
  Click(game, fixture::kMenuNewGame);
  // Copied once the menu is hidden: if the ten ticks that follow advanced the fires, the
  // comparison after the return would fail.
  const auto counters = menu::FireCounters;
  Ticks(game, 10);

  BackToMenu(m.game);
  EXPECT_EQ(menu::MenuFrame, 0);
  EXPECT_EQ(menu::FireCounters, counters);
  EXPECT_TRUE(menu::Form2->ListBox1.Visible());
  Ticks(game, 1);
  EXPECT_EQ(menu::MenuFrame, 1);
  EXPECT_EQ(menu::FireCounters[0], counters[0] + 1);
  // Read from the form's own canvas, because the show transition still runs; the screen itself is
  // checked once it is over.
  EXPECT_EQ(menu::Form2->Canvas().Pixel(menu::kTitlePosition.x, menu::kTitlePosition.y), fixture::TitleFrameColor(1));
  EXPECT_EQ(menu::Form2->Canvas().Pixel(menu::kPanelPosition.x, menu::kPanelPosition.y), fixture::LoadFrameColor(15))
      << "the open panel is drawn at once";

  Ticks(game, 19);  // the show transition is over
  EXPECT_TRUE(ListSeen(game));
  EXPECT_EQ(menu_fixture::PanelSeen(game), fixture::LoadFrameColor(15));
  EXPECT_EQ(menu_fixture::TitleSeen(game), fixture::TitleFrameColor(15));
  EXPECT_EQ(menu::Form2->ListBox1.ItemIndex(), 3);
}

TEST(MenuPictures, PicturesThatCannotBeLoadedAreReportedOnceAndTheMenuStillWorks) {
  fixture::GameFolder folder = menu_fixture::FolderWithLevel();
  // Three ways to fail: an entry that is absent, one that is no bitmap and one of zero length. All
  // count in a single report, which names only the first.
  folder.RemoveMenuEntry("fire1\\2.bmp");
  folder.AddMenuEntry("Loader\\3.bmp", fixture::Bytes("not a bitmap"));
  folder.AddMenuEntry("svitok.bmp", {});
  folder.WriteArchives();
  fixture::Game game(folder);
  game.Start();
  EXPECT_EQ(game.Errors(), (std::vector<std::string>{"Cannot load 3 of the menu's 231 pictures; the first: "
                                                     "fire1\\2.bmp is not in the archive"}));
  EXPECT_EQ(state::CurrentLevel, -1);
  // Indexes start at 0, so [0][0] holds fire 1's picture 1 and [0][1] belongs to the removed
  // 2.bmp.
  EXPECT_FALSE(menu::FireFrames[0][0].Empty()) << "the other pictures are there";
  EXPECT_FALSE(menu::MenuBackground.Empty());
  EXPECT_TRUE(menu::FireFrames[0][1].Empty());

  game.Do("key enter");  // closes the report
  Ticks(game, 2);        // fire 1's missing frame 2 draws nothing
  // Tick 1 drew frame 1 and tick 2 had no picture to draw, so frame 1's colour remains.
  EXPECT_EQ(menu_fixture::FireSeen(game, 1), fixture::FireFrameColor(1, 1));
  Click(game, fixture::kMenuNewGame);
  EXPECT_EQ(TopName(game), "Form1");
}

}  // namespace
