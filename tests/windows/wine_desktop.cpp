// The Windows build driven from Linux: a test's Wine prefix, its programs, and the packages of
// make windows (wine_desktop.h).
#include "windows/wine_desktop.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "korvelna_build.h"

namespace windows_e2e {
namespace {

namespace fs = std::filesystem;

// These strings are built at program start, so the functions below must not be called from another
// file's static initialisers.
const std::string kWindowsBuild = KORVELNA_WINDOWS_BUILD;
const std::string kPackages = KORVELNA_WINDOWS_PACKAGES;
const std::string kWineRun = KORVELNA_WINE_RUN;

// The zip and the installer share this stem; the zip test also expects the unpacked folder to bear
// it.
std::string PackageName() { return std::string("korvelna-") + korvelna_build::kVersion + "-windows-x86_64"; }

}  // namespace

std::string Zip() { return kPackages + "/" + PackageName() + ".zip"; }
std::string Installer() { return kPackages + "/" + PackageName() + "-setup.exe"; }
std::string WindowsProgram(const std::string& name) { return kWindowsBuild + "/bin/" + name + ".exe"; }
// The libraries lie beside the build folder, not in it: for /b/win this is /b/win/../deps/bin,
// that is /b/deps/bin.
std::string WindowsLibraries() { return kWindowsBuild + "/../deps/bin"; }

// Gives the first thing found lacking, programs before files; the fixtures show the text as their
// reason to skip.
std::optional<std::string> Missing() {
  if (!fixture::ProgramsPresent({"Xvfb", "xdotool", "import", "wine", "wineserver"}))
    return "Xvfb, xdotool, import or Wine missing";
  for (const std::string& file : {Zip(), Installer(), WindowsProgram("korvelna-replay"), kWineRun})
    if (!fs::exists(file)) return file + " is missing: make windows makes it";
  return std::nullopt;
}

std::string ShotFolder() {
  const std::string folder = KORVELNA_WINDOWS_SHOTS;
  // A folder already there is no error; one that cannot be made throws.
  fs::create_directories(folder);
  return folder;
}

// Nothing is started here. The X server must outlive the prefix, so the fixtures declare it first.
WinePrefix::WinePrefix(std::string folder, const fixture::XServer& x)
    : folder_(std::move(folder)), display_(x.Display()) {}

WinePrefix::~WinePrefix() {
  // The prefix's server and the programs it keeps (services, the desktop) end with it.
  fixture::ProgramRun kill;
  kill.arguments = {"wineserver", "-k"};
  // Names the server to stop; without it wineserver would turn to the user's default prefix.
  kill.environment["WINEPREFIX"] = folder_;
  fixture::RunProgram(kill);
}

std::string WinePrefix::UserFolder() const {
  std::error_code ignored;
  // Takes the first user folder that is not Public. Before the prefix is made the listing is
  // empty, and the fallback names a folder in which lookups find nothing.
  for (const auto& entry : fs::directory_iterator(DriveC() + "/users", ignored))
    if (entry.is_directory() && entry.path().filename() != "Public") return entry.path().generic_string();
  return DriveC() + "/users/nobody";
}

std::vector<std::string> WinePrefix::Command(const std::vector<std::string>& windows_command, bool bare) const {
  // The runner's own options come first, then the Windows command: {"cmd", "/c", "exit"} run bare
  // ends as --wineprefix FOLDER --bare cmd /c exit.
  std::vector<std::string> command = {kWineRun, "--wineprefix", folder_};
  if (bare) {
    command.push_back("--bare");
  } else {
    command.insert(command.end(), {"--dlls", WindowsLibraries()});
  }
  command.insert(command.end(), windows_command.begin(), windows_command.end());
  return command;
}

std::map<std::string, std::string> WinePrefix::Environment() const {
  // Wine takes its programs' arguments in the locale's encoding: UTF-8, for Cyrillic folders.
  // SDL draws in Windows' own windows there, whatever the test's environment says for Linux.
  return {{"DISPLAY", display_},
          {"LC_ALL", "C.UTF-8"},
          {"KORVELNA_WINEPREFIX", ""},
          {"WINEDEBUG", "-all"},
          {"SDL_VIDEODRIVER", "windows"}};
}

fixture::CommandResult WinePrefix::Run(const std::vector<std::string>& windows_command, bool bare,
                                       std::chrono::seconds limit) const {
  fixture::ProgramRun run;
  run.arguments = Command(windows_command, bare);
  for (const auto& [name, value] : Environment())
    run.environment[name] = value.empty() ? std::nullopt : std::optional<std::string>(value);
  run.limit = limit;
  return fixture::RunProgram(run);
}

fixture::BackgroundProgram WinePrefix::Start(const std::vector<std::string>& windows_command,
                                             const std::string& working_folder, const std::string& log) const {
  // Always bare, and without a time limit: the caller waits on the program returned.
  return fixture::BackgroundProgram(Command(windows_command, true), working_folder, Environment(), log);
}

bool WinePrefix::Runs(const std::string& program_file_name) const {
  std::error_code ignored;
  for (const auto& process : fs::directory_iterator("/proc", ignored)) {
    const auto read = [&](const char* file) {
      // Entries of /proc that are no process, or have ended meanwhile, read as empty text and are
      // passed over.
      std::ifstream in(process.path() / file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string command = read("cmdline");
    // A plain substring search over the whole command line, arguments included, so the name should
    // be distinctive.
    if (command.find(program_file_name) == std::string::npos) continue;
    // Each variable in environ ends with a zero byte. Searching for it too keeps /t/prefix from
    // matching /t/prefix2.
    if (read("environ").find(std::string("WINEPREFIX=") + folder_ + '\0') != std::string::npos) return true;
  }
  return false;
}

bool WinePrefix::Ended(const std::string& program_file_name, std::chrono::seconds limit) const {
  const auto until = std::chrono::steady_clock::now() + limit;
  // Looks before checking the time, so a limit of zero still gets one look. A program that has not
  // started yet counts as ended: call this once it has been seen running.
  while (Runs(program_file_name)) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ignored;
  // A folder that does not exist gives an empty list, which the uninstall test relies on. The
  // order is whatever the file system gives, so callers that compare lists sort them.
  for (auto it = fs::recursive_directory_iterator(folder, ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored))
    if (it->is_regular_file()) files.push_back(it->path().lexically_relative(folder).generic_string());
  return files;
}

}  // namespace windows_e2e
