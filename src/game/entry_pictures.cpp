/*
 * Loads pictures from an archive for the game screen and gathers what went wrong, so that one go
 * ends in at most one message. EntryPictures::Load counts the request and passes it to
 * LoadEntryPicture, which tells a missing, an unreadable and an empty entry apart; failures wait
 * in a list until Report. A set shared by the whole process remembers the data-file faults already
 * reported, so a later go stays silent about them until ForgetReportedArchiveFaults clears it.
 */
#include "game/entry_pictures.h"

#include <set>

#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace game {
namespace {

// Archive and reason of every unreadable data file reported since the start.
std::set<std::string> reported_archive_faults;

}  // namespace

EntryPictures::EntryPictures(archive::TDZFile& archive, std::string archive_name, Missing missing)
    : archive_(archive), archive_name_(std::move(archive_name)), missing_(missing) {}

void EntryPictures::Load(const std::string& entry, platform::Picture& picture) {
  ++asked_;
  const std::optional<PictureFault> fault = LoadEntryPicture(archive_, entry, picture);
  if (!fault) return;
  // Only a missing entry can be excused. An empty or unreadable one is a failure even under
  // Missing::IsAllowed.
  if (fault->kind == PictureFault::Kind::NotInArchive &&
      (missing_ == Missing::IsAllowed || !ArchiveHoldsEntries(archive_)))
    return;
  // The cause pairs the archive's name with the reason, so the same error text from two archives
  // counts as two faults. An empty cause marks a failure that Report does not filter out.
  AddFailure(fault->Message(entry), fault->data_file_unreadable ? archive_name_ + ": " + fault->error : "");
}

void EntryPictures::Fail(const std::string& utf8_message) {
  ++asked_;
  AddFailure(utf8_message, "");
}

void EntryPictures::FailReading(const std::string& entry, const std::exception& e) {
  ++asked_;
  const bool data_file_unreadable = dynamic_cast<const archive::EInOutError*>(&e) != nullptr;
  AddFailure(platform::Cp1251ToUtf8(entry) + ": " + e.what(),
             data_file_unreadable ? archive_name_ + ": " + e.what() : "");
}

void EntryPictures::AddFailure(const std::string& utf8_message, const std::string& cause) {
  failures_.push_back({utf8_message, cause});
}

void EntryPictures::Report(platform::Application& application) {
  std::vector<Failure> failures;
  // The list is emptied first, so a second call with no new failure shows nothing.
  failures.swap(failures_);
  std::vector<const Failure*> fresh;
  for (const Failure& f : failures)
    if (f.cause.empty() || !reported_archive_faults.count(f.cause)) fresh.push_back(&f);
  if (fresh.empty()) return;
  // Causes are recorded only after the filter above has run, so entries of one go that share a new
  // fault all count: 3 failures among 8 requests give "Cannot load 3 of 8 entries" and the text of
  // the first.
  for (const Failure* f : fresh)
    if (!f->cause.empty()) reported_archive_faults.insert(f->cause);
  // TRANSLATORS: how many entries failed, of how many the screen asked for, and the first failure.
  const std::string message =
      fresh.size() == 1 ? fresh[0]->what
                        : platform::Formatted(platform::TrN("Cannot load %d of %d entry; the first: %s",
                                                            "Cannot load %d of %d entries; the first: %s", asked_),
                                              fresh.size(), asked_, fresh[0]->what);
  application.Errors().ShowOnce(message, ArchiveDataFile(archive_name_));
}

std::string PictureFault::Message(const std::string& cp1251_entry) const {
  const std::string entry = platform::Cp1251ToUtf8(cp1251_entry);
  switch (kind) {
    case Kind::NotInArchive:
      return platform::Formatted(platform::Tr("%s is not in the archive"), entry);
    case Kind::Empty:
      return platform::Formatted(platform::Tr("%s is empty"), entry);
    case Kind::Unreadable:
      break;
  }
  return entry + ": " + error;
}

std::optional<PictureFault> LoadEntryPicture(archive::TDZFile& archive, const std::string& entry,
                                             platform::Picture& picture) {
  if (!HasEntry(archive, entry)) {
    // The caller's picture may still hold an earlier image, which must not stand in for this
    // entry.
    picture = platform::Picture();
    return PictureFault{PictureFault::Kind::NotInArchive, "", false};
  }
  try {
    archive::LoadPicture(archive, entry, picture);
  } catch (const std::exception& e) {
    picture = platform::Picture();
    return PictureFault{PictureFault::Kind::Unreadable, e.what(),
                        dynamic_cast<const archive::EInOutError*>(&e) != nullptr};
  }
  if (picture.Empty()) return PictureFault{PictureFault::Kind::Empty, "", false};
  return std::nullopt;
}

void ForgetReportedArchiveFaults() { reported_archive_faults.clear(); }

bool ArchiveHoldsEntries(const archive::TDZFile& archive) {
  return archive.DataFile.IsOpen() && !archive.Entries.empty();
}

// Only the name asked for is upper-cased, so stored names must be in upper case already:
// "lvl1\BG.bmp" is looked up as "LVL1\BG.BMP".
bool HasEntry(const archive::TDZFile& archive, const std::string& entry) {
  const std::string key = platform::UpperCaseCp1251(entry);
  for (const archive::TDZEntry& e : archive.Entries)
    if (e.Name == key) return true;
  return false;
}

std::string ArchiveDataFile(const std::string& archive_name) {
  return platform::ResolvePath(archive::ArchiveFileName(state::ContentRoot + archive_name, ".dzd"));
}

}  // namespace game
