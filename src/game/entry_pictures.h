#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/picture.h"

namespace archive {
class TDZFile;
}
namespace platform {
class Application;
}

namespace game {

// What the game screen takes from one archive in one go (a level load, a find, the form's
// creation). A picture that cannot be had is left empty and the rest still load, so that the
// screen plays with whatever the content holds; the failures of the go are then reported
// together, once, naming the first entry that failed and the archive. Missing entries of an
// archive that is not open or holds nothing are not reported: that was, when it opened. A data
// file that cannot be read is one fault, whichever entries meet it: it is reported once a run.
class EntryPictures {
 public:
  // archive_name: as the game opens it (state::kMenuArchiveName, state::kLevelArchiveName). Where missing entries are
  // allowed, a missing entry is an empty picture and no failure.
  enum class Missing { IsAFailure, IsAllowed };
  EntryPictures(archive::TDZFile& archive, std::string archive_name, Missing missing = Missing::IsAFailure);
  void Load(const std::string& entry, platform::Picture& picture);
  // Something else of the go failed (a level's description): the whole message, naming the
  // entry.
  void Fail(const std::string& utf8_message);
  // Something else of the go could not be read from the archive.
  void FailReading(const std::string& entry, const std::exception& e);
  // Reports the failures not reported before, if any; then none are left to report.
  void Report(platform::Application& application);
  bool Failed() const { return !failures_.empty(); }

 private:
  void AddFailure(const std::string& utf8_message, const std::string& cause);

  archive::TDZFile& archive_;
  std::string archive_name_;
  Missing missing_;
  int asked_ = 0;
  struct Failure {
    std::string what;   // the entry's name and why, UTF-8
    std::string cause;  // set where the data file could not be read: the reason
  };
  std::vector<Failure> failures_;
};

// Why an archive entry gave no picture.
struct PictureFault {
  enum class Kind { NotInArchive, Empty, Unreadable };
  Kind kind = Kind::NotInArchive;
  std::string error;                  // Unreadable: the error's message, UTF-8
  bool data_file_unreadable = false;  // Unreadable: the archive's data file failed, not the picture
  // As the game words it, naming the entry: "<entry> is not in the archive", "<entry> is
  // empty", "<entry>: <error>", in the user's language.
  std::string Message(const std::string& cp1251_entry) const;
};

// Loads the picture of an archive entry as the game's screens do. An entry that gives no
// picture leaves it empty and says why.
std::optional<PictureFault> LoadEntryPicture(archive::TDZFile& archive, const std::string& entry,
                                             platform::Picture& picture);

// Forgets the unreadable data files reported (a new start in the same process).
void ForgetReportedArchiveFaults();

// Whether the archive opened and holds any entry at all.
bool ArchiveHoldsEntries(const archive::TDZFile& archive);
// Whether the archive holds an entry of that name (letter case aside).
bool HasEntry(const archive::TDZFile& archive, const std::string& entry);

// The archive's data file as a player finds it on the disk, for messages.
std::string ArchiveDataFile(const std::string& archive_name);

}  // namespace game
