#include "platform/system/memory_stream.h"

#include <algorithm>
#include <cstring>

namespace platform {

void MemoryStream::Reserve(std::size_t capacity) {
  if (capacity <= capacity_) return;
  // Left uninitialised (new without "()"): every byte is written before it is read.
  std::unique_ptr<std::uint8_t[]> bigger(new std::uint8_t[capacity]);
  if (size_ > 0) std::memcpy(bigger.get(), bytes_.get(), size_);
  bytes_ = std::move(bigger);
  capacity_ = capacity;
}

void MemoryStream::Resize(std::size_t new_size) {
  // Doubling keeps a stream written in small pieces from being copied at every piece.
  if (new_size > capacity_) Reserve(std::max(new_size, capacity_ * 2));
  size_ = new_size;
}

void MemoryStream::Write(const void* data, std::size_t count) {
  if (count == 0) return;
  if (position_ > size_) {
    // A gap left by seeking past the end reads as zeros.
    const std::size_t gap_start = size_;
    // With size 4 and position 10, bytes 4 to 9 become zero before the new data lands at 10.
    Resize(position_);
    std::memset(bytes_.get() + gap_start, 0, position_ - gap_start);
  }
  if (position_ + count > size_) Resize(position_ + count);
  std::memcpy(bytes_.get() + position_, data, count);
  position_ += count;
}

std::size_t MemoryStream::Read(void* data, std::size_t count) {
  if (position_ >= size_) return 0;
  // The check above keeps this unsigned difference from wrapping.
  const std::size_t n = std::min(count, size_ - position_);
  std::memcpy(data, bytes_.get() + position_, n);
  position_ += n;
  return n;
}

std::span<std::uint8_t> MemoryStream::Extend(std::size_t count) {
  const std::size_t old_size = size_;
  Resize(size_ + count);
  position_ = size_;
  return {bytes_.get() + old_size, count};
}

std::span<const std::uint8_t> MemoryStream::Remaining() const {
  if (position_ >= size_) return {};
  return Bytes().subspan(position_);
}

}  // namespace platform
