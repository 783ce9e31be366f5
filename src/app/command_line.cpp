#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "korvelna_build.h"

namespace app {
namespace {

constexpr char kDescription[] =
    "Plays a hidden-object game: the one in GAME_DIR, else the one beside the executable, else the\n"
    "demo game installed with Korvelna.";

constexpr char kFooter[] =
    "A game folder holds the archives menu.dzi/menu.dzd and data1.dzi/data1.dzd, the cursor han.cur,\n"
    "the folder sound and the films; point GAME_DIR at the original game's folder to play it.\n"
    "Saves are kept per game under $XDG_DATA_HOME/korvelna, on Windows under %APPDATA%\\Korvelna\n"
    "(see korvelna(6)).";

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App cli(kDescription, "korvelna");
  cli.footer(kFooter);
  // The same options on every system: on Windows a folder may be named "/games/korvelna" too,
  // which Windows' own "/option" style would take for an option.
  cli.allow_windows_style_options(false);
  CommandLine line;
  std::string folder;
  bool window = false, full_screen = false, version = false;
  cli.add_flag("--window", window, "start in a window")
      ->excludes(cli.add_flag("--fullscreen", full_screen, "start in full screen"));
  cli.add_flag("--version", version, "show the version and exit");
  cli.add_option("GAME_DIR", folder, "the folder of the game to play");
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    line.action = CommandLine::Action::ShowHelp;
    line.text = cli.help();
    return line;
  } catch (const CLI::ParseError& e) {
    line.action = CommandLine::Action::Refuse;
    line.text = "korvelna: " + std::string(e.what()) + "\n" + cli.help();
    return line;
  }
  if (version) {
    line.action = CommandLine::Action::ShowVersion;
    line.text = std::string("korvelna ") + korvelna_build::kVersion + "\n";
    return line;
  }
  if (window) line.window_mode = platform::WindowMode::Window;
  if (full_screen) line.window_mode = platform::WindowMode::FullScreen;
  if (cli.count("GAME_DIR") > 0) line.game_dir = folder;
  return line;
}

}  // namespace app
