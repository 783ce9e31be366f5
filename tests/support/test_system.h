// What the tests ask of the operating system, with a POSIX and a Windows form
// (test_system_posix.cpp, test_system_windows.cpp): the environment, temporary folders, paths
// in the system's own form, and programs run with their output taken.
#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fixture {

// The environment of this process; a value of nothing removes the variable.
void SetEnvironment(const std::string& name, const std::optional<std::string>& value);
std::optional<std::string> Environment(const std::string& name);

// The variable that says where the user's data goes, as the game reads it: XDG_DATA_HOME, on
// Windows APPDATA (the game's folder under it is korvelna, on Windows Korvelna).
extern const char* const kUserDataVariable;
extern const char* const kUserDataFolderName;

// A new empty folder under the system's temporary folder (native path, UTF-8, with "/" between
// its components as the game writes native paths on every system).
std::string MakeTemporaryFolder();

// A program of the build by its path without the system's ending (".exe" on Windows).
std::string Program(const std::string& path_without_extension);

// A program run to its end: its arguments (the program first), the changes to its environment
// (nothing removes a variable), its working folder (empty: this one), what it reads, and how
// long it may take before it is killed.
struct ProgramRun {
  std::vector<std::string> arguments;
  std::map<std::string, std::optional<std::string>> environment;
  std::string working_folder;
  std::string input;
  std::chrono::seconds limit{120};
};

struct CommandResult {
  int exit_code = -1;  // -1 where the program could not start or was killed
  std::string out;     // standard output
  std::string err;     // standard error
};
CommandResult RunProgram(const ProgramRun& run);

// A file that a test may replace, made from one that tests share: a hard link where replacing
// a link leaves the other links whole (POSIX, or a copy where the link cannot be made); on
// Windows a copy, where a link deleted while another test reads the file stays until it is
// closed, and a file made in its place would be written into the shared one.
void LinkOrCopy(const std::string& from, const std::string& to);

// The running test program, to run again as a child that plays one part of a test (the test
// tells the part by a variable of its environment), and the end of this process as a kill ends
// it: nothing of the program's own runs after it.
std::string ThisProgram();
[[noreturn]] void KillThisProcess();

// Whether the system can put a pipe, or a device, in a file's place in a folder (POSIX can;
// Windows keeps its pipes and devices apart from its folders). False where it cannot.
bool MakePipeAt(const std::string& path);
bool LinkToEndlessDevice(const std::string& path);

// The system's own conversion of a Windows-1251 byte (iconv, MultiByteToWideChar), and its own
// capital of a character (UTF-8), each an independent copy of the tables: nothing where the
// system has none.
std::optional<std::string> SystemCp1251ToUtf8(unsigned char byte);
std::optional<std::string> SystemUpperCase(const std::string& utf8_character);

// The most memory this process has held in its pages so far.
std::int64_t PeakResidentKilobytes();

// What this process holds now: its resident memory, its open descriptors (on Windows its
// handles, of every kind) and its threads.
struct ProcessResources {
  long rss_kb = 0;
  int descriptors = 0;
  int threads = 0;
};
ProcessResources ResourcesNow();

// Takes away every write permission (the read-only mark), or gives the owner's back.
void MarkReadOnly(const std::string& path, bool read_only);
// The same for a folder, where the system has such a mark: POSIX has; Windows ignores its
// folders' read-only attribute (their access lists decide, which Wine keeps none of). False
// where it cannot.
bool MarkFolderReadOnly(const std::string& path, bool read_only);

// Whether the tests run under Wine, which differs from Windows in a few answers of its own.
bool UnderWine();

}  // namespace fixture
