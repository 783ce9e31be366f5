/*
 * Decides which folder the game is played from and, when none will do, builds the text that tells
 * the player why. A folder that was named is the sole candidate; otherwise the executable's folder
 * is tried first and the installed demo second. Paths stay native while they are resolved and are
 * turned into Windows-1251 just before the archives are looked for, so a folder whose name has no
 * such form is turned away first.
 */
#include "app/game_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "archive/archive_reader.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"
#include "state/game_files.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using platform::Formatted;
using platform::Tr;

// TRANSLATORS: after each message of a folder with no game; lines short enough for the error box.
constexpr const char* kWhatAGameHolds = platform::TrLater(
    "A game folder holds the archives menu.dzi and menu.dzd, data1.dzi and data1.dzd,\n"
    "with the cursor han.cur, the folder sound and the films beside them.");

// Both files of the pair must exist, but neither is opened, so a damaged pair still counts as
// held.
bool HoldsPair(const std::string& cp1251_folder, const char* archive_name) {
  const std::string base = state::WithSeparator(cp1251_folder);
  return platform::FileExists(base + archive::ArchiveFileName(archive_name, ".dzi")) &&
         platform::FileExists(base + archive::ArchiveFileName(archive_name, ".dzd"));
}

// The path is tidied as text, without following symbolic links: under /home/u, "games/../demo/"
// becomes "/home/u/demo". The size test keeps the root "/" from being stripped to nothing.
std::string Absolute(const std::string& native) {
  std::error_code ignored;
  fs::path path = fs::absolute(native, ignored).lexically_normal();
  std::string text = path.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// What is wrong, then what a game folder holds.
GameFolderChoice Refused(const std::string& problem) {
  return GameFolderChoice{std::nullopt, problem + "\n" + Tr(kWhatAGameHolds)};
}

// Converts the name only; whether the folder holds a game is left to the callers.
GameFolderChoice Chosen(const std::string& native) {
  const std::optional<std::string> cp1251 = platform::Utf8ToCp1251(native);
  if (!cp1251)
    return GameFolderChoice{std::nullopt,
                            Formatted(Tr("The game folder \"%s\" has a name the game cannot use: its files are named "
                                         "in Windows-1251 (Latin and Cyrillic letters).\nMove or rename the folder."),
                                      native)};
  return GameFolderChoice{*cp1251, {}};
}

GameFolderChoice ChooseNamed(const std::string& named) {
  const std::string native = Absolute(named);
  struct stat st;
  if (::stat(native.c_str(), &st) != 0)
    // TRANSLATORS: the second %s is the system's description of the error.
    return Refused(Formatted(Tr("Cannot open the game folder \"%s\": %s."), native, std::strerror(errno)));
  if (!S_ISDIR(st.st_mode)) return Refused(Formatted(Tr("\"%s\" is not a folder."), native));
  GameFolderChoice choice = Chosen(native);
  // A name Chosen has refused goes back with Chosen's own message, which must not be replaced by
  // this one.
  if (choice.folder && !HoldsGame(*choice.folder))
    return Refused(Formatted(Tr("There is no game in the folder \"%s\"."), native));
  return choice;
}

}  // namespace

bool HoldsGame(const std::string& cp1251_folder) {
  return HoldsPair(cp1251_folder, state::kMenuArchiveName) || HoldsPair(cp1251_folder, state::kLevelArchiveName);
}

GameFolderChoice ChooseGameFolder(const std::optional<std::string>& named, const std::string& executable_folder,
                                  const std::string& installed_demo) {
  if (named) return ChooseNamed(*named);
  // A candidate with an unusable name is passed over like one without a game; its own problem is
  // dropped for the common message below.
  for (const std::string& candidate : {executable_folder, Absolute(installed_demo)}) {
    GameFolderChoice choice = Chosen(candidate);
    if (choice.folder && HoldsGame(*choice.folder)) return choice;
  }
  return Refused(Formatted(Tr("There is no game beside the program (\"%s\")\nand no demo game in \"%s\".\n"
                              "Name the folder of a game: korvelna GAME_DIR."),
                           executable_folder, Absolute(installed_demo)));
}

}  // namespace app
