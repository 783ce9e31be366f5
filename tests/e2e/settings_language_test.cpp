// The real game on a desktop of its own with a damaged settings file, under a Russian locale
// and under C: the report, written to standard error as its box shows it, is in the user's
// language, with the file and the values as the file gives them.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "support/game_fixture.h"
#include "support/x_desktop.h"

namespace {

std::string Log(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DamagedSettingsOnTheDesktop, AreReportedInTheUsersLanguage) {
  if (!fixture::ProgramsPresent({"Xvfb", "xdpyinfo"})) GTEST_SKIP() << "the X test tools are missing";
  fixture::TempDir dir;
  dir.WriteFile("config/korvelna/settings.ini", "[sound]\nmusic_volume = loud\n");
  const std::string file = dir.Path() + "/config/korvelna/settings.ini";
  const struct {
    const char* locale;
    std::string report;
  } cases[] = {
      {"ru_RU.UTF-8", "korvelna: Файл настроек «" + file +
                          "» повреждён: у music_volume значение «loud», а не целое число от 0 до 100. То, чего из "
                          "него не прочесть, остаётся по умолчанию.\n"},
      {"C", "korvelna: The settings file \"" + file +
                "\" is damaged: music_volume is \"loud\", not a whole number from 0 to 100. What it cannot say "
                "keeps its default.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    fixture::XServer x;
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    const std::string log = dir.Path() + "/" + c.locale + ".log";
    fixture::BackgroundProgram korvelna({"./korvelna", "--window"}, KORVELNA_GAME_DIR,
                                        {{"DISPLAY", x.Display()},
                                         {"SDL_VIDEODRIVER", "x11"},
                                         {"SDL_AUDIODRIVER", "dummy"},
                                         {"XDG_DATA_HOME", dir.Path() + "/data"},
                                         {"XDG_CONFIG_HOME", dir.Path() + "/config"},
                                         {"LANGUAGE", ""},
                                         {"LC_ALL", ""},
                                         {"LC_MESSAGES", ""},
                                         {"LANG", c.locale}},
                                        log);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Log(log).find(c.report) == std::string::npos && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_NE(Log(log).find(c.report), std::string::npos) << Log(log);
  }
}

}  // namespace
