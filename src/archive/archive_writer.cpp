/*
 * Collects an archive in memory as two byte buffers, index records and entry data, and puts them
 * on disk only in Finish. Add grows both buffers together, with each record pointing at the place
 * its bytes take in the data. Finish writes both buffers under temporary names before renaming
 * either.
 */
#include "archive/archive_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "archive/archive_reader.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace archive {
namespace {

// One more than kMaxDataPosition: a non-empty entry that fits starts at 0x7FFFFFFF at the latest,
// the last offset Extract accepts.
constexpr std::uint64_t kMaxDataLength = 0x80000000;

// Lowest byte first, as the reader joins them: 300 (0x12C) becomes 2C 01 00 00.
void PutLittleEndian32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Takes the error as a value because the callers' cleanup may change errno before this runs.
platform::Exception CannotWrite(const std::string& path, int error) {
  // TRANSLATORS: the file, then the system's description of the error.
  return platform::Exception(
      platform::Formatted(platform::Tr("Cannot write archive file \"%s\": %s"), path, std::strerror(error)));
}

// Writes the bytes to path + ".part" and returns that name; throws, leaving nothing, on failure.
std::string WritePart(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string part = path + ".part";
  std::FILE* file = std::fopen(part.c_str(), "wb");
  if (!file) {
    throw CannotWrite(path, errno);
  }
  // An archive without entries gives two empty files, which TDZFile::Open reads as zero records.
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int write_error = errno;
  // Closing flushes what is still buffered, so a full disk may show only here; the write's own
  // errno is saved beforehand because fclose can overwrite it.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    const int error = written ? errno : write_error;
    std::remove(part.c_str());
    throw CannotWrite(path, error);
  }
  return part;
}

}  // namespace

ArchiveWriter::ArchiveWriter(const std::string& dbi_path)
    : index_path_(ArchiveFileName(dbi_path, ".dzi")), data_path_(ArchiveFileName(dbi_path, ".dzd")) {}

// The limits are checked before either buffer is touched, so a refused entry leaves the earlier
// ones as they were. Repeated names are accepted, and Extract then serves the last one added.
void ArchiveWriter::Add(std::string_view name_cp1251, std::span<const std::uint8_t> bytes) {
  if (name_cp1251.size() > kMaxEntryNameLength) {
    throw platform::Exception(platform::Formatted(
        platform::Tr("Entry name \"%s\" is %d bytes long; an archive holds names of at most %d bytes"),
        platform::Cp1251ToUtf8(name_cp1251), name_cp1251.size(), kMaxEntryNameLength));
  }
  if (index_.size() / kIndexRecordSize >= kMaxEntryCount) {
    throw platform::Exception(
        platform::Formatted(platform::Tr("Entry \"%s\" does not fit: an archive holds at most %d entries"),
                            platform::Cp1251ToUtf8(name_cp1251), kMaxEntryCount));
  }
  if (data_.size() + bytes.size() > kMaxDataLength) {
    throw platform::Exception(
        platform::Formatted(platform::Tr("Entry \"%s\" does not fit: an archive's data file holds at most 2 GiB"),
                            platform::Cp1251ToUtf8(name_cp1251)));
  }

  // The zero fill also covers the unused name bytes and the filler. The record pointer is taken
  // after the resize, which may move the buffer.
  index_.resize(index_.size() + kIndexRecordSize, 0);
  std::uint8_t* record = index_.data() + index_.size() - kIndexRecordSize;
  record[0] = static_cast<std::uint8_t>(name_cp1251.size());
  std::memcpy(record + kRecordNameAt, name_cp1251.data(), name_cp1251.size());
  // The offset is the data's length before this entry is appended: entries of 10 and 5 bytes get
  // offsets 0 and 10.
  PutLittleEndian32(record + kRecordOffsetAt, static_cast<std::uint32_t>(data_.size()));
  PutLittleEndian32(record + kRecordSizeAt, static_cast<std::uint32_t>(bytes.size()));
  data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::Finish() {
  const std::string data_part = WritePart(data_path_, data_);
  std::string index_part;
  try {
    // WritePart removes its own part when it fails, which leaves only the data part to clean up.
    index_part = WritePart(index_path_, index_);
  } catch (...) {
    std::remove(data_part.c_str());
    throw;
  }
  const auto move_into_place = [&](const std::string& part, const std::string& path) {
    if (std::rename(part.c_str(), path.c_str()) != 0) {
      const int error = errno;
      // A part that was already renamed is no longer found under this name, and that result is
      // ignored.
      std::remove(data_part.c_str());
      std::remove(index_part.c_str());
      throw CannotWrite(path, error);
    }
  };
  // The data file goes in first: a reader never meets a new index over old data.
  move_into_place(data_part, data_path_);
  move_into_place(index_part, index_path_);
}

}  // namespace archive
