// What the tests ask of Windows: the environment and programs through the wide-character API,
// as the game itself meets them.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/test_system.h"

namespace fixture {

const char* const kUserDataVariable = "APPDATA";
const char* const kUserDataFolderName = "Korvelna";

namespace {

// The first call, given no buffer, returns the length, and the second fills a string of just that
// size. The length of the input is passed explicitly, so no terminator is counted or needed. Empty
// input gives a length of 0 and so an empty string.
std::wstring Wide(const std::string& utf8) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(const std::wstring& wide) {
  // The last two arguments must be null for UTF-8: the call fails if a default character is asked
  // for.
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::path(Wide(utf8)); }

}  // namespace

void SetEnvironment(const std::string& name, const std::optional<std::string>& value) {
  // Both the system's copy, which programs started from here inherit, and the C library's.
  SetEnvironmentVariableW(Wide(name).c_str(), value ? Wide(*value).c_str() : nullptr);
  // The C library has no null form here: an empty string is how it is told to remove a variable.
  // The temporaries made by Wide live until the end of the statement, so the pointers hold through
  // the call.
  _wputenv_s(Wide(name).c_str(), value ? Wide(*value).c_str() : L"");
}

std::optional<std::string> Environment(const std::string& name) {
  // This reads the C library's copy, not the system's, which is why SetEnvironment has to update
  // both.
  const wchar_t* value = _wgetenv(Wide(name).c_str());
  return value ? std::optional<std::string>(Utf8(value)) : std::nullopt;
}

std::string MakeTemporaryFolder() {
  // Seeded once per process, so later calls carry on the same sequence. The process id makes the
  // seeds of two processes differ even if the random device gave both the same number.
  static std::mt19937_64 names{std::random_device{}() ^ GetCurrentProcessId()};
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::wstring name = L"korvelna-test-" + std::to_wstring(names() % 100000000);
    const std::filesystem::path folder = base / name;
    // CreateDirectoryW fails when the name is already there, so success means that this call made
    // the folder and no other process shares it. A taken name only costs one of the 100 attempts.
    if (CreateDirectoryW(folder.c_str(), nullptr)) return Utf8(folder.generic_wstring());
  }
  throw std::runtime_error("cannot make a temporary folder");
}

std::string Program(const std::string& path_without_extension) { return path_without_extension + ".exe"; }

namespace {

// One argument as the C library's start-up splits the command line again.
std::wstring Quoted(const std::wstring& argument) {
  // An empty argument still needs its quotes, or it would vanish from the command line.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only in front of a quote: there each is doubled and one more escapes
    // the quote itself. With one backslash before a quote, 2 * 1 + 1 = 3 are written; before any
    // other character the one stays one.
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out.push_back(c);
  }
  // The closing quote follows directly, so backslashes at the end are doubled too; otherwise the
  // last would escape that quote. A folder "C:\my dir\" ends in two backslashes inside the quotes.
  out.append(2 * backslashes, L'\\');
  out.push_back(L'"');
  return out;
}

// This process's environment with the run's changes, as CreateProcessW takes it.
std::wstring EnvironmentBlock(const ProgramRun& run) {
  std::map<std::wstring, std::wstring> variables;
  wchar_t* block = GetEnvironmentStringsW();
  for (const wchar_t* entry = block; *entry; entry += wcslen(entry) + 1) {
    const std::wstring text = entry;
    // The search starts at 1 because Windows keeps entries whose name itself begins with an equals
    // sign. "=C:=C:\work" splits at index 3 into the name "=C:" and the value "C:\work".
    const std::size_t equals = text.find(L'=', 1);
    if (equals != std::wstring::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  FreeEnvironmentStringsW(block);
  for (const auto& [name, value] : run.environment) {
    if (value)
      variables[Wide(name)] = Wide(*value);
    else
      variables.erase(Wide(name));
  }
  std::wstring out;
  for (const auto& [name, value] : variables) out += name + L"=" + value + L'\0';
  // Each entry ends with its own null and one more ends the block: A=1 and B=2 become
  // "A=1\0B=2\0\0".
  out.push_back(L'\0');
  return out;
}

HANDLE Inheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  // TRUE marks the handle as inheritable; without it the started program could not use it as a
  // standard stream.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Binary mode keeps line endings as the program wrote them. A file that cannot be opened gives an
// empty string.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// The streams go through files in a scratch folder rather than pipes, so a program can write a lot
// without blocking on a reader, and the output can be read after it has ended.
CommandResult RunProgram(const ProgramRun& run) {
  const std::filesystem::path scratch = PathOf(MakeTemporaryFolder());
  // The temporary stream is closed at the end of this statement, so the input is complete before
  // it is opened for the program.
  std::ofstream(scratch / "in", std::ios::binary) << run.input;
  HANDLE in = Inheritable(scratch / "in", GENERIC_READ, OPEN_EXISTING);
  HANDLE out = Inheritable(scratch / "out", GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = Inheritable(scratch / "err", GENERIC_WRITE, CREATE_ALWAYS);
  std::wstring command_line;
  for (const std::string& argument : run.arguments)
    command_line += (command_line.empty() ? L"" : L" ") + Quoted(Wide(argument));
  std::wstring environment = EnvironmentBlock(run);
  const std::wstring folder = Wide(run.working_folder);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = in;
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION process{};
  CommandResult result;
  // With no application name, the program is taken from the first argument of the command line.
  // That buffer must be writable, since CreateProcessW may change it in place. The Unicode flag is
  // needed because the environment block is made of wide characters.
  if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE,
                     CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, environment.data(),
                     folder.empty() ? nullptr : folder.c_str(), &start, &process)) {
    const DWORD limit = static_cast<DWORD>(std::chrono::milliseconds(run.limit).count());
    if (WaitForSingleObject(process.hProcess, limit) != WAIT_OBJECT_0) {
      TerminateProcess(process.hProcess, 1);
      // TerminateProcess only asks for the end, so wait until the process is really gone before
      // its files are read and removed. After a timeout exit_code keeps its initial value.
      WaitForSingleObject(process.hProcess, INFINITE);
    } else {
      DWORD code = 0;
      if (GetExitCodeProcess(process.hProcess, &code)) result.exit_code = static_cast<int>(code);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // These handles do not share deletion, so they must be closed before the scratch folder can be
  // removed.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  result.out = Slurp(scratch / "out");
  result.err = Slurp(scratch / "err");
  std::error_code ignored;
  // The error code form keeps a folder that cannot be removed from throwing away the result.
  std::filesystem::remove_all(scratch, ignored);
  return result;
}

void LinkOrCopy(const std::string& from, const std::string& to) {
  // TRUE makes the copy fail if the target exists, so an existing file is never overwritten but
  // reported by the exception.
  if (!CopyFileW(Wide(from).c_str(), Wide(to).c_str(), TRUE))
    throw std::runtime_error("cannot copy " + from + " to " + to);
}

std::string ThisProgram() {
  wchar_t path[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
  return Utf8(std::filesystem::path(std::wstring(path, n)).generic_wstring());
}

void KillThisProcess() {
  // Ends at once: no destructors, no exit handlers, no flushing of buffered output. The _Exit
  // below skips the same steps should this call return.
  TerminateProcess(GetCurrentProcess(), 137);
  std::_Exit(137);
}

std::int64_t PeakResidentKilobytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return static_cast<std::int64_t>(counters.PeakWorkingSetSize / 1024);
}

ProcessResources ResourcesNow() {
  ProcessResources r;
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    r.rss_kb = static_cast<long>(counters.WorkingSetSize / 1024);
  DWORD handles = 0;
  // Counts open handles of every kind, not only files. It comes before the snapshot is opened, so
  // that handle is not in the count.
  if (GetProcessHandleCount(GetCurrentProcess(), &handles)) r.descriptors = static_cast<int>(handles);
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snapshot != INVALID_HANDLE_VALUE) {
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    // The snapshot holds the threads of the whole system, hence the test of the owner. dwSize must
    // be set beforehand or Thread32First fails.
    for (BOOL more = Thread32First(snapshot, &thread); more; more = Thread32Next(snapshot, &thread))
      if (thread.th32OwnerProcessID == GetCurrentProcessId()) ++r.threads;
    CloseHandle(snapshot);
  }
  return r;
}

// Nothing is created; false tells the caller that there is no pipe to test with.
bool MakePipeAt(const std::string& path) {
  (void)path;
  return false;
}

bool LinkToEndlessDevice(const std::string& path) {
  (void)path;
  return false;
}

bool MarkFolderReadOnly(const std::string& path, bool read_only) {
  (void)path;
  (void)read_only;
  return false;
}

// Wine's ntdll exports this function and that of Windows does not. The library is loaded in every
// process, so its handle can be had without loading it.
bool UnderWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

void MarkReadOnly(const std::string& path, bool read_only) {
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // Only the one bit changes; the file's other attributes are written back as they were read.
  SetFileAttributesW(wide.c_str(), read_only ? (attributes | FILE_ATTRIBUTE_READONLY)
                                             : (attributes & ~DWORD{FILE_ATTRIBUTE_READONLY}));
}

std::optional<std::string> SystemCp1251ToUtf8(unsigned char byte) {
  const char in = static_cast<char>(byte);
  wchar_t out[4];
  // The flag makes a byte the system counts as invalid fail instead of being replaced. Byte 0xC0
  // becomes U+0410, returned as the UTF-8 bytes D0 90.
  const int n = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, out, 4);
  if (n <= 0) return std::nullopt;
  return Utf8(std::wstring(out, static_cast<std::size_t>(n)));
}

std::optional<std::string> SystemUpperCase(const std::string& utf8_character) {
  const std::wstring wide = Wide(utf8_character);
  wchar_t out[8];
  // The invariant locale keeps the result independent of the user's language settings. U+0436
  // becomes U+0416, for example; an empty string makes the call fail and gives nothing.
  const int n = LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.c_str(), static_cast<int>(wide.size()), out,
                              8, nullptr, nullptr, 0);
  if (n <= 0) return std::nullopt;
  return Utf8(std::wstring(out, static_cast<std::size_t>(n)));
}

}  // namespace fixture
