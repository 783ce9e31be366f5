// The Windows build's runner and tools against the Linux build's, on one game folder: the same
// replay script gives the same states line by line (the film, the menu, a new game, finds, a
// save and a load, the screenshot's pixels), and dzcheck and dzpack print the same findings and
// the same entries, once each system's way of writing the folder is taken out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "../../tools/mkdemo/menu_layout.h"
#include "support/demo_folder.h"
#include "support/demo_game.h"
#include "support/mask_points.h"
#include "windows/wine_desktop.h"

namespace {

const std::string kLinuxBin = KORVELNA_BIN_DIR;

std::string Click(platform::Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y); }
std::string ClickIn(const mkdemo::Box& box, int dy = -1) {
  return Click({box.x + box.w / 2, dy < 0 ? box.y + box.h / 2 : box.y + dy});
}

// Every occurrence of the folder, as one system or the other wrote it, made "GAME".
std::string WithoutFolder(std::string text, const std::string& folder) {
  for (const std::string& form : {"Z:" + folder, folder}) {
    for (std::size_t at; (at = text.find(form)) != std::string::npos;) text.replace(at, form.size(), "GAME");
  }
  return text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class SameStates : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const auto missing = windows_e2e::Missing()) GTEST_SKIP() << *missing;
  }
  // A Linux tool, and the same tool of the Windows build under Wine with its libraries; each
  // with a user data folder of its own.
  fixture::CommandResult Linux(const std::string& tool, const std::vector<std::string>& arguments,
                               const std::string& input = "") const {
    fixture::ProgramRun run;
    run.arguments = {kLinuxBin + "/" + tool};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.environment["XDG_DATA_HOME"] = linux_data_.Path();
    run.input = input;
    return fixture::RunProgram(run);
  }
  fixture::CommandResult Windows(const std::string& tool, const std::vector<std::string>& arguments,
                                 const std::string& input = "") const {
    fixture::ProgramRun run;
    run.arguments = {KORVELNA_WINE_RUN,
                     "--wineprefix",
                     prefix_.Path(),
                     "--dlls",
                     windows_e2e::WindowsLibraries(),
                     windows_e2e::WindowsProgram(tool)};
    run.arguments.insert(run.arguments.end(), arguments.begin(), arguments.end());
    run.environment = {{"KORVELNA_WINEPREFIX", std::nullopt},
                       {"APPDATA", "Z:" + windows_data_.Path()},
                       {"LC_ALL", "C.UTF-8"},
                       {"DISPLAY", std::nullopt}};
    run.input = input;
    return fixture::RunProgram(run);
  }

  fixture::TempDir dir_, linux_data_, windows_data_;
  // No program here shows a window; the prefix is the tests' own all the same.
  fixture::XServer x_;
  windows_e2e::WinePrefix prefix_{dir_.Path() + "/prefix", x_};
};

TEST_F(SameStates, TheReplayRunnerPlaysTheSameScriptIntoTheSameStates) {
  const fixture::DemoFolder folder;
  const fixture::DemoGame demo(folder.Path());
  ASSERT_TRUE(demo.new_game && demo.first_object);
  std::string script = "wait 500\nstate\nkey esc\nwait 1500\nstate\n" + ClickIn(mkdemo::kLoadButton) +
                       "\nwait 1500\nstate\n" + ClickIn(mkdemo::kLoadButton) + "\nwait 1500\n" + Click(*demo.new_game) +
                       "\nwait 1500\nstate\n";
  // Every object of the first level but the last, each found as a player finds it.
  for (std::size_t i = 0; i + 1 < demo.objects.size(); ++i) {
    const auto point = fixture::PointOf(demo.scene_mask, demo.objects[i].MaskColor);
    if (point) script += Click(*point) + "\nwait 700\n";
  }
  script += "state\npixel 100 100\npixel 700 650\nkey esc\nwait 1500\n" + ClickIn(mkdemo::kSaveButton) +
            "\nwait 1500\n" + ClickIn(mkdemo::kListBox, 3 * 20 + 10) + "\n" + ClickIn(mkdemo::kConfirmButton) +
            "\nwait 500\nstate\nkey esc\nwait 1500\nstate\nquit\n";

  const fixture::CommandResult linux_run = Linux("korvelna-replay", {"--game", folder.Path(), "-"}, script);
  const fixture::CommandResult windows_run = Windows("korvelna-replay", {"--game", folder.Path(), "-"}, script);
  ASSERT_EQ(linux_run.exit_code, 0) << linux_run.err;
  ASSERT_EQ(windows_run.exit_code, 0) << windows_run.err;
  const std::vector<std::string> on_linux = Lines(WithoutFolder(linux_run.out, folder.Path()));
  const std::vector<std::string> on_windows = Lines(WithoutFolder(windows_run.out, folder.Path()));
  ASSERT_EQ(on_windows.size(), on_linux.size()) << windows_run.out;
  ASSERT_GE(on_linux.size(), 7u) << linux_run.out;
  for (std::size_t i = 0; i < on_linux.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    if (!on_linux[i].empty() && on_linux[i][0] == '{') {
      // The date a save shows in its row is each system's own way of writing it.
      nlohmann::json linux_state = nlohmann::json::parse(on_linux[i]);
      nlohmann::json windows_state = nlohmann::json::parse(on_windows[i]);
      for (nlohmann::json* state : {&linux_state, &windows_state})
        if (state->contains("menu") && (*state)["menu"].is_object()) (*state)["menu"].erase("rows");
      EXPECT_EQ(windows_state, linux_state);
    } else {
      EXPECT_EQ(on_windows[i], on_linux[i]);
    }
  }
  EXPECT_NE(linux_run.out.find("\"level\":1"), std::string::npos) << "the script reached the first level";
}

TEST_F(SameStates, DzcheckAndDzpackGiveTheSameFindingsAndEntries) {
  fixture::DemoFolder folder;
  folder.Remove("sound/d3.wav");
  folder.RemoveEntry("data1", "lvl1\\0\\4.bmp");
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{folder.Path()}, {"--json", folder.Path()}, {"--level", "1", folder.Path()}}) {
    const fixture::CommandResult on_linux = Linux("dzcheck", arguments);
    const fixture::CommandResult on_windows = Windows("dzcheck", arguments);
    EXPECT_NE(on_linux.out, "");
    EXPECT_EQ(on_windows.exit_code, on_linux.exit_code) << on_windows.err;
    EXPECT_EQ(WithoutFolder(on_windows.out, folder.Path()), WithoutFolder(on_linux.out, folder.Path()));
  }
  const fixture::CommandResult listed_on_linux = Linux("dzpack", {"list", folder.Path() + "/menu.dbi"});
  const fixture::CommandResult listed_on_windows = Windows("dzpack", {"list", folder.Path() + "/menu.dbi"});
  EXPECT_EQ(listed_on_linux.exit_code, 0);
  EXPECT_EQ(listed_on_windows.out, listed_on_linux.out) << listed_on_windows.err;
}

}  // namespace
