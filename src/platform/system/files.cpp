// The game's files: names as the game writes them resolved to the system's, whole files read
// and written, files replaced in one step, folders made, and where the user's folders lie. The
// calls to the system are the OS room's (os/).
#include "platform/system/files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

#include "platform/system/errors.h"
#include "platform/system/os/os_files.h"
#include "platform/system/os/os_folders.h"
#include "platform/system/read_only_file.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

bool Exists(const std::string& native) { return os::StatusOf(native).has_value(); }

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
  const std::optional<std::vector<std::string>> names = os::EntriesOf(dir);
  if (!names) return component;
  const std::string wanted = FoldCase(component);
  for (const std::string& name : *names)
    if (FoldCase(name) == wanted) return name;
  return component;
}

std::string CannotOpen(const std::string& verb, const std::string& native, int error) {
  return verb + " file \"" + native + "\". " + std::strerror(error);
}

}  // namespace

std::string ResolvePath(const std::string& cp1251_path) {
  std::string native = Cp1251ToUtf8(cp1251_path);
  for (char& c : native)
    if (c == '\\' || c == '/') c = os::kSeparator;
  if (native.empty()) return native;
  if (Exists(native)) return os::NameOnDisk(native);

  // Walk the components, keeping each one that exists as it is and looking up the
  // others without regard to case.
  std::size_t start = os::RootLength(native);
  std::string resolved = native.substr(0, start);
  while (start <= native.size()) {
    std::size_t end = native.find(os::kSeparator, start);
    if (end == std::string::npos) end = native.size();
    std::string component = native.substr(start, end - start);
    if (!component.empty()) {
      std::string dir = resolved;
      std::string candidate = dir + component;
      if (!Exists(candidate)) candidate = dir + FindComponent(dir, component);
      resolved = candidate;
      if (end < native.size()) resolved += os::kSeparator;
    }
    start = end + 1;
  }
  return resolved;
}

bool FileExists(const std::string& cp1251_path) { return Exists(ResolvePath(cp1251_path)); }

namespace {

// Why a file cannot be read as a regular file of at most max_bytes; empty when it can.
std::string RegularFault(const os::FileStatus& st, std::uintmax_t max_bytes) {
  if (st.kind == os::FileKind::Directory) return std::strerror(EISDIR);
  if (st.kind != os::FileKind::Regular) return "Not a regular file";
  if (st.size > max_bytes) return std::strerror(EFBIG);
  return "";
}

EFOpenError NotRegular(const std::string& native, const std::string& fault) {
  return EFOpenError("Cannot open file \"" + native + "\". " + fault);
}

// Opens a regular file of at most max_bytes into `file`, its status in `st`: looked at before
// it is opened, so that no device is ever opened, and again once open, as the name may have
// been pointed elsewhere in between. Anything else raises EFOpenError naming the file.
void OpenRegular(const std::string& native, std::uintmax_t max_bytes, std::optional<ReadOnlyFile>& file,
                 os::FileStatus& st) {
  std::optional<os::FileStatus> status = os::StatusOf(native);
  if (!status) throw EFOpenError(CannotOpen("Cannot open", native, errno));
  if (const std::string fault = RegularFault(*status, max_bytes); !fault.empty()) throw NotRegular(native, fault);
  file.emplace(native);
  if (!file->IsOpen() || !(status = file->Status())) throw EFOpenError(CannotOpen("Cannot open", native, errno));
  if (const std::string fault = RegularFault(*status, max_bytes); !fault.empty()) throw NotRegular(native, fault);
  st = *status;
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
  os::FileStatus st;
  OpenRegular(native, kAnySize, file, st);
  return ReadOpenFile(*file, native, 0, static_cast<std::size_t>(st.size));
}

std::vector<std::uint8_t> ReadSmallRegularFile(const std::string& cp1251_path, std::size_t max_bytes) {
  const std::string native = ResolvePath(cp1251_path);
  std::optional<ReadOnlyFile> file;
  os::FileStatus st;
  OpenRegular(native, max_bytes, file, st);
  // One byte more than allowed tells a file that grew since.
  std::vector<std::uint8_t> bytes = ReadOpenFile(*file, native, 0, max_bytes + 1);
  if (bytes.size() > max_bytes) throw NotRegular(native, std::strerror(EFBIG));
  return bytes;
}

std::vector<std::uint8_t> ReadFileTail(const std::string& cp1251_path, std::size_t count) {
  const std::string native = ResolvePath(cp1251_path);
  std::optional<ReadOnlyFile> file;
  os::FileStatus st;
  OpenRegular(native, kAnySize, file, st);
  const std::uint64_t size = st.size;
  const std::uint64_t start = size > count ? size - count : 0;
  return ReadOpenFile(*file, native, start, static_cast<std::size_t>(size - start));
}

void WriteWholeFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes) {
  const std::string native = ResolvePath(cp1251_path);
  std::ofstream out(NativeFsPath(native), std::ios::binary | std::ios::trunc);
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.flush();
  if (!out) throw EFOpenError(CannotOpen("Cannot create", native, errno));
}

namespace {

// A path the system gave, as the game writes them: Windows-1251 (a path outside that code page
// keeps its bytes), with the native separator.
std::string ToGameText(std::string utf8) {
  for (char& c : utf8)
    if (os::IsSeparator(c)) c = os::kSeparator;
  return Utf8ToCp1251(utf8).value_or(utf8);
}

}  // namespace

void ReplaceFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes,
                 const std::function<void()>& before_rename) {
  const std::string native = ResolvePath(cp1251_path);
  auto fail = [&](int error) { throw EFOpenError(CannotOpen("Cannot create", native, error)); };
  if (const std::optional<os::FileStatus> st = os::StatusOf(native)) {
    if (st->kind == os::FileKind::Directory) fail(EISDIR);
    if (st->read_only || !os::MayWrite(native)) fail(EACCES);
  }
  // One temporary name for each file, so an interrupted save leaves at most one behind,
  // and the next save reuses it.
  const std::string temporary = native + ".new";
  if (!os::WriteFileDurably(temporary, bytes.data(), bytes.size())) {
    const int error = errno;
    os::RemoveFile(temporary);
    fail(error);
  }
  if (before_rename) before_rename();
  if (!os::MoveOver(temporary, native)) {
    const int error = errno;
    os::RemoveFile(temporary);
    fail(error);
  }
}

bool DirectoryWritable(const std::string& cp1251_dir) {
  const std::string native = ResolvePath(cp1251_dir);
  const std::optional<os::FileStatus> st = os::StatusOf(native);
  return st && st->kind == os::FileKind::Directory && !st->read_only && os::MayCreateFilesIn(native);
}

void CreateDirectories(const std::string& cp1251_dir) {
  const std::string native = ResolvePath(cp1251_dir);
  for (std::size_t at = os::RootLength(native) + 1; at <= native.size(); ++at) {
    if (at < native.size() && !os::IsSeparator(native[at])) continue;
    const std::string part = native.substr(0, at);
    if (!os::MakeDirectory(part)) throw EFOpenError(CannotOpen("Cannot create", part, errno));
  }
}

std::string UserDataDirectory(const std::string& program_name) {
  return ToGameText(os::UserDataDirectory(program_name));
}

std::string UserConfigDirectory(const std::string& program_name) {
  return ToGameText(os::UserConfigDirectory(program_name));
}

std::string UserPicturesDirectory() { return ToGameText(os::UserPicturesDirectory()); }

std::string ExecutableDirectory() {
  const std::string path = os::ExecutablePath();
  std::size_t end = path.size();
  while (end > 0 && !os::IsSeparator(path[end - 1])) --end;
  // The separator goes, but for the root's own.
  if (end > os::RootLength(path)) --end;
  return ToGameText(end == 0 ? std::string(".") : path.substr(0, end));
}

PathKind KindOf(const std::string& native) {
  const std::optional<os::FileStatus> st = os::StatusOf(native);
  if (!st) return PathKind::Missing;
  switch (st->kind) {
    case os::FileKind::Regular:
      return PathKind::Regular;
    case os::FileKind::Directory:
      return PathKind::Directory;
    case os::FileKind::Other:
      break;
  }
  return PathKind::Other;
}

std::filesystem::path NativeFsPath(const std::string& native) {
  return std::filesystem::path(std::u8string(native.begin(), native.end()));
}

std::string FromFsPath(const std::filesystem::path& path) {
  const std::u8string text = path.generic_u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace platform
