/*
 * Lets Windows-style names, in Windows-1251 with backslashes and loose letter case, reach files on
 * a case-sensitive Linux disk. The existence check, both readers and the writer pass their path
 * through ResolvePath first, then work on the native UTF-8 path it returns. A file that cannot be
 * opened or created raises EFOpenError with that native path and the system's reason.
 * ExecutableDirectory goes the other way, from a native path back to Windows-1251 where it can.
 */
#include "platform/files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/errors.h"
#include "platform/text_encoding.h"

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

// An empty dir means the current directory. When the directory cannot be listed or nothing
// matches, the component comes back as asked; of several names differing only in case, the first
// one listed wins.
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

// With only "data/a.bmp" on disk, "Data\A.BMP" becomes "Data/A.BMP", then "data/", then
// "data/a.bmp". A part that matches nothing keeps its spelling, so a file about to be created gets
// the name asked for.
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
    // Doubled slashes give empty components, which are skipped.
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

std::ifstream OpenForReading(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  if (!in) throw EFOpenError(CannotOpen("Cannot open", native, errno));
  // On Linux a directory opens for reading without an error and fails only at the first read, so
  // it is refused here.
  struct stat st;
  if (::stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    throw EFOpenError(CannotOpen("Cannot open", native, EISDIR));
  return in;
}

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& cp1251_path) {
  std::ifstream in = OpenForReading(ResolvePath(cp1251_path));
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> ReadFileTail(const std::string& cp1251_path, std::size_t count) {
  std::ifstream in = OpenForReading(ResolvePath(cp1251_path));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // With count 128, a file of 1000 bytes is read from 872, one of 100 bytes from 0.
  const std::streamoff start = size > static_cast<std::streamoff>(count) ? size - static_cast<std::streamoff>(count) : 0;
  in.seekg(start);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size - start));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Keeps only the bytes that arrived, should the read come up short.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void WriteWholeFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes) {
  const std::string native = ResolvePath(cp1251_path);
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the check, since an error met while the destructor closes the stream, such as a
  // full disk, would go unreported.
  out.flush();
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
}

std::string ExecutableDirectory() {
  char buffer[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string(".");
  const std::size_t slash = path.rfind('/');
  // "/opt/game/run" gives "/opt/game", "/run" gives "/", and a failed readlink gives ".".
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  // Game names are Windows-1251; a directory outside that code page keeps its bytes.
  if (auto cp = Utf8ToCp1251(dir)) return *cp;
  return dir;
}

}  // namespace platform
