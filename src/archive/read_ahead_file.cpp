#include "archive/read_ahead_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "archive/in_out_error.h"

namespace archive {

ReadAheadFile::ReadAheadFile(ReadAheadFile&& other) noexcept
    : file_(std::exchange(other.file_, std::nullopt)),
      length_(std::exchange(other.length_, 0)),
      position_(std::exchange(other.position_, 0)),
      window_(std::move(other.window_)),
      window_start_(std::exchange(other.window_start_, 0)),
      window_size_(std::exchange(other.window_size_, 0)),
      kept_(std::move(other.kept_)),
      kept_capacity_(std::exchange(other.kept_capacity_, 0)),
      kept_start_(std::exchange(other.kept_start_, 0)),
      kept_size_(std::exchange(other.kept_size_, 0)),
      kept_reached_end_(std::exchange(other.kept_reached_end_, false)) {}

ReadAheadFile& ReadAheadFile::operator=(ReadAheadFile&& other) noexcept {
  if (this != &other) {
    Close();
    file_ = std::exchange(other.file_, std::nullopt);
    length_ = std::exchange(other.length_, 0);
    position_ = std::exchange(other.position_, 0);
    window_ = std::move(other.window_);
    window_start_ = std::exchange(other.window_start_, 0);
    window_size_ = std::exchange(other.window_size_, 0);
    kept_ = std::move(other.kept_);
    kept_capacity_ = std::exchange(other.kept_capacity_, 0);
    kept_start_ = std::exchange(other.kept_start_, 0);
    kept_size_ = std::exchange(other.kept_size_, 0);
    kept_reached_end_ = std::exchange(other.kept_reached_end_, false);
  }
  return *this;
}

ReadAheadFile::~ReadAheadFile() { Close(); }

void ReadAheadFile::Close() {
  file_.reset();
  kept_size_ = 0;  // bytes of a closed file are never handed out
  kept_reached_end_ = false;
}

void ReadAheadFile::Open(const std::string& native_path) {
  Close();
  path_ = native_path;
  // Without waiting: a pipe put in the archive's place reads as an empty file, where opening it
  // would wait for a writer.
  platform::ReadOnlyFile file(native_path);
  if (!file.IsOpen()) throw EInOutError::FromErrno(errno, path_);
  const std::optional<platform::os::FileStatus> info = file.Status();
  if (!info) throw EInOutError::FromErrno(errno, path_);
  file_ = std::move(file);
  length_ = info->size;
  position_ = 0;
  window_size_ = 0;
}

std::span<const std::uint8_t> ReadAheadFile::ReadIntoKeptBuffer(std::uint64_t offset, std::size_t count) {
  const std::uint64_t kept_end = kept_start_ + kept_size_;
  const bool kept = offset >= kept_start_ && (offset + count <= kept_end || (kept_reached_end_ && offset <= kept_end));
  if (!kept) {
    const std::size_t wanted = std::max(count, kKeptReadAhead);
    // A buffer grown for one large entry goes back to the read-ahead size at the next
    // small read: a data file that once served a screen-sized picture does not hold that
    // much memory for the rest of the game.
    if (wanted > kept_capacity_ || (wanted == kKeptReadAhead && kept_capacity_ > kKeptReadAhead)) {
      // Not cleared: every byte handed out is read first.
      kept_.reset(new std::uint8_t[wanted]);
      kept_capacity_ = wanted;
    }
    kept_start_ = offset;
    kept_size_ = 0;  // nothing valid should the read fail
    kept_size_ = ReadAt(offset, kept_.get(), wanted);
    kept_reached_end_ = kept_size_ < wanted;
  }
  const std::size_t from = static_cast<std::size_t>(offset - kept_start_);
  const std::size_t n = std::min<std::size_t>(count, kept_size_ - from);
  position_ = offset + n;
  return {kept_.get() + from, n};
}

std::size_t ReadAheadFile::ReadAt(std::uint64_t offset, std::uint8_t* destination, std::size_t count) {
  const std::optional<std::size_t> done = file_->ReadAt(offset, destination, count);
  if (!done) throw EInOutError::FromErrno(errno, path_);
  return *done;
}

std::size_t ReadAheadFile::Read(void* destination, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(destination);
  std::size_t done = 0;
  while (done < count) {
    // The first comparison keeps the unsigned subtraction from wrapping when the position lies
    // before the window.
    const bool in_window = position_ >= window_start_ && position_ - window_start_ < window_size_;
    if (in_window) {
      const std::size_t from = static_cast<std::size_t>(position_ - window_start_);
      // With a full window at 0 and the position at 65000, a 1024-byte read takes 536 bytes here,
      // refills at 65536 and takes the other 488 on the next pass.
      const std::size_t n = std::min(count - done, window_size_ - from);
      std::memcpy(out + done, window_.get() + from, n);
      done += n;
      position_ += n;
      continue;
    }
    if (count - done >= kWindowSize) {
      // A large read gains nothing from the window.
      const std::size_t n = ReadAt(position_, out + done, count - done);
      done += n;
      position_ += n;
      break;
    }
    if (!window_) window_ = std::make_unique<std::uint8_t[]>(kWindowSize);
    window_start_ = position_;
    window_size_ = ReadAt(position_, window_.get(), kWindowSize);
    // At the end of the file the window stays empty; without this break the loop would never
    // finish.
    if (window_size_ == 0) break;
  }
  return done;
}

}  // namespace archive
