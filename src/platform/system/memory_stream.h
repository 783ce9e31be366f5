#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

// A growable in-memory byte stream with a position, as archives hand out entries.
// Readers load from the current position to the end.
class MemoryStream {
 public:
  // Writes at the position, growing the stream as needed; the position moves past it.
  void Write(const void* data, std::size_t count);
  // Reads up to count bytes from the position; returns how many were read.
  std::size_t Read(void* data, std::size_t count);
  // Makes the stream count bytes longer and returns those bytes for the caller to fill (they
  // hold nothing defined until then), so a reader can put data straight into the stream
  // without a copy through a buffer of its own. The position moves to the new end.
  std::span<std::uint8_t> Extend(std::size_t count);

  // Size and position 0; the room stays for the next filling.
  void Clear() {
    size_ = 0;
    position_ = 0;
  }
  // Room for `capacity` bytes, so a stream filled piece by piece is not copied as it grows.
  void Reserve(std::size_t capacity);
  std::size_t Size() const { return size_; }
  std::size_t Position() const { return position_; }
  void Seek(std::size_t position) { position_ = position; }

  std::span<const std::uint8_t> Bytes() const { return {bytes_.get(), size_}; }
  // The bytes from the position to the end (empty when the position is at or past it).
  std::span<const std::uint8_t> Remaining() const;

 private:
  // Grows to new_size; the new bytes are left as they are. Every byte is written before it is
  // read, and zeroing megabytes of a picture only to overwrite them costs a pass over memory.
  void Resize(std::size_t new_size);

  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  std::size_t position_ = 0;
};

}  // namespace platform
