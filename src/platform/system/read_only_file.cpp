/*
 * Opens a file and reads it by offset with pread, which leaves no shared file position to keep;
 * the fetching hooks run before the open and before each read.
 */
#include "platform/system/read_only_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/fetched_files.h"

namespace platform {

ReadOnlyFile::ReadOnlyFile(const std::string& native_path) : path_(native_path) {
  FetchBeforeOpening(native_path);
  fd_ = ::open(native_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool ReadOnlyFile::Status(struct stat& st) const { return ::fstat(fd_, &st) == 0; }

std::optional<std::size_t> ReadOnlyFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const {
  FetchBeforeReading(path_, offset, count);
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  std::size_t got = 0;
  while (got < count) {
    // One call may return fewer bytes than asked, so the loop continues from offset + got until
    // count is reached or the file ends.
    const ssize_t n = ::pread(fd_, bytes + got, count - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

}  // namespace platform
