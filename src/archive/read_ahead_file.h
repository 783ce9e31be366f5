#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace archive {

// A file opened read-only by the archive reader. The reader copies entries in 1 KiB pieces;
// reads are served from a read-ahead window so that each piece does not cost a system call.
// The file closes when the object goes away.
class ReadAheadFile {
 public:
  static constexpr std::size_t kWindowSize = 64 * 1024;

  ReadAheadFile() = default;
  ReadAheadFile(ReadAheadFile&& other) noexcept;
  ReadAheadFile& operator=(ReadAheadFile&& other) noexcept;
  ReadAheadFile(const ReadAheadFile&) = delete;
  ReadAheadFile& operator=(const ReadAheadFile&) = delete;
  ~ReadAheadFile();

  // Raises EInOutError when the file cannot be opened.
  void Open(const std::string& native_path);
  bool IsOpen() const { return fd_ >= 0; }

  // The length the file had when it was opened.
  std::uint64_t Length() const { return length_; }
  const std::string& Path() const { return path_; }
  std::uint64_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= length_; }
  void Seek(std::uint64_t position) { position_ = position; }

  // Reads up to count bytes from the position and moves past them; fewer only where the file
  // ends. Raises EInOutError when the system fails the read.
  std::size_t Read(void* destination, std::size_t count);

  // The file's first Length() bytes mapped into memory, to be read in place; empty where the
  // system cannot map the file. Mapped at the first call, kept until the file closes. A
  // mapped byte that the file no longer holds cannot be read (the process would fault), so
  // check CurrentLength() just before reading.
  std::span<const std::uint8_t> Mapped();
  // The file's length now, which differs from Length() when it changed since it was opened.
  std::uint64_t CurrentLength() const;

 private:
  void Close();
  // Reads from the file at an offset until count bytes or the end of the file.
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* destination, std::size_t count);

  int fd_ = -1;
  std::string path_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::unique_ptr<std::uint8_t[]> window_;
  std::uint64_t window_start_ = 0;
  std::size_t window_size_ = 0;
  void* map_ = nullptr;
  bool map_tried_ = false;
};

}  // namespace archive
