#include "archive/archive_picture.h"

#include <cstdint>

#include "platform/system/text_encoding.h"

namespace archive {

bool LoadPicture(TDZFile& archive, const std::string& name, platform::Picture& picture) {
  const std::string key = platform::UpperCaseCp1251(name);
  const TDZEntry* found = nullptr;
  int matches = 0;
  for (const TDZEntry& entry : archive.Entries) {
    if (entry.Name != key) continue;
    found = &entry;
    ++matches;
  }
  ReadAheadFile& data = archive.DataFile;
  // Extract itself serves all but one whole entry of the data file as it was opened: no entry
  // (the not-found text), several records of the name (each is copied in turn), an offset that
  // cannot be reached, an entry past the data file's end. The last bounds the read's buffer by
  // the file, whatever the record claims.
  const bool in_one_read =
      matches == 1 && found->Offset <= kMaxDataPosition && std::uint64_t{found->Offset} + found->Size <= data.Length();
  if (in_one_read) {
    // Extract reads whole kilobytes, so it leaves the data file at the next one past the entry
    // (or at the file's end), also when the bytes then turn out not to be a picture: one read
    // of as many does the same.
    const std::uint64_t kilobyte = TransferBuffer.size();
    const std::uint64_t whole_kilobytes = (std::uint64_t{found->Size} + kilobyte - 1) / kilobyte * kilobyte;
    const auto bytes = data.ReadIntoKeptBuffer(found->Offset, static_cast<std::size_t>(whole_kilobytes));
    if (bytes.size() >= found->Size) {
      picture.LoadFromBytes(bytes.data(), found->Size);
      return true;
    }
    // The data file has shrunk since it was opened: Extract reports that as it does.
  }
  auto stream = archive.Extract(name);
  picture.LoadFromStream(*stream);
  return matches > 0;
}

}  // namespace archive
