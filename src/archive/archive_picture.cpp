#include "archive/archive_picture.h"

#include <algorithm>
#include <cstdint>

#include "platform/text_encoding.h"

namespace archive {

void LoadPicture(TDZFile& archive, const std::string& name, platform::Picture& picture) {
  const std::string key = platform::UpperCaseCp1251(name);
  const TDZEntry* found = nullptr;
  int matches = 0;
  for (const TDZEntry& entry : archive.Entries) {
    if (entry.Name != key) continue;
    found = &entry;
    ++matches;
  }
  ReadAheadFile& data = archive.DataFile;
  const std::uint64_t end = found ? std::uint64_t{found->Offset} + found->Size : 0;
  // Extract itself serves all but one whole entry of a mapped data file: no entry (the
  // not-found text), several records of the name (each is copied in turn), an offset that
  // cannot be reached, an entry past the data file's end, a file the system would not map.
  const bool in_place = matches == 1 && found->Offset <= kMaxDataPosition && end <= data.Length() &&
                        !data.Mapped().empty() && end <= data.CurrentLength();
  if (!in_place) {
    auto stream = archive.Extract(name);
    picture.LoadFromStream(*stream);
    return;
  }
  // Extract reads whole kilobytes, so it leaves the data file at the next one past the entry,
  // also when the bytes then turn out not to be a picture.
  const std::uint64_t kilobyte = TransferBuffer.size();
  const std::uint64_t read_end = found->Offset + (std::uint64_t{found->Size} + kilobyte - 1) / kilobyte * kilobyte;
  data.Seek(std::min(read_end, data.Length()));
  picture.LoadFromBytes(data.Mapped().data() + found->Offset, found->Size);
}

}  // namespace archive
