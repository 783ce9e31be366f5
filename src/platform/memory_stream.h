#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A growable in-memory byte stream with a position, as archives hand out entries.
// Readers load from the current position to the end.
class MemoryStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  // Writes at the position, growing the stream as needed; the position moves past it.
  void Write(const void* data, std::size_t count);
  // Reads up to count bytes from the position; returns how many were read.
  std::size_t Read(void* data, std::size_t count);

  void Clear() { bytes_.clear(); position_ = 0; }
  // Room for `capacity` bytes, so a stream filled piece by piece is not copied as it grows.
  void Reserve(std::size_t capacity) { bytes_.reserve(capacity); }
  std::size_t Size() const { return bytes_.size(); }
  std::size_t Position() const { return position_; }
  void Seek(std::size_t position) { position_ = position; }

  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // The bytes from the position to the end (empty when the position is at or past it).
  std::span<const std::uint8_t> Remaining() const;

 private:
  std::vector<std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace platform
