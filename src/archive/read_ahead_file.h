#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/system/fetched_files.h"
#include "platform/system/read_only_file.h"

namespace archive {

// A file opened read-only by the archive reader. The reader copies entries in 1 KiB pieces;
// reads are served from a read-ahead window so that each piece does not cost a system call.
// The file closes when the object goes away.
class ReadAheadFile {
 public:
  static constexpr std::size_t kWindowSize = 64 * 1024;
  // A system call costs as much as copying several kilobytes; a quarter of a megabyte still
  // stays in the processor's cache while its pictures are decoded. Where files are fetched,
  // bytes read ahead are bytes on the wire that may never be used: nothing is read ahead.
  static constexpr std::size_t kKeptReadAhead = platform::kFilesAreFetched ? 0 : 256 * 1024;

  ReadAheadFile() = default;
  ReadAheadFile(ReadAheadFile&& other) noexcept;
  ReadAheadFile& operator=(ReadAheadFile&& other) noexcept;
  ReadAheadFile(const ReadAheadFile&) = delete;
  ReadAheadFile& operator=(const ReadAheadFile&) = delete;
  ~ReadAheadFile();

  // Raises EInOutError when the file cannot be opened.
  void Open(const std::string& native_path);
  bool IsOpen() const { return file_.has_value(); }

  // The length the file had when it was opened.
  std::uint64_t Length() const { return length_; }
  const std::string& Path() const { return path_; }
  std::uint64_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= length_; }
  void Seek(std::uint64_t position) { position_ = position; }

  // Reads up to count bytes from the position and moves past them; fewer only where the file
  // ends. Raises EInOutError when the system fails the read.
  std::size_t Read(void* destination, std::size_t count);

  // Reads up to count bytes from offset into a buffer the file keeps for the next such read,
  // and moves the position past them: one system call for a whole entry, and no new memory
  // for an entry no larger than one read before, until a small read gives a buffer grown for
  // a large entry back. A read takes at least kKeptReadAhead bytes,
  // so the small entries that follow it (the menu's fire frames lie one after the other) are
  // handed out from the same read. Fewer bytes only where the file ends; they stay valid
  // until the next call. Raises EInOutError when the system fails the read.
  std::span<const std::uint8_t> ReadIntoKeptBuffer(std::uint64_t offset, std::size_t count);

 private:
  void Close();
  // Reads from the file at an offset until count bytes or the end of the file.
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* destination, std::size_t count);

  std::optional<platform::ReadOnlyFile> file_;
  std::string path_;
  std::uint64_t length_ = 0;
  std::uint64_t position_ = 0;
  std::unique_ptr<std::uint8_t[]> window_;
  std::uint64_t window_start_ = 0;
  std::size_t window_size_ = 0;
  std::unique_ptr<std::uint8_t[]> kept_;
  std::size_t kept_capacity_ = 0;
  std::uint64_t kept_start_ = 0;  // the kept bytes' place in the file
  std::size_t kept_size_ = 0;
  bool kept_reached_end_ = false;  // the read that filled them stopped at the file's end
};

}  // namespace archive
