#pragma once
#include <string>

#include "platform/picture.h"

namespace archive {
class TDZFile;
}
namespace platform {
class Application;
}

namespace game {

// Pictures of the game screen taken from one archive in one go (a level load, a find, the
// form's creation). A picture that cannot be had is left empty and the rest still load, so
// that the screen plays with whatever the content holds; the failures of the go are then
// reported together, once, naming the first entry that failed and the archive. Missing
// entries of an archive that is not open or holds nothing are not: that was reported once.
class EntryPictures {
 public:
  // archive_name: as the game opens it ("menu.dbi", "data1.dbi"). Where missing entries are
  // allowed, a missing entry is an empty picture and no failure.
  enum class Missing { IsAFailure, IsAllowed };
  EntryPictures(archive::TDZFile& archive, std::string archive_name, Missing missing = Missing::IsAFailure);
  void Load(const std::string& entry, platform::Picture& picture);
  // Reports the failures, if any; then none are left to report.
  void Report(platform::Application& application);
  bool Failed() const { return failures_ > 0; }

 private:
  void Fail(const std::string& entry, const std::string& why);

  archive::TDZFile& archive_;
  std::string archive_name_;
  Missing missing_;
  int loaded_ = 0;
  int failures_ = 0;
  std::string first_;
};

// Whether the archive opened and holds any entry at all.
bool ArchiveHoldsEntries(const archive::TDZFile& archive);
// Whether the archive holds an entry of that name (letter case aside).
bool HasEntry(const archive::TDZFile& archive, const std::string& entry);

// The archive's data file as a player finds it on the disk, for messages.
std::string ArchiveDataFile(const std::string& archive_name);

}  // namespace game
