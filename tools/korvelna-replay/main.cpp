// korvelna-replay: plays a scenario script against a game folder on the headless desktop.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/replay_session.h"
#include "korvelna_build.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace {

// The caller picks the stream: standard output when help was asked for, standard error after a
// mistake. The list of script commands comes from the driver, so it need not be repeated here.
void PrintUsage(std::FILE* to) {
  // TRANSLATORS: the options, the commands and the words in capitals stay as they are; %s is
  // the list of the script's commands.
  std::fputs(platform::Formatted(
                 platform::Tr("usage: korvelna-replay --game DIR [--screen WxH] [--out DIR] SCRIPT\n"
                              "       korvelna-replay --help | --version\n"
                              "Runs the game from DIR (standing for the executable's folder) on a desktop without a\n"
                              "screen, with a virtual clock, driven by SCRIPT ('-' reads standard input).\n\n"
                              "Script lines (blank lines and # comments are ignored):\n%s"
                              "  debug-show-game LEVEL\n"
                              "                   debugging aid: set the current level and show the game screen\n"
                              "                   as a new game would, at once (no show transition)\n\n"
                              "Exit status: 0, or 2 when the script or the command line is malformed.\n"),
                 platform::ReplayDriver::Usage())
                 .c_str(),
             to);
}

void Complain(const std::string& message) { std::fprintf(stderr, "korvelna-replay: %s\n", message.c_str()); }

// Accepts WIDTHxHEIGHT with a small or capital x and both numbers above zero. size is written only
// on success, so the caller's value survives a refusal.
bool ParseScreen(const std::string& text, platform::Size& size) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // The fourth conversion is there to catch trailing text: "1280x1024" converts three items and
  // passes, "1280x1024p" converts four and "1280x" only two, so both are refused.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
    return false;
  size = platform::Size{w, h};
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  platform::SpeakTheUsersLanguage("korvelna-replay", korvelna_build::kLocaleFromTools, korvelna_build::kTextDomain);
  std::string game, out = ".", script;
  // The screen size used when --screen is not given.
  platform::Size screen{1024, 768};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Fetches the value that follows an option and advances i past it, so the loop does not see it
    // again as an argument. Whatever comes next is taken, even if it starts with a dash. At the
    // end of the line it complains and returns nothing, and the caller exits with 2.
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        Complain(platform::Formatted(platform::Tr("%s needs a value"), name));
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    // Acts as soon as it is reached, so --help works without --game or a script, but a mistake
    // further left is reported first.
    if (arg == "--help" || arg == "-h") {
      PrintUsage(stdout);
      return 0;
    } else if (arg == "--version") {
      std::printf("korvelna-replay %s\n", korvelna_build::kVersion);
      return 0;
    } else if (arg == "--game") {
      auto v = value("--game");
      if (!v) return 2;
      // A repeated option overwrites the earlier value.
      game = *v;
    } else if (arg == "--out") {
      auto v = value("--out");
      if (!v) return 2;
      out = *v;
    } else if (arg == "--screen") {
      auto v = value("--screen");
      if (!v || !ParseScreen(*v, screen)) {
        Complain(platform::Tr("--screen wants WIDTHxHEIGHT, e.g. 1280x1024"));
        return 2;
      }
    } else if (script.empty() && (arg == "-" || arg[0] != '-')) {
      script = arg;
    } else {
      Complain(platform::Formatted(platform::Tr("unknown argument %s"), arg));
      PrintUsage(stderr);
      return 2;
    }
  }
  // Both are required but may come in either order, so this can be tested only after the loop.
  if (game.empty() || script.empty()) {
    PrintUsage(stderr);
    return 2;
  }
  // Declared before the session, so the stream behind in is destroyed after the session that reads
  // from it.
  std::ifstream file;
  std::istream* in = &std::cin;
  if (script != "-") {
    file.open(script);
    if (!file) {
      Complain(platform::Formatted(platform::Tr("cannot read script %s"), script));
      return 2;
    }
    in = &file;
  }
  while (game.size() > 1 && game.back() == '/') game.pop_back();
  // The session takes the folder's name in Windows-1251, so a name outside that code page stops
  // the run before a session exists.
  const auto game_cp1251 = platform::Utf8ToCp1251(game);
  if (!game_cp1251) {
    Complain(platform::Tr("the game folder's name must be representable in Windows-1251"));
    return 2;
  }

  app::ReplaySession session(*game_cp1251, screen, std::cout);
  // The output folder and the script have to be in place before Run.
  session.driver.SetOutputDirectory(out);
  session.driver.SetScript(*in);
  session.Run();
  // A malformed script is learned from the driver after Run has returned, and gives the same
  // status 2 as a bad command line.
  if (session.driver.Malformed()) {
    Complain(session.driver.MalformedMessage());
    return 2;
  }
  return 0;
}
