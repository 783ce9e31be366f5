#include "game/entry_pictures.h"

#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/text_encoding.h"
#include "state/game_state.h"

namespace game {

EntryPictures::EntryPictures(archive::TDZFile& archive, std::string archive_name, Missing missing)
    : archive_(archive), archive_name_(std::move(archive_name)), missing_(missing) {}

void EntryPictures::Load(const std::string& entry, platform::Picture& picture) {
  ++loaded_;
  if (!HasEntry(archive_, entry)) {
    picture = platform::Picture();
    if (missing_ == Missing::IsAFailure && ArchiveHoldsEntries(archive_)) Fail(entry, " is not in the archive");
    return;
  }
  try {
    archive::LoadPicture(archive_, entry, picture);
  } catch (const std::exception& e) {
    picture = platform::Picture();
    Fail(entry, std::string(": ") + e.what());
    return;
  }
  if (picture.Empty()) Fail(entry, " is empty");
}

void EntryPictures::Fail(const std::string& entry, const std::string& why) {
  if (failures_++ == 0) first_ = platform::Cp1251ToUtf8(entry) + why;
}

void EntryPictures::Report(platform::Application& application) {
  if (failures_ == 0) return;
  const std::string message =
      failures_ == 1 ? first_
                     : "Cannot load " + std::to_string(failures_) + " of " + std::to_string(loaded_) +
                           " pictures; the first: " + first_;
  failures_ = 0;
  application.ShowError(message, ArchiveDataFile(archive_name_));
}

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
