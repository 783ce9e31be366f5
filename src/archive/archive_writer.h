#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace archive {

// Builds an archive pair that TDZFile reads: entries are laid out in the order they are added,
// each entry's bytes right after the previous one's.
class ArchiveWriter {
 public:
  // A native (UTF-8, "/") path; the index and data files are named as TDZFile::Open names them.
  explicit ArchiveWriter(const std::string& dbi_path);

  // Throws platform::Exception naming the entry when its name is over 80 bytes or when the
  // archive could no longer be read back (over 65535 entries, data past 2^31 bytes).
  void Add(std::string_view name_cp1251, std::span<const std::uint8_t> bytes);

  // Writes both files. On failure throws platform::Exception and leaves no file half-written.
  void Finish();

 private:
  std::string index_path_;
  std::string data_path_;
  std::vector<std::uint8_t> index_;
  std::vector<std::uint8_t> data_;
};

}  // namespace archive
