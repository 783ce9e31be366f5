// The OS room's files on Windows: the wide-character API, paths in UTF-16 at its edge.
#include <windows.h>

#include <cctype>
#include <cerrno>

#include "platform/system/os/os_files.h"
#include "platform/system/os/windows_text.h"

namespace platform::os {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

namespace {

// The end of a share's root: past the server and the share, each up to its separator.
std::size_t PastShare(const std::string& native, std::size_t at) {
  for (int part = 0; part < 2; ++part) {
    while (at < native.size() && !IsSeparator(native[at])) ++at;
    if (at < native.size()) ++at;
  }
  return at;
}

}  // namespace

std::size_t RootLength(const std::string& native) {
  const auto separator_at = [&](std::size_t i) { return i < native.size() && IsSeparator(native[i]); };
  std::size_t at = 0;
  // \\?\C:\ and \\?\UNC\server\share\ name the same roots as C:\ and \\server\share\.
  if (native.rfind("\\\\?\\", 0) == 0) {
    at = 4;
    if (native.compare(at, 4, "UNC\\") == 0) return PastShare(native, at + 4);
  } else if (separator_at(0) && separator_at(1)) {
    return PastShare(native, 2);
  }
  if (at + 1 < native.size() && std::isalpha(static_cast<unsigned char>(native[at])) && native[at + 1] == ':')
    return separator_at(at + 2) ? at + 3 : at + 2;
  return separator_at(at) ? at + 1 : at;
}

namespace {

// The names Windows gives its devices in every folder (CON, NUL, COM1, LPT1 ...), with any
// extension: a path that ends in one names the device, not a file.
bool NamesADevice(const std::string& native) {
  std::size_t start = native.size();
  while (start > 0 && !IsSeparator(native[start - 1]) && native[start - 1] != ':') --start;
  std::string name = native.substr(start, native.find('.', start) - start);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" || name == "CONOUT$")
    return true;
  return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) && name[3] >= '1' &&
         name[3] <= '9';
}

FileStatus StatusFrom(DWORD attributes, std::uint64_t size) {
  FileStatus status;
  status.kind = attributes & FILE_ATTRIBUTE_DIRECTORY ? FileKind::Directory : FileKind::Regular;
  status.size = status.kind == FileKind::Regular ? size : 0;
  status.read_only = (attributes & FILE_ATTRIBUTE_READONLY) != 0 && status.kind == FileKind::Regular;
  return status;
}

// A symbolic link or junction, followed to what it names.
std::optional<FileStatus> StatusThroughLink(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    FailWithLastError();
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info;
  const bool known = GetFileInformationByHandle(h, &info) != 0;
  const DWORD type = GetFileType(h);
  if (!known) FailWithLastError();
  CloseHandle(h);
  if (!known) return std::nullopt;
  if (type != FILE_TYPE_DISK) return FileStatus{};
  return StatusFrom(info.dwFileAttributes, (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
}

}  // namespace

std::string NameOnDisk(const std::string& native) {
  // A device's name has no name on a disk.
  if (NamesADevice(native)) return native;
  const std::wstring path = Wide(native);
  std::wstring found(path.size() + MAX_PATH, L'\0');
  const DWORD n = GetLongPathNameW(path.c_str(), found.data(), static_cast<DWORD>(found.size()));
  if (n == 0 || n >= found.size()) return native;
  std::string name = Utf8(found.substr(0, n));
  for (char& c : name)
    if (IsSeparator(c)) c = kSeparator;
  return name;
}

std::optional<FileStatus> StatusOf(const std::string& native) {
  if (native.rfind("\\\\.\\", 0) == 0 || NamesADevice(native)) return FileStatus{};
  const std::wstring path = Wide(native);
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    FailWithLastError();
    return std::nullopt;
  }
  if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return StatusThroughLink(path);
  return StatusFrom(data.dwFileAttributes, (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow);
}

std::optional<std::vector<std::string>> EntriesOf(const std::string& native_dir) {
  std::string pattern = native_dir.empty() ? std::string(".") : native_dir;
  if (!IsSeparator(pattern.back())) pattern += '\\';
  WIN32_FIND_DATAW found;
  HANDLE h = FindFirstFileW(Wide(pattern + "*").c_str(), &found);
  if (h == INVALID_HANDLE_VALUE) {
    FailWithLastError();
    return std::nullopt;
  }
  std::vector<std::string> names;
  do {
    const std::string name = Utf8(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(h, &found));
  FindClose(h);
  return names;
}

bool MakeDirectory(const std::string& native_dir) {
  if (CreateDirectoryW(Wide(native_dir).c_str(), nullptr)) return true;
  if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED) return FailWithLastError();
  // A drive's root cannot be made and says "access denied": it is there all the same.
  const std::optional<FileStatus> there = StatusOf(native_dir);
  if (there && there->kind == FileKind::Directory) return true;
  errno = EEXIST;
  return false;
}

bool MayCreateFilesIn(const std::string& native_dir) {
  // Windows decides by the folder's access list, the user's groups and the policies together; a
  // file made and gone at once asks all of them. Its name is this process's own.
  std::string probe = native_dir;
  if (probe.empty() || !IsSeparator(probe.back())) probe += '\\';
  probe += ".korvelna-probe-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetCurrentThreadId());
  HANDLE h = CreateFileW(Wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FailWithLastError();
  CloseHandle(h);
  return true;
}

bool MayWrite(const std::string& native) {
  HANDLE h = CreateFileW(Wide(native).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FailWithLastError();
  CloseHandle(h);
  return true;
}

bool WriteFileDurably(const std::string& native, const std::uint8_t* bytes, std::size_t size) {
  HANDLE h = CreateFileW(Wide(native).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  if (h == INVALID_HANDLE_VALUE) return FailWithLastError();
  bool written = true;
  while (written && size > 0) {
    const DWORD piece = size > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(size);
    DWORD n = 0;
    written = WriteFile(h, bytes, piece, &n, nullptr) && n > 0;
    bytes += n;
    size -= n;
  }
  written = written && FlushFileBuffers(h);
  if (!written) FailWithLastError();
  const int error = errno;
  CloseHandle(h);
  errno = error;
  return written;
}

bool MoveOver(const std::string& from, const std::string& to) {
  // One rename that replaces what is there (ReplaceFileW goes through several, and refuses a
  // file that is not there yet), written through to the disk before it returns.
  if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return FailWithLastError();
  return true;
}

bool RemoveFile(const std::string& native) { return DeleteFileW(Wide(native).c_str()) ? true : FailWithLastError(); }

}  // namespace platform::os
