// The player's settings file: what it keeps, what it makes of a damaged file, and that it
// never blocks on or swallows what is not a small regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "app/settings.h"
#include "app/window_choice.h"
#include "platform/system/preferred_languages.h"
#include "platform/system/translations.h"
#include "support/game_fixture.h"

namespace {

// Reads the bytes as they are, so that the layout of the written file can be compared exactly.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Settings, WhatIsWrittenIsReadBackAndAMissingFileGivesTheDefaults) {
  fixture::TempDir dir;
  const std::string path = dir.Path() + "/config/korvelna/settings.ini";
  const app::SettingsRead none = app::ReadSettings(path);
  // A file that does not exist is the normal first start, not damage, so nothing is reported.
  EXPECT_TRUE(none.problem.empty());
  // Tests that the optional is empty: the player has not chosen yet. A kept choice of a window is
  // a different state, an optional that holds false.
  EXPECT_FALSE(none.settings.full_screen);
  EXPECT_EQ(none.settings.music_volume, 100);
  EXPECT_FALSE(none.settings.mute_when_inactive) << "the original game played on behind other windows";

  app::Settings s;
  // An explicit false, which must come back as a held false and not as an empty optional.
  s.full_screen = false;
  s.window_size = platform::Size{800, 600};
  s.music_volume = 30;
  s.sound_volume = 70;
  s.muted = true;
  s.mute_when_inactive = true;
  // Like the other values set here it is meant to differ from the default, so that a field the
  // writer or reader forgets shows up.
  s.pad_cursor_speed = 150;
  app::WriteSettings(path, s);  // its folders are made
  const app::SettingsRead read = app::ReadSettings(path);
  EXPECT_TRUE(read.problem.empty()) << read.problem;
  EXPECT_EQ(read.settings.full_screen, std::optional<bool>(false));
  ASSERT_TRUE(read.settings.window_size);
  EXPECT_EQ(read.settings.window_size->width, 800);
  EXPECT_EQ(read.settings.window_size->height, 600);
  EXPECT_EQ(read.settings.music_volume, 30);
  EXPECT_EQ(read.settings.sound_volume, 70);
  EXPECT_TRUE(read.settings.muted);
  EXPECT_TRUE(read.settings.mute_when_inactive);
  EXPECT_EQ(read.settings.pad_cursor_speed, 150);
  // Pins the text itself: the writer puts the allowed range in a comment line above the value, for
  // a player who edits the file by hand.
  EXPECT_NE(ReadText(path).find("[sound]\n; 0 to 100\nmusic_volume = 30\n"), std::string::npos) << ReadText(path);
  // The writer's temporary file would stand beside the settings under the same name plus ".new".
  EXPECT_FALSE(access((path + ".new").c_str(), F_OK) == 0) << "no temporary file is left behind";
}

TEST(Settings, ADamagedFileIsReportedNamingItAndWhatItCannotSayKeepsItsDefault) {
  // One damaged or odd file and what must come of it. A bad value or line costs only itself, so
  // music_volume = 40 survives a bad muted line; NUL bytes cost the whole file, so the same 40
  // falls back to 100.
  struct Case {
    const char* name;
    // A std::string, since the Binary case holds a NUL and must give its length: 26 characters of
    // settings and 3 bytes more make 29.
    std::string text;
    const char* problem;  // part of the report; empty: none
    int music_volume;
  } cases[] = {
      {"Fine", "[sound]\nmusic_volume = 40\n", "", 40},
      {"CommentsAfterValues", "; the player's\n[sound]\nmusic_volume = 40   ; 0 to 100\n", "", 40},
      {"UnknownNamesAreLeftAlone", "[future]\nshader = crt\n[sound]\nMusic_Volume=40\n", "", 40},
      {"NotAWholeNumber", "[sound]\nmusic_volume = loud\nsound_volume = 20\n",
       "music_volume is \"loud\", not a whole number from 0 to 100", 100},
      {"OutOfRange", "[sound]\nmusic_volume = 400\n", "music_volume is \"400\", not a whole number from 0 to 100", 100},
      {"NotYesOrNo", "[sound]\nmuted = perhaps\nmusic_volume = 40\n", "muted is \"perhaps\", not yes or no", 40},
      {"ALineThatIsNoSetting", "[sound]\nmusic_volume = 40\nthis is no setting\n", "line 3 is not a setting", 40},
      {"Truncated", "[sou", "line 1 is not a setting", 100},
      {"Binary", std::string("[sound]\nmusic_volume = 40\n\0\x01\x02", 29), "it holds NUL bytes", 100},
  };
  // A folder for each case, so no case can read the file of the one before.
  for (const Case& c : cases) {
    fixture::TempDir dir;
    dir.WriteFile("settings.ini", c.text);
    const app::SettingsRead read = app::ReadSettings(dir.Path() + "/settings.ini");
    // An empty text means that no problem is expected, and then the report must be exactly empty;
    // otherwise the opening with the file's path and the detail are looked for separately.
    if (*c.problem) {
      EXPECT_NE(read.problem.find("The settings file \"" + dir.Path() + "/settings.ini\" is damaged"),
                std::string::npos)
          << c.name << ": " << read.problem;
      EXPECT_NE(read.problem.find(c.problem), std::string::npos) << c.name << ": " << read.problem;
    } else {
      EXPECT_EQ(read.problem, "") << c.name;
    }
    EXPECT_EQ(read.settings.music_volume, c.music_volume) << c.name;
  }
}

// The report in the language of the catalog the environment chooses, as the game chooses it
// at its start: Russian under a Russian locale, English under C.
TEST(Settings, ADamagedFileIsReportedInTheUsersLanguage) {
  fixture::TempDir dir;
  // Two bad values in one file: the report must list both, joined by a semicolon, in a single
  // text.
  dir.WriteFile("settings.ini", "[sound]\nmusic_volume = loud\nmuted = perhaps\n");
  const std::string file = dir.Path() + "/settings.ini";
  const std::map<std::string, std::string> reports = {
      {"ru_RU.UTF-8", "Файл настроек «" + file +
                          "» повреждён: у music_volume значение «loud», а не целое число от 0 до 100; у muted "
                          "значение «perhaps», а не yes или no. То, чего из него не прочесть, остаётся по умолчанию."},
      {"C", "The settings file \"" + file +
                "\" is damaged: music_volume is \"loud\", not a whole number from 0 to 100; muted is \"perhaps\", not "
                "yes or no. What it cannot say keeps its default."}};
  for (const auto& [locale_name, report] : reports) {
    const std::string& locale = locale_name;  // clang before 16 lets no lambda capture a binding
    // Answers for LANG alone and gives null for other names, so the locale of the machine that
    // runs the test has no say. The pointer stays valid because it points into the map's key.
    const auto languages = platform::LanguagesFromEnvironment(
        [&](const char* name) { return std::string(name) == "LANG" ? locale.c_str() : nullptr; });
    // The catalog holds for the whole process, not just for this read.
    platform::UseCatalog(platform::FindCatalog(KORVELNA_LOCALE_DIR, "korvelna", languages).catalog);
    EXPECT_EQ(app::ReadSettings(file).problem, report) << locale;
  }
  // Puts the process back without a catalog, as other tests compare English reports. The checks
  // above are EXPECT, not ASSERT, so a mismatch cannot skip this line.
  platform::UseCatalog(nullptr);
}

TEST(Settings, OnlyASmallRegularFileIsReadNeverAPipeADeviceOrAFolder) {
  fixture::TempDir dir;
  const std::string pipe = dir.Path() + "/pipe.ini", folder = dir.Path() + "/folder.ini";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // One byte over the limit, and nothing but semicolons, which start a comment: only the size can
  // be the reason to refuse it.
  dir.WriteFile("huge.ini", std::string(app::kMaxSettingsBytes + 1, ';'));
  // /dev/zero never comes to an end, so a reader that went on to the end of the file would not
  // return.
  for (const std::string& path : {pipe, folder, dir.Path() + "/huge.ini", std::string("/dev/zero")}) {
    const app::SettingsRead read = app::ReadSettings(path);  // a pipe with no writer must not block
    EXPECT_NE(read.problem.find(path), std::string::npos) << read.problem;
    EXPECT_NE(read.problem.find("The settings keep their defaults"), std::string::npos) << read.problem;
    EXPECT_EQ(read.settings.music_volume, 100);
  }
}

TEST(Settings, AFileThatCannotBeReplacedIsReportedAndKeptAsItWas) {
  fixture::TempDir dir;
  dir.WriteFile("korvelna/settings.ini", "[sound]\nmusic_volume = 40\n");
  const std::string folder = dir.Path() + "/korvelna";
  // No write permission at all: even the administrator's programs leave such a file alone.
  chmod((folder + "/settings.ini").c_str(), 0444);
  app::Settings louder;
  louder.music_volume = 90;
  // On POSIX, renaming over a file needs write permission on its folder, not on the file. The
  // folder here is left as it was made, so the writer has to respect the file's own mode and
  // throw.
  EXPECT_THROW(app::WriteSettings(folder + "/settings.ini", louder), std::exception);
  EXPECT_EQ(app::ReadSettings(folder + "/settings.ini").settings.music_volume, 40);
}

// The command line's choice holds for its run; the settings keep the player's last one.
TEST(Settings, TheCommandLineWinsOverTheKeptWindowModeAndTheKeptSizeStays) {
  using platform::WindowMode;
  // What the command line asked, what the settings keep and the mode that must come out.
  // ByDisplaySwitch as the asked mode means that nothing was asked; only then does the kept choice
  // count, and with neither it stays ByDisplaySwitch.
  struct Case {
    const char* name;
    WindowMode asked;
    std::optional<bool> kept_full_screen;
    WindowMode starts;
  } cases[] = {
      {"NothingAskedNothingKept", WindowMode::ByDisplaySwitch, std::nullopt, WindowMode::ByDisplaySwitch},
      {"KeptWindow", WindowMode::ByDisplaySwitch, false, WindowMode::Window},
      {"KeptFullScreen", WindowMode::ByDisplaySwitch, true, WindowMode::FullScreen},
      {"WindowAskedOverFullScreenKept", WindowMode::Window, true, WindowMode::Window},
      {"FullScreenAskedOverWindowKept", WindowMode::FullScreen, false, WindowMode::FullScreen},
  };
  for (const Case& c : cases) {
    app::Settings settings;
    settings.full_screen = c.kept_full_screen;
    // The same size in each case, since it must come through whichever side decides the mode, full
    // screen included.
    settings.window_size = platform::Size{800, 600};
    const platform::WindowOptions window = app::StartingWindow(c.asked, settings);
    EXPECT_EQ(window.mode, c.starts) << c.name;
    ASSERT_TRUE(window.window_size) << c.name;
    EXPECT_EQ(window.window_size->width, 800) << c.name;
  }
}

}  // namespace
