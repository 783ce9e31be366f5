// dzcheck: reads a game folder as the game does and tells a content author what a player
// would run into.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "game_check.h"
#include "korvelna_build.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace {

// TRANSLATORS: the options and the words in capitals stay as they are.
constexpr const char* kUsage = platform::TrLater(R"(Usage: dzcheck [--json] [--level N] GAME_DIR

Reads a game folder as the game reads it (its two archives, every level's description,
pictures and frames, the menu's pictures, music, sounds, films and cursor) and lists
what a player would run into, one line per finding:

  lvl3\config.txt:7: error: "Key": its colour ... is nowhere in lvl3\mask.bmp ...

Errors: the game cannot be played to its end, or shows an error. Warnings: playable,
but a player will notice. The last line sums them up.

  --json      Print the findings as one JSON document instead.
  --level N   Check level N alone (1 to 15), with the scroll, music and sound it uses.
  --help      Show this text.
  --version   Show the version.

Exit status: 0 when the game can be played to its end, 1 when it cannot, 2 when
GAME_DIR is not a game folder or the command line is wrong.
)");

// Returns the exit status, so that main can report and leave in one statement.
int UsageError(const std::string& message) {
  std::cerr << "dzcheck: " << message << "\n" << platform::Tr("Try 'dzcheck --help'.") << "\n";
  return 2;
}

std::optional<int> LevelNumber(const std::string& text) {
  // At most two digits get through, so std::stoi can neither throw nor overflow. "07" is taken as
  // 7, while "+3", "3a" and an empty text are refused before the range is looked at.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int level = std::stoi(text);
  if (level < state::kFirstLevel || level > state::kLastLevel) return std::nullopt;
  return level;
}

// Other programs read the JSON document's messages: they stay in English.
bool AsksForJson(int argc, char** argv) {
  // Looks through the whole command line ahead of the real parsing, since --json may stand after
  // an option whose error message is already being written.
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--json") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the loop: the help text and the usage errors in it are translated as they
  // are printed.
  if (!AsksForJson(argc, argv))
    platform::SpeakTheUsersLanguage("dzcheck", korvelna_build::kLocaleFromTools, korvelna_build::kTextDomain);
  bool json = false;
  dzcheck::CheckOptions options;
  std::optional<std::string> game_dir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Arguments are acted on from left to right, so --help and --version win over mistakes after
    // them, but not over a mistake before them.
    if (arg == "--help" || arg == "-h") {
      std::cout << platform::Tr(kUsage);
      return 0;
    }
    if (arg == "--version") {
      std::cout << "dzcheck " << korvelna_build::kVersion << "\n";
      return 0;
    }
    if (arg == "--json") {
      json = true;
    } else if (arg == "--level") {
      // Tested before the next argument is read, as --level may be the last word.
      if (i + 1 >= argc) return UsageError(platform::Tr("--level needs a level number"));
      // Moving i on consumes the number, so the loop does not take it for the folder; the error
      // below then quotes argv[i], the refused value.
      const std::optional<int> level = LevelNumber(argv[++i]);
      if (!level)
        return UsageError(platform::Formatted(platform::Tr("--level takes a level from 1 to 15, not '%s'"), argv[i]));
      // Replaces all the options at once, which also turns the menu checks off. When --level is
      // given twice, the last one holds.
      options = dzcheck::CheckOptions::Level(*level);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      // A lone "-" and an empty argument do not come here: they are taken as the folder's name.
      return UsageError(platform::Formatted(platform::Tr("unknown option '%s'"), arg));
    } else if (game_dir) {
      return UsageError(platform::Tr("one game folder at a time"));
    } else {
      game_dir = arg;
    }
  }
  if (!game_dir) return UsageError(platform::Tr("no game folder given"));

  // The game names its files in Windows-1251.
  const std::optional<std::string> folder = platform::Utf8ToCp1251(*game_dir);
  // The converted name is only for opening files; messages keep the name as it was typed, in
  // UTF-8.
  if (!folder) {
    std::cerr << "dzcheck: " << *game_dir << ": "
              << platform::Tr("the game cannot open a folder whose name is not in Windows-1251") << "\n";
    return 2;
  }
  const dzcheck::CheckResult result = dzcheck::CheckGame(*folder, options);
  // Has to come before any output of findings: nothing was checked, so an empty list would read
  // like a result.
  if (result.not_a_game) {
    std::cerr << "dzcheck: " << *game_dir << ": " << *result.not_a_game << "\n";
    return 2;
  }
  if (json) {
    std::cout << dzcheck::JsonDocument(*game_dir, result.findings);
  } else {
    for (const dzcheck::Finding& finding : result.findings.All()) std::cout << dzcheck::FindingLine(finding) << "\n";
    std::cout << *game_dir << ": " << dzcheck::Summary(result.findings) << "\n";
  }
  // The status follows playability, not the number of findings, so a folder can have findings
  // listed and still give 0.
  return result.findings.Playable() ? 0 : 1;
}
