// The menu's pictures, decoded from the menu archive while the menu is created.
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_picture.h"
#include "archive/archive_reader.h"
#include "menu/menu_screen.h"
#include "platform/graphics/picture_memory.h"
#include "platform/loop/application.h"
#include "platform/system/errors.h"
#include "platform/system/files.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace menu {
namespace {

// Counts the pictures that failed and keeps the first failure, so that a broken archive
// gives one report instead of 231 and creation goes on.
class PictureFailures {
 public:
  void Add(const std::string& utf8_what, const std::string& file) {
    if (count_++ == 0) {
      first_ = utf8_what;
      file_ = file;
    }
  }
  // Every picture failed for one reason (the archive could not be opened).
  void AddAll(const std::string& utf8_why, const std::string& file) {
    all_ = true;
    count_ = kMenuPictureCount;
    first_ = utf8_why;
    file_ = file;
  }
  void Report(platform::Application& application) const {
    if (count_ == 0) return;
    using platform::Formatted;
    using platform::TrN;
    if (all_)
      application.Errors().Show(Formatted(TrN("Cannot load the menu's %d picture: %s",
                                              "Cannot load the menu's %d pictures: %s", kMenuPictureCount),
                                          kMenuPictureCount, first_),
                                file_);
    else
      // TRANSLATORS: how many pictures failed, of how many the menu has, and the first failure.
      application.Errors().Show(
          Formatted(TrN("Cannot load %d of the menu's %d picture; the first: %s",
                        "Cannot load %d of the menu's %d pictures; the first: %s", kMenuPictureCount),
                    count_, kMenuPictureCount, first_),
          file_);
  }

 private:
  bool all_ = false;
  int count_ = 0;
  std::string first_;
  std::string file_;
};

// The archive's data file, which the entries come from.
std::string ArchiveFile() {
  return platform::ResolvePath(archive::ArchiveFileName(state::ContentRoot + state::kMenuArchiveName, ".dzd"));
}

// The file an error is about, or else the archive.
std::string FileOf(const std::exception& e) {
  const auto* about_file = dynamic_cast<const platform::Exception*>(&e);
  return about_file && !about_file->FileName().empty() ? about_file->FileName() : ArchiveFile();
}

// One picture from its entry. A missing or empty entry gives an empty picture without an
// error from the archive, but the menu cannot do without it either.
void LoadPicture(platform::Picture& picture, const std::string& entry, PictureFailures& failures) {
  const std::string name = platform::Cp1251ToUtf8(entry);
  try {
    const bool missing = !archive::LoadPicture(*state::MenuArchive, entry, picture);
    if (missing)
      failures.Add(platform::Formatted(platform::Tr("%s is not in the archive"), name), ArchiveFile());
    else if (picture.Empty())
      failures.Add(platform::Formatted(platform::Tr("%s is empty"), name), ArchiveFile());
  } catch (const std::exception& e) {
    picture = platform::Picture();
    failures.Add(name + ": " + e.what(), FileOf(e));
  }
}

}  // namespace

std::vector<std::pair<std::string, platform::Picture*>> MenuPictureEntries() {
  std::vector<std::pair<std::string, platform::Picture*>> entries;
  for (int fire = 0; fire < kFireCount; ++fire)
    for (int frame = 0; frame < kFireFrameCount; ++frame)
      entries.emplace_back("fire" + std::to_string(fire + 1) + "\\" + std::to_string(frame + 1) + ".bmp",
                           &FireFrames[fire][frame]);
  entries.emplace_back("men\\menMask.bmp", &MenuMask);
  for (int n = 0; n < kPanelFrameCount; ++n) {
    const std::string file = std::to_string(n) + ".bmp";
    entries.emplace_back("Loader\\" + file, &LoadFrames[n]);
    entries.emplace_back("saves\\" + file, &SaveFrames[n]);
    entries.emplace_back("men\\" + file, &MenuFrames[n]);
  }
  entries.emplace_back("menuBack.bmp", &MenuBackground);
  entries.emplace_back("svitok.bmp", &ListBackground);
  return entries;
}

void TForm2::LoadPictures(std::exception_ptr archive_error) {
  PictureFailures failures;
  if (archive_error) {
    try {
      std::rethrow_exception(archive_error);
    } catch (const std::exception& e) {
      failures.AddAll(e.what(), FileOf(e));
    }
  } else {
    // Kept to the end of the game, so made together, at start-up.
    platform::PictureBlocks blocks;
    for (const auto& [entry, picture] : MenuPictureEntries()) LoadPicture(*picture, entry, failures);
  }
  failures.Report(App());
}

}  // namespace menu
