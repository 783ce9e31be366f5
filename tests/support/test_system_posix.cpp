// What the tests ask of a POSIX system.
#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/test_system.h"

namespace fixture {

const char* const kUserDataVariable = "XDG_DATA_HOME";
const char* const kUserDataFolderName = "korvelna";

void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
  // An empty string still sets the variable, to an empty value; only nullopt removes it.
  if (value)
    ::setenv(name.c_str(), value->c_str(), 1);
  else
    ::unsetenv(name.c_str());
}

std::optional<std::string> Environment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  // Keeps an unset variable apart from an empty one. The text is copied, since a later change of
  // the environment may invalidate getenv's pointer.
  return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string MakeTemporaryFolder() {
  // mkdtemp replaces the Xs within this string, so after the call the pattern itself is the
  // folder's path.
  std::string pattern = (std::filesystem::temp_directory_path() / "korvelna-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

std::string Program(const std::string& path_without_extension) { return path_without_extension; }

namespace {

// Reads the file byte for byte; one that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// This process's environment with the run's changes, made before the fork: the child of a
// process with threads may call only what is safe after a fork.
std::vector<std::string> ChildEnvironment(const ProgramRun& run) {
  // Keyed by name, so that a change replaces the inherited value instead of adding a second entry.
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // Only the first "=" separates name and value: "A=b=c" is A with the value "b=c".
    const std::size_t equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [name, value] : run.environment) {
    if (value)
      variables[name] = *value;
    else
      variables.erase(name);
  }
  std::vector<std::string> entries;
  for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
  return entries;
}

// The pointers borrow the strings' storage, so the vector must outlive them unchanged. The closing
// null is the end mark that exec needs.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: its files and folder, then the program.
[[noreturn]] void StartChild(const ProgramRun& run, char* const* argv, char* const* envp, const std::string& in,
                             const std::string& out, const std::string& err) {
  // Puts the file in the place of a standard descriptor. Failures leave by _exit, which skips the
  // exit handlers and stream buffers copied from the parent.
  const auto redirect = [](const std::string& path, int flags, int fd) {
    const int opened = ::open(path.c_str(), flags, 0600);
    if (opened < 0 || ::dup2(opened, fd) < 0) ::_exit(127);
    ::close(opened);
  };
  redirect(in, O_RDONLY, 0);
  // There is no O_CREAT here, so RunProgram has to create the output files before the fork.
  redirect(out, O_WRONLY | O_TRUNC, 1);
  redirect(err, O_WRONLY | O_TRUNC, 2);
  // Done before exec, so a relative program path containing a slash is resolved from the working
  // folder.
  if (!run.working_folder.empty() && ::chdir(run.working_folder.c_str()) != 0) ::_exit(127);
  ::execvpe(argv[0], argv, envp);
  ::_exit(127);
}

}  // namespace

// Input and output pass through files in a scratch folder, not pipes, so a program that writes a
// lot cannot block on a full pipe while the parent waits.
CommandResult RunProgram(const ProgramRun& run) {
  const std::string scratch = MakeTemporaryFolder();
  const std::string in = scratch + "/in", out = scratch + "/out", err = scratch + "/err";
  std::ofstream(in, std::ios::binary) << run.input;
  std::ofstream(out, std::ios::binary).flush();
  std::ofstream(err, std::ios::binary).flush();
  const std::vector<std::string> environment = ChildEnvironment(run);
  // Built before the fork and kept alive here, because the child uses these arrays up to exec.
  const std::vector<char*> argv = Pointers(run.arguments), envp = Pointers(environment);
  CommandResult result;
  const pid_t pid = ::fork();
  if (pid == 0) StartChild(run, argv.data(), envp.data(), in, out, err);
  if (pid > 0) {
    const auto until = std::chrono::steady_clock::now() + run.limit;
    int status = 0;
    pid_t ended = 0;
    // Polls every 5 ms, as waitpid has no time limit of its own. Zero means the child is still
    // running.
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The limit has passed: the child is killed, then waited for so that no zombie remains. The
    // exit code stays -1, as it does for a child ended by a signal.
    if (ended == 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
      result.exit_code = WEXITSTATUS(status);
    }
  }
  // Read after a kill too, so the output written up to then is kept.
  result.out = Slurp(out);
  result.err = Slurp(err);
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  return result;
}

void LinkOrCopy(const std::string& from, const std::string& to) {
  std::error_code no_link;
  // Linking fails across file systems, for example; the error code turns that into a copy, and
  // only a failed copy throws.
  std::filesystem::create_hard_link(from, to, no_link);
  if (no_link) std::filesystem::copy_file(from, to);
}

std::string ThisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

void KillThisProcess() {
  ::raise(SIGKILL);
  // SIGKILL cannot be caught, so this line only keeps the promise not to return. 137 is 128 + 9, a
  // shell's code for that signal.
  std::_Exit(137);
}

std::int64_t PeakResidentKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux counts this field in kilobytes.
  return usage.ru_maxrss;
}

namespace {

// Counts without "." and "..", which the iterator leaves out. A folder that cannot be opened
// counts as 0.
int EntriesIn(const char* folder) {
  int count = 0;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    (void)entry;
    ++count;
  }
  return count;
}

}  // namespace

ProcessResources ResourcesNow() {
  ProcessResources r;
  std::ifstream status("/proc/self/status");
  // The number stands after the 6-character label; stol skips the blanks before it and stops at
  // the unit.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) r.rss_kb = std::stol(line.substr(6));
  r.descriptors = EntriesIn("/proc/self/fd") - 1;  // the listing's own
  // Linux keeps one entry here for each thread of the process.
  r.threads = EntriesIn("/proc/self/task");
  return r;
}

bool MakePipeAt(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

// Reading /dev/zero never reaches an end. An existing file at the path makes this fail.
bool LinkToEndlessDevice(const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }

bool MarkFolderReadOnly(const std::string& path, bool read_only) {
  // Folders carry the same write bits as files, so one function serves both.
  MarkReadOnly(path, read_only);
  return true;
}

bool UnderWine() { return false; }

void MarkReadOnly(const std::string& path, bool read_only) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return;
  // Removing clears all three bits, giving back sets only the owner's: 0664 becomes 0444 and then
  // 0644.
  const mode_t writable = S_IWUSR | S_IWGRP | S_IWOTH;
  ::chmod(path.c_str(), read_only ? (st.st_mode & ~writable) : (st.st_mode | S_IWUSR));
}

std::optional<std::string> SystemCp1251ToUtf8(unsigned char byte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  char in = static_cast<char>(byte);
  char out[8];
  char* in_ptr = &in;
  char* out_ptr = out;
  std::size_t in_left = 1, out_left = sizeof out;
  // Fails for a byte to which the code page assigns no character, which then gives nothing.
  const bool converted = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!converted) return std::nullopt;
  // iconv has moved out_ptr past the last byte written, so the two pointers bound the result: byte
  // 0xC0 gives the two bytes D0 90.
  return std::string(out, out_ptr);
}

std::optional<std::string> SystemUpperCase(const std::string& utf8_character) {
  // A fixed UTF-8 locale, so the answer does not depend on the user's settings.
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) return std::nullopt;
  wchar_t wc = 0;
  mbstate_t state{};
  // mbrtowc and wcrtomb follow the current locale, so it is switched for this thread alone and put
  // back before the new one is freed.
  locale_t old = uselocale(utf8);
  mbrtowc(&wc, utf8_character.data(), utf8_character.size(), &state);
  const wint_t upper = towupper_l(static_cast<wint_t>(wc), utf8);
  char capital[MB_LEN_MAX];
  mbstate_t out_state{};
  const std::size_t n = wcrtomb(capital, static_cast<wchar_t>(upper), &out_state);
  uselocale(old);
  freelocale(utf8);
  return std::string(capital, n);
}

}  // namespace fixture
