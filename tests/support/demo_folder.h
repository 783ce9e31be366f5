// Game folders made from the demo content, cheaply: the build copies the demo folder once for
// the tests, and each folder a test asks for is a folder of links to that copy (LinkOrCopy), in which a
// test replaces whole files (never writes into a linked one).
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace fixture {

// The bytes of a file, or nothing when it cannot be read.
std::vector<std::uint8_t> ReadBytes(const std::string& path);

class DemoFolder {
 public:
  // A new folder linked to the tests' copy of the demo content; save slots a developer
  // left in the demo folder are left out.
  DemoFolder();
  const std::string& Path() const { return dir_.Path(); }
  std::string PathOf(const std::string& relative) const { return Path() + "/" + relative; }

  // A loose file: replaced by these bytes, or removed.
  void Replace(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void Remove(const std::string& relative) const;

  // An entry of the archive "menu" or "data1" (its name as the game asks for it).
  std::vector<std::uint8_t> Entry(const std::string& archive, const std::string& entry) const;
  // The entry's index record taken out, so the archive no longer holds it.
  void RemoveEntry(const std::string& archive, const std::string& entry) const;
  // The entry's index record pointed past the end of the data file.
  void PointPastTheData(const std::string& archive, const std::string& entry) const;
  // The entry's bytes replaced: the data file gets a copy of its own with the new bytes at
  // its end, and the entry's record points there.
  void ReplaceEntry(const std::string& archive, const std::string& entry, const std::vector<std::uint8_t>& bytes) const;

 private:
  // The index record of the entry, by its byte position in the index.
  std::size_t RecordAt(const std::vector<std::uint8_t>& index, const std::string& entry) const;

  TempDir dir_;
};

// A digest of every slot file in a folder and under a user data home: names and contents.
std::map<std::string, std::string> SlotFiles(const std::string& game_folder, const std::string& user_data_home);

}  // namespace fixture
