// dzpack: makes, inspects and takes apart the game's resource archives.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "dzpack_commands.h"
#include "korvelna_build.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace {

// TRANSLATORS: the commands, the options and the words in capitals stay as they are.
constexpr const char* kUsage = platform::TrLater(R"(Usage: dzpack COMMAND ARGUMENTS

Makes, inspects and takes apart Korvelna resource archives. An archive is a pair of
files: an index NAME.dzi and a data file NAME.dzd. Commands name the archive as the
game does, NAME.dbi; its extension is replaced by .dzi and .dzd.

  dzpack create ARCHIVE.dbi DIR    Pack every regular file under DIR. An entry's name is
                                   the file's path below DIR with "\" between folders, in
                                   Windows-1251, at most 80 bytes. Entries are sorted by
                                   name, so one folder always gives the same archive.
  dzpack list ARCHIVE.dbi          One line per index record, in index order: the name as
                                   the game sees it (upper-cased), offset and size,
                                   separated by tabs.
  dzpack extract ARCHIVE.dbi NAME  Write the entry NAME to standard output. NAME uses "\"
                                   between folders; letter case does not matter.
  dzpack unpack ARCHIVE.dbi DIR    Write every entry as a file under DIR, "\" becoming a
                                   folder. Names that would land outside DIR (absolute,
                                   with a drive letter or a ".." component) are refused;
                                   the other entries are still written.
  dzpack --help                    Show this text.
  dzpack --version                 Show the version.

Every failure is reported on standard error and makes the exit status 1.
)");

// Used for mistakes in the command line itself, which get the pointer to --help; failures while a
// command runs are printed by the handler at the end of main without it.
int UsageError(const std::string& message) {
  std::cerr << "dzpack: " << message << "\n" << platform::Tr("Try 'dzpack --help'.") << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the first Tr call, or the messages would be looked up before the language
  // is chosen.
  platform::SpeakTheUsersLanguage("dzpack", korvelna_build::kLocaleFromTools, korvelna_build::kTextDomain);
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Guards args[0] below.
  if (args.empty()) return UsageError(platform::Tr("no command given"));
  const std::string& command = args[0];
  // Help and version are answered before the command table is consulted, so further arguments
  // after them are ignored.
  if (command == "--help" || command == "-h" || command == "help") {
    // kUsage was only marked for translation with TrLater; the lookup happens here, once the
    // language is set.
    std::cout << platform::Tr(kUsage);
    return 0;
  }
  if (command == "--version") {
    std::cout << "dzpack " << korvelna_build::kVersion << '\n';
    return 0;
  }

  // Each command with the number of arguments it needs after its name. A new command needs a row
  // here and a branch in the try block below; with the row alone it would fall through to Unpack.
  const struct {
    const char* name;
    std::size_t operands;
  } commands[] = {{"create", 2}, {"list", 1}, {"extract", 2}, {"unpack", 2}};
  bool known = false;
  for (const auto& c : commands) {
    if (command != c.name) continue;
    known = true;
    // args still includes the command, hence the minus one: "list a.dbi" gives 2 - 1 = 1, which
    // matches. This test is what makes args[1] and args[2] valid to index further down.
    if (args.size() - 1 != c.operands) {
      return UsageError(platform::Formatted(
          platform::TrN("'%s' takes %d argument", "'%s' takes %d arguments", c.operands), command, c.operands));
    }
  }
  // Only names from the table get past this point, so the dispatch needs no branch for an unknown
  // command.
  if (!known) return UsageError(platform::Formatted(platform::Tr("unknown command '%s'"), command));

  try {
    if (command == "create") return dzpack::Create(args[1], args[2]);
    if (command == "list") return dzpack::List(args[1]);
    if (command == "extract") return dzpack::ExtractToStandardOutput(args[1], args[2]);
    // Reached for "unpack" alone, as the other three names have returned above.
    return dzpack::Unpack(args[1], args[2]);
  } catch (const std::exception& e) {
    // Catches Failure as well as library exceptions such as filesystem_error, so they all end in
    // one line on standard error and status 1.
    std::cerr << "dzpack: " << e.what() << '\n';
    return 1;
  }
}
