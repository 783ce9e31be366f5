// mkdemo: writes Korvelna's demo content set, a complete game folder that the engine plays
// from its opening film to its closing film.
#include <chrono>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>

#include "generate.h"
#include "korvelna_build.h"
#include "menu_art/app_icon.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace {

// TRANSLATORS: the options, the parts' names and the words in capitals stay as they are.
const char* const kHelp = platform::TrLater(
    "Usage: mkdemo [--force] [--only PART[,PART...]] [--levels N[,N...]] [--sheets DIR] [--threads N] DIR\n"
    "       mkdemo --icons DIR\n"
    "\n"
    "Writes Korvelna's demo content set into DIR: the cursor han.cur, the archives\n"
    "menu.dzi/.dzd (menu, slot panels, scroll) and data1.dzi/.dzd (fifteen levels with\n"
    "their scenes, masks, object frames and descriptions), the music, level-complete\n"
    "jingles and object sounds under sound/, and the films Start_1.avi and final_1.avi.\n"
    "The same mkdemo always writes the same bytes.\n"
    "\n"
    "  --force        write even though DIR holds files mkdemo did not write (they are\n"
    "                 left alone; mkdemo only ever replaces its own files)\n"
    "  --only PARTS   make only these parts: cursor, menu, levels, sound, films\n"
    "  --levels LIST  put only these levels (1 to 15) into data1, to look at or compare\n"
    "                 a few quickly; the game needs all fifteen\n"
    "  --sheets DIR   also write PNG contact sheets of the pictures into that folder\n"
    "  --threads N    threads to use (default: the machine's cores, at most 4)\n"
    "  --icons DIR    draw the game's icon instead, as DIR/SxS/apps/korvelna.png, S 16 to 256\n"
    "  --version      show the version\n"
    "  --help         show this text\n"
    "\n"
    "Without --force, mkdemo refuses a folder that holds files it did not write.\n");

// Callers pass a problem already translated and return the result straight from main, so a bad
// command line exits with 2, while work that fails exits with 1.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "mkdemo: %s\n\n%s", problem.c_str(), platform::Tr(kHelp));
  return 2;
}

// A number of one or two digits, as levels and threads are given; 0 for anything else.
int SmallNumber(const std::string& text) {
  // Two digits at most keep std::stoi from throwing or overflowing. "07" gives 7, while "100",
  // "-3" and "" give 0. A typed "0" gives 0 as well, so callers refuse everything below 1 with a
  // single test.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(text);
}

// Failure is reported without the usage text, since by now the command line was sound.
int WriteDemo(const mkdemo::Options& options) {
  auto start = std::chrono::steady_clock::now();
  try {
    mkdemo::Generate(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkdemo: %s\n", e.what());
    return 1;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  char shown_seconds[32];
  // The seconds become text first because the translated message takes both of its values as %s.
  std::snprintf(shown_seconds, sizeof shown_seconds, "%.1f", seconds);
  // TRANSLATORS: the folder, then the seconds it took, such as 2.5.
  std::printf("mkdemo: %s\n",
              platform::Formatted(platform::Tr("wrote %s in %s s"), options.folder.string(), shown_seconds).c_str());
  return 0;
}

}  // namespace

// Arguments are handled from left to right and the first fault ends the run. --help, --version and
// --icons return as soon as they are reached, so whatever follows them is never looked at.
int main(int argc, char** argv) {
  // Comes before the loop because the help and the usage errors there go through Tr.
  platform::SpeakTheUsersLanguage("mkdemo", korvelna_build::kLocaleFromTools, korvelna_build::kTextDomain);
  mkdemo::Options options;
  bool have_folder = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Holds i by reference, so taking a value also moves the loop past it. The next argument is
    // taken whatever it looks like: "--sheets --force" names a folder "--force". A missing value
    // throws to the handler at the end of the loop body.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(platform::Formatted(platform::Tr("%s needs a value"), name));
      return argv[++i];
    };
    try {
      if (arg == "--help" || arg == "-h") {
        std::fputs(platform::Tr(kHelp), stdout);
        return 0;
      } else if (arg == "--version") {
        std::printf("mkdemo %s\n", korvelna_build::kVersion);
        return 0;
      } else if (arg == "--icons") {
        const std::string dir = value("--icons");
        // This inner try turns a failed write into exit code 1 without the usage text. The value
        // is read before it, so a missing folder still counts as a usage error.
        try {
          mkdemo::WriteIconTheme(dir);
        } catch (const std::exception& e) {
          std::fprintf(stderr, "mkdemo: %s\n", e.what());
          return 1;
        }
        return 0;
      } else if (arg == "--force") {
        options.force = true;
      } else if (arg == "--only") {
        // Clearing first makes a repeated --only replace the earlier list instead of adding to it.
        options.parts.clear();
        std::stringstream list(value("--only"));
        for (std::string part; std::getline(list, part, ',');) {
          if (!mkdemo::kAllParts.count(part))
            return Usage(platform::Formatted(platform::Tr("unknown part '%s'"), part));
          options.parts.insert(part);
        }
      } else if (arg == "--levels") {
        options.levels.clear();
        std::stringstream list(value("--levels"));
        // A trailing comma does no harm, as getline finds nothing after it: "1,2," gives 1 and 2.
        // An empty item in the middle, as in "1,,2", becomes 0 and is refused.
        for (std::string item; std::getline(list, item, ',');) {
          const int n = SmallNumber(item);
          if (n < 1 || n > 15)
            return Usage(platform::Formatted(platform::Tr("no level '%s'; levels are 1 to 15"), item));
          options.levels.insert(n);
        }
      } else if (arg == "--sheets") {
        options.sheets = value("--sheets");
      } else if (arg == "--threads") {
        const int n = SmallNumber(value("--threads"));
        if (n < 1 || n > 64) return Usage(platform::Tr("--threads wants a number from 1 to 64"));
        options.threads = unsigned(n);
      } else if (!arg.empty() && arg[0] == '-') {
        // This test has to follow the known options. A folder whose name begins with a dash can be
        // given as "./-name".
        return Usage(platform::Formatted(platform::Tr("unknown option '%s'"), arg));
      } else if (have_folder) {
        return Usage(platform::Tr("only one folder, please"));
      } else {
        options.folder = arg;
        have_folder = true;
      }
    } catch (const std::exception& e) {
      return Usage(e.what());
    }
  }
  // Checked only after the loop, so the folder may stand before, between or after the options.
  if (!have_folder) return Usage(platform::Tr("no folder given"));
  return WriteDemo(options);
}
