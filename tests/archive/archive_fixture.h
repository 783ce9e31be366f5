#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive_reader.h"
#include "support/test_system.h"

namespace archive_test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline std::string TextOf(const platform::MemoryStream& stream) {
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

// One index record exactly as it lies on disk. The length byte is given apart so that a test
// can store one that disagrees with the name.
inline Bytes IndexRecord(std::string_view name, std::uint8_t length_byte, std::uint32_t offset, std::uint32_t size) {
  Bytes record(archive::kIndexRecordSize, 0);
  record[0] = length_byte;
  std::copy(name.begin(), name.end(), record.begin() + archive::kRecordNameAt);
  for (int i = 0; i < 4; ++i) {
    record[archive::kRecordOffsetAt + i] = static_cast<std::uint8_t>(offset >> (8 * i));
    record[archive::kRecordSizeAt + i] = static_cast<std::uint8_t>(size >> (8 * i));
  }
  return record;
}

inline Bytes IndexRecord(std::string_view name, std::uint32_t offset, std::uint32_t size) {
  return IndexRecord(name, static_cast<std::uint8_t>(name.size()), offset, size);
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

inline Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder per test, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = fixture::MakeTemporaryFolder(); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes base.dzi and base.dzd into the folder and returns the name the game would pass to
  // Open (base.dbi).
  std::string WriteArchive(const std::string& base, const Bytes& index, const Bytes& data) {
    WriteFile(dir_ / (base + ".dzi"), index);
    WriteFile(dir_ / (base + ".dzd"), data);
    return (dir_ / (base + ".dbi")).generic_string();
  }

  std::filesystem::path dir_;
};

inline Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace archive_test
