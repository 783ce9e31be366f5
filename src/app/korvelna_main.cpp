#include "app/korvelna_main.h"

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "app/game_folder.h"
#include "app/settings.h"
#include "app/start_up_problem.h"
#include "app/startup.h"
#include "app/window_choice.h"
#include "korvelna_build.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/files.h"
#include "platform/system/translations.h"

namespace app {
namespace {

std::unique_ptr<platform::Backend> Desktop(platform::WindowOptions window, const std::string& executable_folder) {
  window.icon_path = executable_folder + "/" + korvelna_build::kWindowIconFromGame;
  return platform::CreateSdlBackend(window);
}

// No display, or no window on it: one line, and no box, as there is nothing to show it on.
int NoWindow(const std::exception& e) {
  std::fprintf(stderr, "korvelna: %s\n", e.what());
  return 1;
}

// A start that cannot go on: on standard error, and in a box where there is a display, since
// a game started from the desktop's menu has no terminal to read.
int CannotStart(const std::string& problem, const std::string& executable_folder) {
  std::unique_ptr<platform::Backend> desktop;
  try {
    platform::WindowOptions window;
    window.mode = platform::WindowMode::Window;
    desktop = Desktop(window, executable_folder);
  } catch (const platform::Exception&) {
    std::fprintf(stderr, "korvelna: %s\n", problem.c_str());
    return 1;
  }
  ShowStartUpProblem(*desktop, problem);
  return 1;
}

}  // namespace

int KorvelnaMain(int argc, const char* const* argv) {
  platform::SpeakTheUsersLanguage("korvelna", korvelna_build::kLocaleFromGame, korvelna_build::kTextDomain);
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.action) {
    case CommandLine::Action::ShowHelp:
    case CommandLine::Action::ShowVersion:
      std::fputs(line.text.c_str(), stdout);
      return 0;
    case CommandLine::Action::Refuse:
      std::fputs(line.text.c_str(), stderr);
      return kUsageStatus;
    case CommandLine::Action::Play:
      break;
  }
  const std::string executable_folder = platform::ResolvePath(platform::ExecutableDirectory());
  const GameFolderChoice choice =
      ChooseGameFolder(line.game_dir, executable_folder, executable_folder + "/" + korvelna_build::kDemoGameFromGame);
  if (!choice.folder) return CannotStart(choice.problem, executable_folder);

  StartOptions options;
  options.game_folder = *choice.folder;
  options.settings_file = DefaultSettingsPath();
  options.settings = ReadSettings(*options.settings_file);
  std::unique_ptr<platform::Backend> desktop;
  try {
    desktop = Desktop(StartingWindow(line.window_mode, options.settings.settings), executable_folder);
  } catch (const platform::Exception& e) {
    return NoWindow(e);
  }
  return RunKorvelna(*desktop, options);
}

}  // namespace app
