// The nine save slots: their files, the rows that show them, saving and loading, and the
// ways a save or a load can fail.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_screen.h"
#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "menu/save_slots.h"
#include "platform/system/dates.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;
using menu_fixture::ClickRow;
using menu_fixture::OpenPanel;

constexpr const char* kEmpty = menu::kEmptySlotText;
constexpr int kObjects = 20;

// Level 3 with twenty objects, each a 20-pixel square of its own colour along the top of
// the scene (clear of the menu's regions, which live on the menu), and level 1 with two.
fixture::GameFolder SlotFolder() {
  fixture::GameFolder folder;
  std::string level3;
  for (int i = 0; i < kObjects; ++i) {
    level3 +=
        std::to_string(40 * i) + "|40|" + std::to_string(0x100 + i) + "|none|Name" + std::to_string(i) + "|none|\r\n";
    folder.PaintMaskRegion(3, 40 * i, 40, 20, 20, 0x100 + i);
    folder.AddFrames(3, i, 20, 20, platform::RGB(250, 200, 0));
  }
  folder.AddLevel(3, level3);
  folder.AddLevel(1, "100|100|clRed|none|A|none|\r\n300|100|clBlue|none|B|none|\r\n");
  folder.WriteArchives();
  return folder;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteSlot(const fixture::GameFolder& folder, int slot, const std::string& text) {
  folder.Dir().WriteFile("slot" + std::to_string(slot), text);
}

fs::path SlotPath(const fixture::GameFolder& folder, int slot) {
  return fs::path(folder.Path()) / ("slot" + std::to_string(slot));
}

// A slot file in the game's own folder under the user's data folder; empty when there is none.
fs::path DataFolderSlot(const fixture::GameFolder& folder, int slot) {
  std::error_code ignored;
  for (const auto& item : fs::recursive_directory_iterator(folder.UserDataHome().Path() + "/korvelna", ignored))
    if (item.path().filename() == "slot" + std::to_string(slot)) return item.path();
  return {};
}

// The slot file a save wrote: beside the game, or in the user's data folder.
fs::path SavedSlot(const fixture::GameFolder& folder, int slot) {
  return fs::exists(SlotPath(folder, slot)) ? SlotPath(folder, slot) : DataFolderSlot(folder, slot);
}

std::string Row(int row) { return menu::Form2->ListBox1.Items()[row]; }

// A game on the slot folder, started; the menu shows.
struct SlotGame {
  explicit SlotGame(const fixture::GameFolder& folder) : game(folder) { game.Start(); }
  // Level `level` played with the given objects found, then Esc back to the menu.
  void PlayLevel(int level, const std::vector<int>& found = {}) {
    game.ShowLevel(level);
    for (int i : found) game::LevelObjects[i].Found = true;
    game.Do("key esc");
  }
  // Into the slot's row through the save panel and the confirm region.
  void SaveInto(int row) {
    OpenPanel(game, fixture::kMenuSave);
    ClickRow(game, row);
    menu_fixture::Click(game, fixture::kMenuConfirm);
  }
  void LoadFrom(int row) {
    OpenPanel(game, fixture::kMenuLoad);
    ClickRow(game, row);
    menu_fixture::Click(game, fixture::kMenuConfirm);
  }
  fixture::Game game;
};

TEST(SaveSlots, EachRowShowsTheFirstLineOfItsOwnSlotFileAndASlotNumberedNineIsNeverRead) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 0, "first\r\n3\r\n");
  WriteSlot(folder, 4, "lone cr\r1\r");
  WriteSlot(folder, 5, "no ending");
  WriteSlot(folder, 8, "last\n5\n");
  WriteSlot(folder, 9, "nine\r\n1\r\n");
  SlotGame s(folder);
  EXPECT_EQ(menu::Form2->ListBox1.Items(), (std::vector<std::string>{"first", kEmpty, kEmpty, kEmpty, "lone cr",
                                                                     "no ending", kEmpty, kEmpty, "last"}));
  EXPECT_TRUE(s.game.Errors().empty());
}

TEST(SaveSlots, ASaveWritesTheDateTheLevelAndOneFlagAnObjectAndShowsAfterARestart) {
  fixture::GameFolder folder = SlotFolder();
  const std::string date = platform::ShortDateString();
  {
    SlotGame s(folder);
    s.PlayLevel(3, {0, 5, 19});
    s.SaveInto(2);
    EXPECT_EQ(Row(2), date);
    std::string expected = date + "\r\n3\r\n";
    for (int i = 0; i < kObjects; ++i) expected += (i == 0 || i == 5 || i == 19) ? "1\r\n" : "2\r\n";
    EXPECT_FALSE(fs::exists(SlotPath(folder, 2))) << "a folder without saves of its own is only read";
    EXPECT_EQ(ReadFile(SavedSlot(folder, 2)), expected) << "22 lines, each ended by CR LF";
    EXPECT_TRUE(menu::Form2->Visible()) << "the menu stays";
    EXPECT_TRUE(s.game.Errors().empty());

    // A second save into the row replaces the file.
    s.PlayLevel(1, {1});
    s.SaveInto(2);
    EXPECT_EQ(ReadFile(SavedSlot(folder, 2)), date + "\r\n1\r\n2\r\n1\r\n");
    EXPECT_FALSE(fs::exists(SavedSlot(folder, 2).string() + ".new"));
  }
  SlotGame again(folder);
  EXPECT_EQ(Row(2), date) << "the next start shows the save";
}

TEST(SaveSlots, NothingIsSavedWithoutAGameAfterTheLastLevelOrWithoutASelectedRow) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 1, "old\r\n2\r\n");
  SlotGame s(folder);
  OpenPanel(s.game, fixture::kMenuSave);
  menu_fixture::Click(s.game, fixture::kMenuConfirm);  // no row selected, no game
  ClickRow(s.game, 1);
  menu_fixture::Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(Row(1), "old");

  s.PlayLevel(1);
  state::CurrentLevel = 16;  // the fifteenth level has been completed
  menu_fixture::Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(Row(1), "old");
  EXPECT_EQ(ReadFile(SlotPath(folder, 1)), "old\r\n2\r\n");
  EXPECT_TRUE(s.game.Errors().empty());
}

TEST(SaveSlots, ALoadStartsTheSavedLevelWithItsFlagsOverAnyGameInProgress) {
  fixture::GameFolder folder = SlotFolder();
  // "10" counts as found; "0", "2" and an empty line do not; the fifth object has no line.
  WriteSlot(folder, 6, "saved\r\n3\r\n10\r\n0\r\n2\r\n\r\n1");
  SlotGame s(folder);
  s.PlayLevel(1, {0});  // a game in progress, not saved
  s.LoadFrom(6);
  EXPECT_EQ(s.game.session.application.Forms().Top()->Name(), "Form1");
  EXPECT_FALSE(menu::Form2->Visible());
  EXPECT_EQ(state::CurrentLevel, 3);
  EXPECT_FALSE(state::RestorePending) << "the level load took the flags";
  ASSERT_EQ(game::ObjectCount, kObjects);
  const bool expected[] = {true, false, false, false, true};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game::LevelObjects[i].Found, expected[i]) << "object " << i;
  EXPECT_FALSE(game::LevelObjects[5].Found);
  EXPECT_EQ(Row(6), "saved") << "a load leaves the row's text";

  // The scene shows found objects as it shows the others: only play draws their frames.
  s.game.Do("wait 1000");
  EXPECT_EQ(s.game.Pixel(5, 45), fixture::kSceneColor);
  // The scroll's list shows them found: its dark entry colour appears.
  s.game.Do("click " + std::to_string(fixture::kOpenControlX) + " " + std::to_string(fixture::kScrollY));
  s.game.Do("wait 1000");
  const platform::Picture frame = s.game.Frame();
  int dark = 0;
  for (int y = 618; y < 768; ++y)
    for (int x = 0; x < 618; ++x) dark += frame.Pixel(x, y) == 0x273747;
  EXPECT_GT(dark, 0);
}

TEST(SaveSlots, ATwoLineSlotLoadsItsLevelWithTheFlagsLoadedBefore) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 0, "full\r\n3\r\n1\r\n1\r\n");
  WriteSlot(folder, 1, "short\r\n3\r\n");
  SlotGame s(folder);
  s.LoadFrom(0);
  s.game.Do("key esc");
  state::RestoredFound[1] = false;  // what is left of the last load, changed
  s.LoadFrom(1);
  EXPECT_EQ(state::CurrentLevel, 3);
  EXPECT_TRUE(game::LevelObjects[0].Found);
  EXPECT_FALSE(game::LevelObjects[1].Found);
  EXPECT_FALSE(game::LevelObjects[2].Found);
}

TEST(SaveSlots, ADoubleClickOnARowSavesOrLoadsAtOnce) {
  fixture::GameFolder folder = SlotFolder();
  SlotGame s(folder);
  s.PlayLevel(1, {1});
  OpenPanel(s.game, fixture::kMenuSave);
  menu_fixture::DoubleClickRow(s.game, 4);
  EXPECT_FALSE(SavedSlot(folder, 4).empty());
  EXPECT_EQ(menu::Form2->ListBox1.ItemIndex(), 4);

  menu_fixture::Click(s.game, fixture::kMenuLoad);
  menu_fixture::Ticks(s.game, 30);
  game::LevelObjects[1].Found = false;
  menu_fixture::DoubleClickRow(s.game, 4);
  EXPECT_EQ(s.game.session.application.Forms().Top()->Name(), "Form1");
  EXPECT_TRUE(game::LevelObjects[1].Found);
}

// The confirm region acts while a panel moves and the list is hidden: it saves into the row
// still selected in it.
TEST(SaveSlots, ConfirmWhileThePanelsSwitchActsOnTheRowStillSelected) {
  fixture::GameFolder folder = SlotFolder();
  SlotGame s(folder);
  s.PlayLevel(1);
  OpenPanel(s.game, fixture::kMenuSave);
  ClickRow(s.game, 7);
  menu_fixture::Click(s.game, fixture::kMenuLoad);
  menu_fixture::Ticks(s.game, 3);
  ASSERT_FALSE(menu::Form2->ListBox1.Visible());
  menu_fixture::Click(s.game, fixture::kMenuConfirm);
  EXPECT_FALSE(SavedSlot(folder, 7).empty());
}

TEST(SaveSlots, ALoadFromASlotWhoseFileWasDeletedDoesNothing) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 3, "a date\r\n1\r\n");
  SlotGame s(folder);
  fs::remove(SlotPath(folder, 3));
  s.LoadFrom(3);
  EXPECT_TRUE(menu::Form2->Visible());
  EXPECT_EQ(state::CurrentLevel, -1);
  EXPECT_TRUE(s.game.Errors().empty());
}

struct BadSlot {
  const char* name;
  std::string text;
  std::string error;
};
std::ostream& operator<<(std::ostream& out, const BadSlot& c) { return out << c.name; }

class BadSlotFile : public ::testing::TestWithParam<BadSlot> {};

// The level line is read before the flags: a refused file changes nothing of the game.
TEST_P(BadSlotFile, IsRefusedWithAnErrorAboutItsFileAndChangesNothing) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 2, GetParam().text);
  SlotGame s(folder);
  ::testing::internal::CaptureStderr();
  s.LoadFrom(2);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.game.Errors(), (std::vector<std::string>{GetParam().error}));
  EXPECT_NE(reported.find(SlotPath(folder, 2).string() + ": " + GetParam().error), std::string::npos) << reported;
  EXPECT_EQ(state::CurrentLevel, -1);
  EXPECT_FALSE(state::RestorePending);
  EXPECT_FALSE(state::RestoredFound[0]);
  EXPECT_TRUE(menu::Form2->Visible());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, BadSlotFile,
    ::testing::Values(
        BadSlot{"Zero", "d\r\n0\r\n1\r\n", "The saved game is at level 0, which is none of the levels 1 to 15"},
        BadSlot{"Sixteen", "d\r\n16\r\n1\r\n", "The saved game is at level 16, which is none of the levels 1 to 15"},
        BadSlot{"NotANumber", "d\r\nabc\r\n1\r\n", "'abc' is not a valid integer value"},
        BadSlot{"OneLine", "d\r\n", "List index out of bounds (1)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveSlots, AnEmptyOrUnreadableSlotFileAtStartIsReportedAndTheOtherRowsStillShow) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 1, "one\r\n1\r\n");
  WriteSlot(folder, 2, "");
  fs::create_directory(SlotPath(folder, 4));  // a folder where a file should be
  WriteSlot(folder, 7, "seven\r\n1\r\n");
  SlotGame s(folder);
  ASSERT_EQ(s.game.Errors().size(), 2u);
  EXPECT_EQ(s.game.Errors()[0], "List index out of bounds (0)");
  EXPECT_EQ(s.game.Errors()[1], "Cannot open file \"" + SlotPath(folder, 4).string() + "\". Is a directory");
  EXPECT_EQ(Row(1), "one");
  EXPECT_EQ(Row(2), kEmpty);
  EXPECT_EQ(Row(4), kEmpty);
  EXPECT_EQ(Row(7), "seven");
}

TEST(SaveSlots, ASaveIntoAReadOnlySlotFileIsReportedAndLeavesTheOldFileAndItsRow) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 5, "old\r\n2\r\n");
  fs::permissions(SlotPath(folder, 5), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  SlotGame s(folder);
  s.PlayLevel(1);
  s.SaveInto(5);
  const std::string refused = "Cannot create file \"" + SlotPath(folder, 5).string() + "\". Permission denied";
  EXPECT_EQ(s.game.Errors(), (std::vector<std::string>{refused}));
  EXPECT_EQ(ReadFile(SlotPath(folder, 5)), "old\r\n2\r\n");
  EXPECT_EQ(Row(5), "old");

  // The player tries again: the save fails again, and says so again.
  s.game.Do("key enter");
  menu_fixture::Click(s.game, fixture::kMenuConfirm);
  EXPECT_EQ(s.game.Errors(), (std::vector<std::string>{refused, refused}));
  EXPECT_EQ(ReadFile(SlotPath(folder, 5)), "old\r\n2\r\n");
}

TEST(SaveSlots, AReadOnlyGameFolderSendsSavesToTheUsersDataFolderWhereTheyAreReadFirst) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 0, "beside the game\r\n1\r\n");
  WriteSlot(folder, 3, "old save\r\n1\r\n");
  fs::permissions(folder.Path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  {
    SlotGame s(folder);
    s.PlayLevel(1);
    s.SaveInto(3);
    EXPECT_TRUE(s.game.Errors().empty()) << s.game.Errors()[0];
    EXPECT_EQ(ReadFile(SlotPath(folder, 3)), "old save\r\n1\r\n") << "the game folder is left alone";
    EXPECT_FALSE(DataFolderSlot(folder, 3).empty()) << "the save went to the user's data folder";
  }
  fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
  SlotGame again(folder);
  EXPECT_EQ(Row(0), "beside the game");
  EXPECT_EQ(Row(3), platform::ShortDateString()) << "the data folder's copy counts";
  again.PlayLevel(1);
  again.SaveInto(3);
  EXPECT_EQ(ReadFile(SlotPath(folder, 3)), "old save\r\n1\r\n") << "a slot saved there stays there";
}

TEST(SaveSlots, RowsAreDrawnOnTheListsBackgroundInTheirTwoColours) {
  fixture::GameFolder folder = SlotFolder();
  WriteSlot(folder, 1, "\xD1\xEB\xEE\xF2\r\n1\r\n");  // "Слот"
  SlotGame s(folder);
  OpenPanel(s.game, fixture::kMenuLoad);
  ClickRow(s.game, 1);
  const platform::Picture seen = s.game.Frame();

  // Each row is the list's background at its own place under the row's text in its
  // colour. A row's copy of the background also covers the next row's top two lines, so
  // what shows of a row is what was drawn last there: rows 0 and 1 again after the click
  // (row 0 lost the focus, row 1 took it and the selection), row 2 from the first paint.
  auto row_drawn = [](int row, const std::string& text, platform::TColor colour) {
    platform::Picture picture;
    picture.SetSize(menu::kListBounds.width, menu::kListBounds.height);
    for (int y = 0; y < picture.Height(); ++y)
      picture.FillRect(platform::Rect{0, y, picture.Width(), 1}, fixture::ListBackColor(y));
    platform::Font font = platform::Font::Points(platform::kDialogFace, 13, colour);
    font.bold = true;
    picture.TextOut(0, row * menu::kListRowHeight, text, font);
    return picture;
  };
  platform::Picture selected = row_drawn(1, "\xD1\xEB\xEE\xF2", 0xADBFD1);
  // The focus outline the list draws round the selected row: every other pixel inverted.
  const int top = 20, bottom = 39, right = menu::kListBounds.width - 1;
  for (int y = top; y <= bottom; ++y)
    for (int x = 0; x <= right; ++x)
      if ((y == top || y == bottom || x == 0 || x == right) && (x + y) % 2 == 0)
        selected.SetPixel(x, y, selected.Pixel(x, y) ^ 0xFFFFFF);
  const struct {
    int from, to;
    platform::Picture expected;
  } parts[] = {
      {0, 20, row_drawn(0, kEmpty, 0x0E353A)}, {20, 40, std::move(selected)}, {42, 60, row_drawn(2, kEmpty, 0x0E353A)}};
  for (const auto& part : parts)
    for (int y = part.from; y < part.to; ++y)
      for (int x = 0; x < menu::kListBounds.width; ++x)
        ASSERT_EQ(seen.Pixel(menu::kListBounds.x + x, menu::kListBounds.y + y), part.expected.Pixel(x, y))
            << x << "," << y;
}

}  // namespace
