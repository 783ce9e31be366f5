#pragma once
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A file open for reading at offsets: no seeks (each a system call, several microseconds on a
// virtual machine), and closed when this goes. It opens without waiting, so that a pipe put in
// a file's place holds nothing up.
class ReadOnlyFile {
 public:
  // Whether it opened, IsOpen says, and errno why not.
  explicit ReadOnlyFile(const std::string& native_path);
  ~ReadOnlyFile();
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The open file's status; false (errno) where the system cannot give it.
  bool Status(struct stat& st) const;
  // Up to `count` bytes from `offset`, fewer only where the file ends; nothing when the system
  // fails the read (errno).
  std::optional<std::size_t> ReadAt(std::uint64_t offset, void* buffer, std::size_t count) const;

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace platform
