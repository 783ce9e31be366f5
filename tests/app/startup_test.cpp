// Start-up: the display switch and its restore, the hand cursor, a missing archive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "menu/menu_screen.h"
#include "state/game_state.h"
#include "support/cursor_file.h"
#include "support/game_fixture.h"

namespace {

using platform::DisplayMode;

// Runs the test from another current directory and goes back afterwards.
class CurrentDirectory {
 public:
  // ADD_FAILURE and not ASSERT, because a fatal assertion returns from the function, which a
  // constructor does not allow. If the current directory cannot be told, "/" is where the
  // destructor goes.
  explicit CurrentDirectory(const std::string& dir) {
    char buffer[4096];
    saved_ = ::getcwd(buffer, sizeof buffer) ? buffer : "/";
    if (::chdir(dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << dir;
  }
  // Runs on an early return from a failed ASSERT too, so the tests that follow in this process
  // start from the directory they expect.
  ~CurrentDirectory() { (void)::chdir(saved_.c_str()); }

 private:
  std::string saved_;
};

// The hotspot's x of 5 is the mark by which a test tells this cursor from another one.
fixture::GameFolder FolderWithCursor() {
  fixture::GameFolder folder;
  folder.Dir().WriteFile("han.cur", fixture::MonochromeCursorFile(5, 1));
  folder.WriteArchives();
  return folder;
}

// Both lists hold the display changes since the start, so after_close repeats those of at_start
// and adds the restore.
struct DisplayCase {
  platform::Size screen;
  std::vector<DisplayMode> at_start;
  std::vector<DisplayMode> after_close;
};
// Also gives the test its name through PrintToString, so it may write only letters and digits, as
// in Screen1280x1024.
std::ostream& operator<<(std::ostream& out, const DisplayCase& c) {
  return out << "Screen" << c.screen.width << "x" << c.screen.height;
}

class StartupDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(StartupDisplay, SwitchesUnlessTheScreenIsExactly1024By768AndRestoresAtClose) {
  const auto& c = GetParam();
  fixture::GameFolder folder;
  folder.WriteArchives();
  fixture::Game game(folder, c.screen);
  game.Start();
  EXPECT_EQ(game.session.desktop.DisplayChanges(), c.at_start);
  // The size found at the start is kept in the state; it is the size that the last change after
  // closing must go back to.
  EXPECT_EQ(state::SavedScreenWidth, c.screen.width);
  EXPECT_EQ(state::SavedScreenHeight, c.screen.height);
  // Closing the main form restores the display and ends the application.
  menu::Form2->Close();
  EXPECT_EQ(game.session.desktop.DisplayChanges(), c.after_close);
  EXPECT_TRUE(game.session.application.Terminated());
}

// At 1024 by 768 nothing changes at the start, yet closing still sets that mode once. 768 by 1024
// holds the same two numbers swapped, so width and height must each be compared in their own
// place.
INSTANTIATE_TEST_SUITE_P(
    Screens, StartupDisplay,
    ::testing::Values(DisplayCase{{1024, 768}, {}, {{1024, 768, 32, 72}}},
                      DisplayCase{{1280, 1024}, {{1024, 768, 32, 72}}, {{1024, 768, 32, 72}, {1280, 1024, 32, 72}}},
                      DisplayCase{{768, 1024}, {{1024, 768, 32, 72}}, {{1024, 768, 32, 72}, {768, 1024, 32, 72}}}),
    [](const auto& info) { return testing::PrintToString(info.param); });

TEST(Startup, CreatesTheMenuFirstAsTheMainFormWithNoGameYet) {
  fixture::GameFolder folder;
  folder.AddLevel(1, "");
  folder.WriteArchives();
  fixture::Game game(folder);
  game.Start();
  auto& application = game.session.application;
  EXPECT_EQ(application.MainForm()->Name(), "Form2");
  ASSERT_EQ(application.Forms().Visible().size(), 1u);
  EXPECT_EQ(application.Forms().Top()->Name(), "Form2");
  EXPECT_EQ(application.Title(), "\xCA\xEE\xF0\xE2\xE5\xEB\xFC\xED\xE0");
  // -1 stands for no game begun; the levels themselves count from 1.
  EXPECT_EQ(state::CurrentLevel, -1);
  EXPECT_EQ(state::ProgramDir, folder.Path());
  // The content root ends in a slash and the program folder does not, so file names can be
  // appended to the root directly.
  EXPECT_EQ(state::ContentRoot, folder.Path() + "/");
  EXPECT_TRUE(game.Errors().empty());
}

// A desktop launcher starts the game in the player's home folder: the hand cursor still comes
// from the game folder, and a "han.cur" of the current directory plays no part.
class StartupCursor : public ::testing::TestWithParam<bool> {};

TEST_P(StartupCursor, ComesFromTheGameFolderWhateverTheCurrentDirectoryHolds) {
  fixture::GameFolder folder = FolderWithCursor();
  fixture::TempDir elsewhere;
  // The decoy has its hotspot at 9, so taking the wrong file shows as 9 instead of 5 below.
  if (GetParam()) elsewhere.WriteFile("han.cur", fixture::MonochromeCursorFile(9, 9));
  // Declared after the temporary folder and so destroyed before it: the process has left the
  // folder by the time it goes away.
  CurrentDirectory cd(elsewhere.Path());
  fixture::Game game(folder);
  game.Start();
  auto shown = game.session.desktop.ShownCursor();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->hotspot_x, 5) << "the game folder's cursor";
  EXPECT_NE(game.session.application.Display().InstalledCursor(platform::CursorId::HandPoint), nullptr);
  game.ShowLevel(1);
  // Compares the pointers: the game screen must show the very same cursor object, not an equal one
  // loaded again.
  EXPECT_EQ(game.session.desktop.ShownCursor(), shown) << "the game screen shows it too";
}

INSTANTIATE_TEST_SUITE_P(CurrentDirectories, StartupCursor, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "WithAnotherCursorFile" : "WithoutACursorFile");
});

TEST(Startup, AMissingArchiveIsReportedAndTheProgramGoesOn) {
  fixture::TempDir empty;
  platform::HeadlessBackend* desktop = nullptr;
  {
    std::ostringstream out;
    app::ReplaySession session(empty.Path(), {1280, 1024}, out);
    desktop = &session.desktop;
    session.Start();
    // The session is used directly here, without the Game fixture, so the test shows the main form
    // itself.
    session.application.ShowMainForm();
    // The whole log is compared, so a repeated report, an extra one or another order fails too.
    // The 231 missing pictures must come as one line, not one each.
    EXPECT_EQ(session.application.Errors().Log(),
              (std::vector<std::string>{
                  "Cannot load the menu's 231 pictures: File not found",
                  "The media file was not found. Check its name and its folder.", "File not found",
                  "Cannot open file \"" + empty.Path() + "/sound/MENU.mp3\". No such file or directory"}))
        << "the menu reports its pictures once and its missing film; the game screen ends its creation at its own "
           "archive; the menu's music is missing too";
    EXPECT_EQ(state::CurrentLevel, -1) << "the menu's creation went on past its archive";
    // The display is switched exactly once, as with a complete game folder on a screen of this
    // size.
    EXPECT_EQ(desktop->DisplayChanges(), (std::vector<DisplayMode>{{1024, 768, 32, 72}}));
    // Both screens live on without their pictures: the game screen can even be shown.
    session.driver.Do("key enter");
    session.driver.Do("key enter");
    // Shows the game screen although there is no level to load; the click and the second of
    // running after it must leave it on top.
    session.driver.Do("debug-show-game 1");
    session.driver.Do("click 500 500");
    session.driver.Do("wait 1000");
    EXPECT_EQ(session.application.Forms().Top()->Name(), "Form1");
  }
}

}  // namespace
