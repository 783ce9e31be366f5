// An archive pair read as the game reads one: TDZFile::Open over an index and a data file,
// then Extract and the archive's picture loader for every name the index holds and for one it
// does not. The input is both files: its first two bytes give the index's length
// (little-endian), the index follows, and the rest is the data file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "platform/system/errors.h"
#include "support/game_fixture.h"

namespace {

void TakeOut(archive::TDZFile& archive, const std::string& name) {
  try {
    auto stream = archive.Extract(name);
    // What Extract hands out is either the whole entry at position 0 or the not-found text at
    // its end.
    if (stream->Position() != 0 && stream->Position() != stream->Size()) __builtin_trap();
  } catch (const platform::Exception&) {
  }
  try {
    platform::Picture picture;
    archive::LoadPicture(archive, name, picture);
  } catch (const platform::Exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fixture::TempDir folder;
  if (size < 2) return 0;
  const std::size_t claimed = data[0] | (data[1] << 8);
  const std::size_t index_length = std::min(claimed, size - 2);
  const std::uint8_t* index = data + 2;
  folder.WriteFile("fz.dzi", std::vector<std::uint8_t>(index, index + index_length));
  folder.WriteFile("fz.dzd", std::vector<std::uint8_t>(index + index_length, data + size));

  archive::TDZFile archive;
  try {
    archive.Open(folder.Path() + "/fz.dbi");
  } catch (const platform::Exception&) {
    // What was read before the failure stays usable.
  }
  std::vector<std::string> names;
  for (const archive::TDZEntry& entry : archive.Entries) names.push_back(entry.Name);
  for (const std::string& name : names) TakeOut(archive, name);
  TakeOut(archive, "lvl1\\config.txt");
  return 0;
}
