// ReadOnlyFile on Windows: a handle that others may still write, rename or delete beside, read
// at offsets with ReadFile.
#include <windows.h>

#include <utility>

#include "platform/system/os/windows_text.h"
#include "platform/system/read_only_file.h"

namespace platform {
namespace {

// Opens a file or folder by its UTF-8 path and answers for its status and its bytes at given
// offsets through one handle. The class holds that handle as an integer, turned back into a HANDLE
// here for the API. System errors in opening, status and reading go through FailWithLastError, so
// callers find the reason in errno. Moving leaves kClosed behind, which keeps two objects from
// closing the same handle.
HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ReadOnlyFile::ReadOnlyFile(const std::string& native_path) : path_(native_path) {
  // Folders open too (FILE_FLAG_BACKUP_SEMANTICS), so that their status says what they are.
  HANDLE h =
      CreateFileW(os::Wide(native_path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    os::FailWithLastError();
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kClosed)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    // The handle held so far would leak if it were overwritten unclosed; the test above keeps
    // self-assignment from closing the handle it is about to keep.
    Close();
    path_ = std::move(other.path_);
    handle_ = std::exchange(other.handle_, kClosed);
  }
  return *this;
}

void ReadOnlyFile::Close() {
  if (handle_ != kClosed) CloseHandle(HandleOf(handle_));
  handle_ = kClosed;
}

std::optional<os::FileStatus> ReadOnlyFile::Status() const {
  os::FileStatus status;
  // A console, a printer port or a pipe opened in a file's place.
  if (GetFileType(HandleOf(handle_)) != FILE_TYPE_DISK) return status;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(HandleOf(handle_), &info)) {
    os::FailWithLastError();
    return std::nullopt;
  }
  const bool folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
  status.kind = folder ? os::FileKind::Directory : os::FileKind::Regular;
  // The size comes in two 32-bit halves, widened before the shift: high 1 and low 5 make
  // 4294967301.
  status.size = folder ? 0 : (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  // On a folder Windows does not take this attribute as a ban on making files inside, so it is not
  // reported there.
  status.read_only = !folder && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
  return status;
}

std::optional<std::size_t> ReadOnlyFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const {
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t got = 0;
  while (got < count) {
    const std::uint64_t at = offset + got;
    // The offset travels with the call, split into two halves, so a read does not depend on where
    // an earlier one left the file pointer.
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(at);
    place.OffsetHigh = static_cast<DWORD>(at >> 32);
    const std::size_t left = count - got;
    // ReadFile counts in 32 bits, so a long read goes in pieces of at most 1 GiB: 2.5 GiB takes
    // pieces of 1, 1 and 0.5.
    const DWORD piece = left > (DWORD{1} << 30) ? (DWORD{1} << 30) : static_cast<DWORD>(left);
    DWORD n = 0;
    if (!ReadFile(HandleOf(handle_), bytes + got, piece, &n, &place)) {
      // With an OVERLAPPED, a read starting at the end fails with this error instead of succeeding
      // with 0 bytes; both mean the end, and what was read so far is returned.
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      os::FailWithLastError();
      return std::nullopt;
    }
    if (n == 0) break;
    got += n;
  }
  return got;
}

}  // namespace platform
