#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/in_out_error.h"
#include "archive/read_ahead_file.h"
#include "platform/system/memory_stream.h"

namespace archive {

// The index file is a bare sequence of these records: a name length byte, 80 name bytes,
// 3 filler bytes, then the offset and the size as unsigned 32-bit little-endian numbers.
inline constexpr std::size_t kIndexRecordSize = 92;
inline constexpr std::size_t kMaxEntryNameLength = 80;
inline constexpr std::size_t kRecordNameAt = 1;
inline constexpr std::size_t kRecordOffsetAt = 84;
inline constexpr std::size_t kRecordSizeAt = 88;
inline constexpr std::size_t kMaxEntryCount = 65535;
// Positions of 2^31 and beyond failed on the original, which seeked with a signed 32-bit value.
inline constexpr std::uint32_t kMaxDataPosition = 0x7FFFFFFF;

// What Extract hands out for a name the archive does not hold: "404 Страница не найдена!"
// in Windows-1251.
inline constexpr std::string_view kNotFoundText =
    "404 \xD1\xF2\xF0\xE0\xED\xE8\xF6\xE0 \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED\xE0!";

// Every archive reads the last piece of an entry through this one buffer, so Extract is not
// re-entrant.
extern std::array<std::uint8_t, 1024> TransferBuffer;

// One index record in memory. Name is the stored name upper-cased, at most 80 bytes.
struct TDZEntry {
  std::string Name;
  std::uint32_t Offset = 0;
  std::uint32_t Size = 0;
};

// The name of one file of an archive pair: the archive's name with its extension replaced by
// the given one (".dzi" or ".dzd"), or with it appended when the last component has no ".".
std::string ArchiveFileName(std::string_view archive_name, std::string_view extension);

// A read-only archive pair: an index (".dzi") loaded whole at Open, and a data file (".dzd")
// from which Extract copies one entry at a time.
class TDZFile {
 public:
  // The archive's name in Windows-1251, as the game builds it ("...\menu.dbi"). Raises
  // EInOutError; whatever was loaded before the failure stays usable.
  void Open(const std::string& name);

  // A new stream with the named entry's bytes at position 0, or with the not-found text
  // positioned at its end. The name is matched without regard to letter case; of several
  // records with the name, the last one counts. Raises EInOutError when the data file fails.
  std::unique_ptr<platform::MemoryStream> Extract(const std::string& name);

  std::uint16_t EntryCount = 0;
  std::vector<TDZEntry> Entries;
  ReadAheadFile IndexFile;
  ReadAheadFile DataFile;
};

}  // namespace archive
