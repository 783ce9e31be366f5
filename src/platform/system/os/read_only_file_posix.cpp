// ReadOnlyFile on a POSIX system (and in the browser, whose files are fetched as they are read):
// a descriptor opened without waiting, read with pread.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/system/fetched_files.h"
#include "platform/system/os/posix_file_status.h"
#include "platform/system/read_only_file.h"

namespace platform {

// Opens a native path and answers for its status and its bytes at given offsets through one
// descriptor. A failed open leaves open's -1 in handle_ and the reason in errno. Opening without
// O_NONBLOCK would hang on a pipe that has no writer. The path is kept because ReadAt names it to
// FetchBeforeReading. A move leaves kClosed behind, so one object alone closes the descriptor.
ReadOnlyFile::ReadOnlyFile(const std::string& native_path) : path_(native_path) {
  FetchBeforeOpening(native_path);
  handle_ = ::open(native_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile() { Close(); }

ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kClosed)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  if (this != &other) {
    Close();
    path_ = std::move(other.path_);
    handle_ = std::exchange(other.handle_, kClosed);
  }
  return *this;
}

void ReadOnlyFile::Close() {
  if (handle_ != kClosed) ::close(static_cast<int>(handle_));
  handle_ = kClosed;
}

std::optional<os::FileStatus> ReadOnlyFile::Status() const {
  struct stat st;
  if (::fstat(static_cast<int>(handle_), &st) != 0) return std::nullopt;
  return os::StatusFrom(st);
}

// Repeats pread until the buffer is full or the file ends; a signal's EINTR is tried again, and
// another error gives up the bytes already read. In a 100-byte file, 20 bytes asked at offset 90
// return 10.
std::optional<std::size_t> ReadOnlyFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const {
  FetchBeforeReading(path_, offset, count);
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(static_cast<int>(handle_), bytes + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace platform
