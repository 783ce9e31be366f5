#include "archive/archive_reader.h"

#include <algorithm>

#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace archive {

std::array<std::uint8_t, 1024> TransferBuffer;

namespace {

std::uint32_t ReadLittleEndian32(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The number of records an index of this length holds: length / 92 rounded to the nearest
// whole number, an exact half going to the even neighbour.
std::uint64_t RecordCount(std::uint64_t index_length) {
  const std::uint64_t whole = index_length / kIndexRecordSize;
  const std::uint64_t rest = index_length % kIndexRecordSize;
  const std::uint64_t half = kIndexRecordSize / 2;
  if (rest > half || (rest == half && whole % 2 == 1)) return whole + 1;
  return whole;
}

TDZEntry ParseRecord(const std::array<std::uint8_t, kIndexRecordSize>& record) {
  const std::size_t length = std::min<std::size_t>(record[0], kMaxEntryNameLength);
  TDZEntry entry;
  entry.Name =
      platform::UpperCaseCp1251(std::string_view(reinterpret_cast<const char*>(record.data() + kRecordNameAt), length));
  entry.Offset = ReadLittleEndian32(record.data() + kRecordOffsetAt);
  entry.Size = ReadLittleEndian32(record.data() + kRecordSizeAt);
  return entry;
}

}  // namespace

std::string ArchiveFileName(std::string_view archive_name, std::string_view extension) {
  const std::size_t last_separator = archive_name.find_last_of("\\/:");
  const std::size_t last_dot = archive_name.rfind('.');
  const bool has_extension =
      last_dot != std::string_view::npos && (last_separator == std::string_view::npos || last_dot > last_separator);
  std::string name(has_extension ? archive_name.substr(0, last_dot) : archive_name);
  name += extension;
  return name;
}

void TDZFile::Open(const std::string& name) {
  const std::string index_path = platform::ResolvePath(ArchiveFileName(name, ".dzi"));
  IndexFile.Open(index_path);
  DataFile.Open(platform::ResolvePath(ArchiveFileName(name, ".dzd")));

  const std::uint64_t records = RecordCount(IndexFile.Length());
  if (records > kMaxEntryCount) {
    throw EInOutError(EInOutError::kIndexTooLarge,
                      platform::Formatted(platform::Tr("Index \"%s\" holds too many entries: %d records, at most %d"),
                                          index_path, records, kMaxEntryCount));
  }
  EntryCount = static_cast<std::uint16_t>(records);
  Entries.assign(EntryCount, TDZEntry{});
  if (EntryCount == 0) return;

  // A length that is not a whole number of records ends in a short read, which raises; the
  // records before it stay in the table.
  std::array<std::uint8_t, kIndexRecordSize> record;
  for (std::size_t i = 0; !IndexFile.AtEnd(); ++i) {
    if (IndexFile.Read(record.data(), record.size()) < record.size()) {
      throw EInOutError::InFile(EInOutError::kReadBeyondEndOfFile, IndexFile.Path());
    }
    // The rounding never counts fewer records than the file holds whole, unless the file grew
    // since it was opened.
    if (i < Entries.size()) Entries[i] = ParseRecord(record);
  }
}

std::unique_ptr<platform::MemoryStream> TDZFile::Extract(const std::string& name) {
  auto stream = std::make_unique<platform::MemoryStream>();
  stream->Write(kNotFoundText.data(), kNotFoundText.size());

  const std::string key = platform::UpperCaseCp1251(name);
  for (const TDZEntry& entry : Entries) {
    if (entry.Name != key) continue;
    if (entry.Offset > kMaxDataPosition) throw EInOutError::InFile(EInOutError::kNegativeSeek, DataFile.Path());

    stream->Clear();
    DataFile.Seek(entry.Offset);
    // Room for the whole entry up front, but never more than the data file can supply,
    // whatever the record claims.
    const std::uint64_t available = DataFile.Length() > entry.Offset ? DataFile.Length() - entry.Offset : 0;
    stream->Reserve(static_cast<std::size_t>(std::min<std::uint64_t>(entry.Size, available)));
    // The whole kilobytes that the data file holds go straight into the stream, as that many
    // 1024-byte reads through TransferBuffer would put them there, without the copy through
    // it; a read that comes up short among them would have ended the copy below.
    const std::uint64_t kilobyte = TransferBuffer.size();
    const auto direct = static_cast<std::size_t>(
        std::min<std::uint64_t>(entry.Size / kilobyte * kilobyte, available / kilobyte * kilobyte));
    if (DataFile.Read(stream->Extend(direct).data(), direct) < direct)
      throw EInOutError::InFile(EInOutError::kReadBeyondEndOfFile, DataFile.Path());
    std::uint64_t copied = direct;
    while (copied < entry.Size) {
      const std::size_t n = DataFile.Read(TransferBuffer.data(), TransferBuffer.size());
      const std::uint64_t missing = entry.Size - copied;
      stream->Write(TransferBuffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(n, missing)));
      // A read comes up short only at the end of the data file; an entry that is not complete
      // by then is refused rather than handed out cut short.
      if (n < missing && n < TransferBuffer.size()) {
        throw EInOutError::InFile(EInOutError::kReadBeyondEndOfFile, DataFile.Path());
      }
      copied += n;
    }
    stream->Seek(0);
  }
  return stream;
}

}  // namespace archive
