#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "korvelna_build.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace app {
namespace {

using platform::Formatted;
using platform::Tr;

constexpr const char* kDescription = platform::TrLater(
    "Plays a hidden-object game: the one in GAME_DIR, else the one beside the executable, else the\n"
    "demo game installed with Korvelna.");

constexpr const char* kFooter = platform::TrLater(
    "A game folder holds the archives menu.dzi/menu.dzd and data1.dzi/data1.dzd, the cursor han.cur,\n"
    "the folder sound and the films; point GAME_DIR at the original game's folder to play it.\n"
    "Saves are kept per game under $XDG_DATA_HOME/korvelna (see korvelna(6)).");

// CLI11's own words in the usage, in the user's language.
void TranslateLabels(CLI::App& cli) {
  const auto formatter = cli.get_formatter();
  // TRANSLATORS: the heading of the usage's first line, "Usage: korvelna [OPTIONS] [GAME_DIR]".
  formatter->label("Usage", Tr("Usage"));
  // TRANSLATORS: in the usage's first line, "Usage: korvelna [OPTIONS] [GAME_DIR]".
  formatter->label("OPTIONS", Tr("OPTIONS"));
  // TRANSLATORS: the heading of the usage's list of arguments that are not options.
  formatter->label("Positionals", Tr("Arguments"));
  // TRANSLATORS: the heading of the usage's list of options.
  cli.option_defaults()->group(Tr("Options"));
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CLI::App cli(Tr(kDescription), "korvelna");
  cli.footer(Tr(kFooter));
  TranslateLabels(cli);
  cli.set_help_flag("-h,--help", Tr("show this help and exit"));
  // What it does not know is told in the user's language below, not in CLI11's.
  cli.allow_extras();
  CommandLine line;
  std::string folder;
  bool window = false, full_screen = false, version = false;
  cli.add_flag("--window", window, Tr("start in a window"));
  cli.add_flag("--fullscreen", full_screen, Tr("start in full screen"));
  cli.add_flag("--version", version, Tr("show the version and exit"));
  cli.add_option("GAME_DIR", folder, Tr("the folder of the game to play"))->type_name("");
  std::string refusal;
  try {
    cli.parse(argc, argv);
    const std::vector<std::string> extras = cli.remaining();
    if (!extras.empty())
      // One or several, whatever their number: the message does not count them.
      refusal = Formatted(extras.size() == 1 ? Tr("The following argument was not expected: %s")
                                             : Tr("The following arguments were not expected: %s"),
                          Joined(extras));
    else if (window && full_screen)
      refusal = Tr("--window excludes --fullscreen");
  } catch (const CLI::CallForHelp&) {
    line.action = CommandLine::Action::ShowHelp;
    line.text = cli.help();
    return line;
  } catch (const CLI::ParseError& e) {
    refusal = Formatted(Tr("The command line is not understood: %s"), e.what());
  }
  if (!refusal.empty()) {
    line.action = CommandLine::Action::Refuse;
    line.text = "korvelna: " + refusal + "\n" + cli.help();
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
