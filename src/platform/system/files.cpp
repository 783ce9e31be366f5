#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/system/errors.h"
#include "platform/system/read_only_file.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

bool Exists(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0;
}

// Letter case folded the way the game's names fold: through the Russian upper-case
// mapping where the name is Windows-1251 text, plain ASCII otherwise.
std::string FoldCase(const std::string& utf8) {
  if (auto cp = Utf8ToCp1251(utf8)) return UpperCaseCp1251(*cp);
  std::string out = utf8;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string FindComponent(const std::string& dir, const std::string& component) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return component;
  const std::string wanted = FoldCase(component);
  std::string found = component;
  while (dirent* e = ::readdir(d)) {
    if (FoldCase(e->d_name) == wanted) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

std::string CannotOpen(const std::string& verb, const std::string& native, int error) {
  return verb + " file \"" + native + "\". " + std::strerror(error);
}

}  // namespace

std::string ResolvePath(const std::string& cp1251_path) {
  std::string native = Cp1251ToUtf8(cp1251_path);
  for (char& c : native)
    if (c == '\\') c = '/';
  if (native.empty() || Exists(native)) return native;

  // Walk the components, keeping each one that exists as it is and looking up the
  // others without regard to case.
  std::string resolved;
  std::size_t start = 0;
  if (native[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= native.size()) {
    std::size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    std::string component = native.substr(start, end - start);
    if (!component.empty()) {
      std::string dir = resolved;
      std::string candidate = dir + component;
      if (!Exists(candidate)) candidate = dir + FindComponent(dir, component);
      resolved = candidate;
      if (end < native.size()) resolved += '/';
    }
    start = end + 1;
  }
  return resolved;
}

bool FileExists(const std::string& cp1251_path) { return Exists(ResolvePath(cp1251_path)); }

namespace {

// Why a file cannot be read as a regular file of at most max_bytes; empty when it can.
std::string RegularFault(const struct stat& st, std::uintmax_t max_bytes) {
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "Not a regular file";
  if (static_cast<std::uintmax_t>(st.st_size) > max_bytes) return std::strerror(EFBIG);
  return "";
}

EFOpenError NotRegular(const std::string& native, const std::string& fault) {
  return EFOpenError("Cannot open file \"" + native + "\". " + fault);
}

// Opens a regular file of at most max_bytes into `file`, its status in `st`: looked at before
// it is opened, so that no device is ever opened, and again once open, as the name may have
// been pointed elsewhere in between. Anything else raises EFOpenError naming the file.
void OpenRegular(const std::string& native, std::uintmax_t max_bytes, std::optional<ReadOnlyFile>& file,
                 struct stat& st) {
  if (::stat(native.c_str(), &st) != 0) throw EFOpenError(CannotOpen("Cannot open", native, errno));
  if (const std::string fault = RegularFault(st, max_bytes); !fault.empty()) throw NotRegular(native, fault);
  file.emplace(native);
  if (!file->IsOpen() || !file->Status(st)) throw EFOpenError(CannotOpen("Cannot open", native, errno));
  if (const std::string fault = RegularFault(st, max_bytes); !fault.empty()) throw NotRegular(native, fault);
}

// Up to `count` bytes of the open file from `offset`; a failed read raises EFOpenError.
std::vector<std::uint8_t> ReadOpenFile(const ReadOnlyFile& file, const std::string& native, std::uint64_t offset,
                                       std::size_t count) {
  std::vector<std::uint8_t> bytes(count);
  const std::optional<std::size_t> got = file.ReadAt(offset, bytes.data(), bytes.size());
  if (!got) throw EFOpenError(CannotOpen("Cannot read", native, errno));
  bytes.resize(*got);
  return bytes;
}

constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& cp1251_path) {
  const std::string native = ResolvePath(cp1251_path);
  std::optional<ReadOnlyFile> file;
  struct stat st;
  OpenRegular(native, kAnySize, file, st);
  return ReadOpenFile(*file, native, 0, static_cast<std::size_t>(st.st_size));
}

std::vector<std::uint8_t> ReadSmallRegularFile(const std::string& cp1251_path, std::size_t max_bytes) {
  const std::string native = ResolvePath(cp1251_path);
  std::optional<ReadOnlyFile> file;
  struct stat st;
  OpenRegular(native, max_bytes, file, st);
  // One byte more than allowed tells a file that grew since.
  std::vector<std::uint8_t> bytes = ReadOpenFile(*file, native, 0, max_bytes + 1);
  if (bytes.size() > max_bytes) throw NotRegular(native, std::strerror(EFBIG));
  return bytes;
}

std::vector<std::uint8_t> ReadFileTail(const std::string& cp1251_path, std::size_t count) {
  const std::string native = ResolvePath(cp1251_path);
  std::optional<ReadOnlyFile> file;
  struct stat st;
  OpenRegular(native, kAnySize, file, st);
  const std::uint64_t size = static_cast<std::uint64_t>(st.st_size);
  const std::uint64_t start = size > count ? size - count : 0;
  return ReadOpenFile(*file, native, start, static_cast<std::size_t>(size - start));
}

void WriteWholeFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes) {
  const std::string native = ResolvePath(cp1251_path);
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
}

namespace {

// Game names are Windows-1251; a path outside that code page keeps its bytes.
std::string ToGameText(const std::string& utf8) { return Utf8ToCp1251(utf8).value_or(utf8); }

bool MarkedReadOnly(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

std::string ParentOf(const std::string& native) {
  const std::size_t slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

// Writes every byte or reports why not.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void ReplaceFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes,
                 const std::function<void()>& before_rename) {
  const std::string native = ResolvePath(cp1251_path);
  auto fail = [&](int error) { throw EFOpenError(CannotOpen("Cannot create", native, error)); };
  struct stat st;
  if (::stat(native.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) fail(EISDIR);
    if (MarkedReadOnly(st) || ::access(native.c_str(), W_OK) != 0) fail(EACCES);
  }
  // One temporary name for each file, so an interrupted save leaves at most one behind,
  // and the next save reuses it.
  const std::string temporary = native + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) fail(errno);
  if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    fail(error);
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(error);
  }
  if (before_rename) before_rename();
  if (::rename(temporary.c_str(), native.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(error);
  }
  // The rename itself reaches the disk with its directory.
  const int dir = ::open(ParentOf(native).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool DirectoryWritable(const std::string& cp1251_dir) {
  const std::string native = ResolvePath(cp1251_dir);
  struct stat st;
  return ::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !MarkedReadOnly(st) &&
         ::access(native.c_str(), W_OK | X_OK) == 0;
}

void CreateDirectories(const std::string& cp1251_dir) {
  const std::string native = ResolvePath(cp1251_dir);
  for (std::size_t at = 1; at <= native.size(); ++at) {
    if (at < native.size() && native[at] != '/') continue;
    const std::string part = native.substr(0, at);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
      throw EFOpenError(CannotOpen("Cannot create", part, errno));
  }
}

namespace {

std::string HomeDirectory() {
  const char* home = std::getenv("HOME");
  return home && home[0] ? home : ".";
}

// A base directory of the desktop's rules: the variable's value, or the default under the home
// directory; a relative value is to be ignored, as the rules say. Native, no trailing separator.
std::string BaseDirectory(const char* variable, const char* default_under_home) {
  const char* xdg = std::getenv(variable);
  std::string base = xdg && xdg[0] == '/' ? std::string(xdg) : HomeDirectory() + "/" + default_under_home;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base;
}

// The pictures folder named in user-dirs.dirs: `XDG_PICTURES_DIR="$HOME/Pictures"` or an absolute
// path; nothing where the file does not name one.
std::optional<std::string> NamedPicturesDirectory() {
  std::ifstream in(BaseDirectory("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(kKey, 0) != 0) continue;
    const std::size_t end = line.find('"', kKey.size());
    if (end == std::string::npos) return std::nullopt;
    std::string value = line.substr(kKey.size(), end - kKey.size());
    if (value.rfind("$HOME", 0) == 0) value = HomeDirectory() + value.substr(5);
    if (value.empty() || value[0] != '/') return std::nullopt;
    while (value.size() > 1 && value.back() == '/') value.pop_back();
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string UserDataDirectory(const std::string& program_name) {
  return ToGameText(BaseDirectory("XDG_DATA_HOME", ".local/share") + "/" + program_name);
}

std::string UserConfigDirectory(const std::string& program_name) {
  return ToGameText(BaseDirectory("XDG_CONFIG_HOME", ".config") + "/" + program_name);
}

std::string UserPicturesDirectory() {
  return ToGameText(NamedPicturesDirectory().value_or(HomeDirectory() + "/Pictures"));
}

std::string ExecutableDirectory() {
  char buffer[4096];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(".");
  const std::size_t slash = path.rfind('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  return ToGameText(dir);
}

}  // namespace platform
