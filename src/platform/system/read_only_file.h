// A file open for reading at offsets, on every system.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/system/os/os_files.h"

namespace platform {

// A file open for reading at offsets: no seeks (each a system call, several microseconds on a
// virtual machine), and closed when this goes. It opens without waiting, so that a pipe put in
// a file's place holds nothing up. Its forms per system are in os/.
class ReadOnlyFile {
 public:
  // Whether it opened, IsOpen says, and errno why not.
  explicit ReadOnlyFile(const std::string& native_path);
  ~ReadOnlyFile();
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsOpen() const { return handle_ != kClosed; }
  // The open file's status; nothing (errno) where the system cannot give it.
  std::optional<os::FileStatus> Status() const;
  // Up to `count` bytes from `offset`, fewer only where the file ends; nothing when the system
  // fails the read (errno).
  std::optional<std::size_t> ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const;

 private:
  static constexpr std::intptr_t kClosed = -1;
  void Close();

  std::string path_;                // for a file that is fetched as it is read
  std::intptr_t handle_ = kClosed;  // a file descriptor, or a Windows file handle
};

}  // namespace platform
