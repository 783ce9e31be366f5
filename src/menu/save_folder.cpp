#include "menu/save_folder.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "archive/archive_reader.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "state/game_files.h"
#include "state/game_state.h"

namespace menu {
namespace {

// FNV-1a, 64 bits: stable across builds and machines, which is all a folder name needs.
class Fnv1a {
 public:
  void Add(const std::uint8_t* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ data[i]) * 0x100000001B3ull;
  }
  void AddNumber(std::uint64_t n) {
    for (int i = 0; i < 8; ++i) {
      const std::uint8_t byte = static_cast<std::uint8_t>(n >> (8 * i));
      Add(&byte, 1);
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddIndex(Fnv1a& hash, const char* archive_name) {
  const std::string index = state::ContentRoot + archive::ArchiveFileName(archive_name, ".dzi");
  std::vector<std::uint8_t> bytes;
  try {
    if (platform::FileExists(index)) bytes = platform::ReadWholeFile(index);
  } catch (const platform::Exception&) {
    // An index that cannot be read counts as missing; the archive reports it when it opens.
  }
  hash.AddNumber(bytes.size());
  hash.Add(bytes.data(), bytes.size());
}

}  // namespace

std::string GameFingerprint() {
  Fnv1a hash;
  AddIndex(hash, state::kMenuArchiveName);
  AddIndex(hash, state::kLevelArchiveName);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return text;
}

std::string GameDataFolder() { return platform::UserDataDirectory("korvelna") + "/games/" + GameFingerprint(); }

}  // namespace menu
