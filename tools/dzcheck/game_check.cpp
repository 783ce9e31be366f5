/*
 * Checks a whole game folder and returns either the reason it is no game or the findings about it.
 * Both archives are opened first, and what each one still holds decides which of the later checks
 * run. All checks share one CheckContext, through which they report findings and count repeated
 * faults; those counts are added at the end, just before the findings are moved into the result.
 */
#include "game_check.h"

#include <sys/stat.h>

#include <string_view>

#include "check_context.h"
#include "game/level_description.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace dzcheck {

namespace {

using platform::Formatted;
using platform::Tr;

// A path that stat cannot read, such as a missing one, counts as no directory.
bool IsDirectory(const std::string& cp1251_path) {
  struct stat st;
  return ::stat(platform::ResolvePath(cp1251_path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ArchivePath(const std::string& folder, const char* archive_name) {
  return state::WithSeparator(folder) + archive_name;
}

// The index file of an archive, as a finding names it.
std::string IndexFileName(std::string_view archive_name) { return archive::ArchiveFileName(archive_name, ".dzi"); }

// The two flags are independent: an archive can fail to open and still hold entries, or open
// without error and hold none.
struct OpenedArchive {
  bool cleanly = false;        // Open raised nothing
  bool holds_entries = false;  // what its index held before any failure
};

// Opens an archive as the game does: what its index held before a failure stays usable.
OpenedArchive OpenArchive(CheckContext& context, GameArchive& game_archive) {
  const char* archive_name = game_archive.name;
  archive::TDZFile& archive = game_archive.file;
  OpenedArchive opened;
  try {
    archive.Open(ArchivePath(context.folder, archive_name));
    opened.cleanly = true;
  } catch (const archive::EInOutError& e) {
    // The error names the file that failed, the index or the data file.
    const std::string& path = e.FileName();
    // Keeps what follows the last slash. Without a slash find_last_of gives npos, and npos + 1
    // wraps to 0, so the whole name is kept.
    const std::string failed = path.empty() ? IndexFileName(archive_name) : path.substr(path.find_last_of('/') + 1);
    opened.holds_entries = game::ArchiveHoldsEntries(archive);
    context.findings.Add(Severity::Error, std::nullopt, failed, e.what());
    // Returning here skips the check for an empty archive, so a failed open adds exactly one
    // finding. CheckGame relies on that when it extends the finding by index.
    return opened;
  }
  opened.holds_entries = game::ArchiveHoldsEntries(archive);
  if (!opened.holds_entries)
    context.findings.Add(Severity::Error, std::nullopt, IndexFileName(archive_name),
                         Tr("the archive holds no entries"));
  return opened;
}

}  // namespace

CheckResult CheckGame(const std::string& folder, const CheckOptions& options) {
  CheckResult result;
  if (!IsDirectory(folder)) {
    result.not_a_game = Tr("not a folder");
    return result;
  }
  const std::string menu_index = IndexFileName(ArchivePath(folder, state::kMenuArchiveName));
  const std::string level_index = IndexFileName(ArchivePath(folder, state::kLevelArchiveName));
  // Only a folder lacking both index files is turned away; with one of them present the check goes
  // on.
  if (!platform::FileExists(menu_index) && !platform::FileExists(level_index)) {
    result.not_a_game = Formatted(Tr("not a game folder: it holds neither %s nor %s"),
                                  IndexFileName(state::kMenuArchiveName), IndexFileName(state::kLevelArchiveName));
    return result;
  }

  CheckContext context;
  context.folder = folder;
  Findings& findings = context.findings;
  // The index the next finding will get. If OpenArchive reports a fault it lands here, and its
  // consequence for the player is appended to it below.
  std::size_t at = findings.All().size();
  const OpenedArchive menu = OpenArchive(context, context.menu);
  if (!menu.cleanly || !menu.holds_entries)
    findings.AppendToMessage(
        at, std::string(": ") + (menu.holds_entries ? Tr("the menu shows none of its pictures")
                                                    : Tr("the menu and the scroll show none of their pictures")));
  at = findings.All().size();
  const OpenedArchive levels = OpenArchive(context, context.levels);
  // A level archive that failed but still holds entries keeps its finding without this addition,
  // and its levels are checked below.
  if (!levels.holds_entries) findings.AppendToMessage(at, std::string(": ") + Tr("no level can be played"));

  const int first = options.first_level, last = options.last_level;
  if (options.menu) {
    // The menu loads none of its pictures from an archive that failed to open.
    if (menu.cleanly && menu.holds_entries) CheckMenuPictures(context);
    CheckMenuFiles(context);
  }
  // Unlike the menu's pictures, the scroll is checked even after a failed open, as long as entries
  // remain. It comes before the levels because it sets list_bottom, which otherwise keeps its
  // initial value.
  if (menu.holds_entries) CheckScroll(context);
  CheckLevelMusic(context, first, last);
  // Both ends are included, so first 3 and last 5 check levels 3, 4 and 5.
  if (levels.holds_entries)
    for (int level = first; level <= last; ++level) CheckLevel(context, level);
  // Must come after the last check, so that no repeat is missed, and before the move, which takes
  // the findings out of the context.
  context.repeated.CountInto(findings);
  result.findings = std::move(findings);
  return result;
}

}  // namespace dzcheck
