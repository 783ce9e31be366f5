#include "game/entry_pictures.h"

#include <set>

#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "platform/system/text_encoding.h"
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
  if (fault->kind == PictureFault::Kind::NotInArchive &&
      (missing_ == Missing::IsAllowed || !ArchiveHoldsEntries(archive_)))
    return;
  AddFailure(entry, fault->Why(), fault->data_file_unreadable);
}

void EntryPictures::Fail(const std::string& entry, const std::string& why) {
  ++asked_;
  AddFailure(entry, why, false);
}

void EntryPictures::FailReading(const std::string& entry, const std::exception& e) {
  ++asked_;
  AddFailure(entry, std::string(": ") + e.what(), dynamic_cast<const archive::EInOutError*>(&e) != nullptr);
}

void EntryPictures::AddFailure(const std::string& entry, const std::string& why, bool data_file_unreadable) {
  failures_.push_back({platform::Cp1251ToUtf8(entry) + why, data_file_unreadable ? archive_name_ + why : ""});
}

void EntryPictures::Report(platform::Application& application) {
  std::vector<Failure> failures;
  failures.swap(failures_);
  std::vector<const Failure*> fresh;
  for (const Failure& f : failures)
    if (f.cause.empty() || !reported_archive_faults.count(f.cause)) fresh.push_back(&f);
  if (fresh.empty()) return;
  for (const Failure* f : fresh)
    if (!f->cause.empty()) reported_archive_faults.insert(f->cause);
  const std::string message = fresh.size() == 1 ? fresh[0]->what
                                                : "Cannot load " + std::to_string(fresh.size()) + " of " +
                                                      std::to_string(asked_) + " entries; the first: " + fresh[0]->what;
  application.Errors().ShowOnce(message, ArchiveDataFile(archive_name_));
}

std::string PictureFault::Why() const {
  switch (kind) {
    case Kind::NotInArchive:
      return " is not in the archive";
    case Kind::Empty:
      return " is empty";
    case Kind::Unreadable:
      break;
  }
  return ": " + error;
}

std::optional<PictureFault> LoadEntryPicture(archive::TDZFile& archive, const std::string& entry,
                                             platform::Picture& picture) {
  if (!HasEntry(archive, entry)) {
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
