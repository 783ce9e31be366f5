/*
 * Builds, lists, extracts from and unpacks resource archives. Names are handled as UTF-8 towards
 * the user and as Windows-1251 towards the archive reader, with the conversions made where the two
 * meet. Create settles every entry name before it constructs the writer, while the three reading
 * commands start from OpenArchive. A thrown Failure ends a command; Create and Unpack report a
 * single bad entry through ReportError, go on to the next one and return 1 at the end.
 */
#include "dzpack_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <vector>

#include "archive/archive_reader.h"
#include "archive/archive_writer.h"
#include "entry_paths.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace dzpack {
namespace fs = std::filesystem;
namespace {

void ReportError(const std::string& message) { std::cerr << "dzpack: " << message << '\n'; }

// The reader takes names as the game builds them, in Windows-1251.
archive::TDZFile OpenArchive(const std::string& archive_path) {
  // An empty optional means the path has characters outside Windows-1251, so it must be tested
  // before *name is used.
  const std::optional<std::string> name = platform::Utf8ToCp1251(archive_path);
  if (!name) {
    throw Failure(archive_path + ": " +
                  platform::Tr("the archive reader takes paths in Windows-1251, and this one cannot be written in it"));
  }
  archive::TDZFile archive;
  // The reader's error becomes a Failure whose text leads with the path as the user gave it, not
  // with its Windows-1251 form.
  try {
    archive.Open(*name);
  } catch (const archive::EInOutError& e) {
    throw Failure(archive_path + ": " + e.what());
  }
  return archive;
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  if (in) {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // A file that could not be opened leaves the stream failed without eof and ends up here. An
  // empty file passes and gives an empty vector.
  if (!in && !in.eof())
    throw Failure(path.string() + ": " + platform::Formatted(platform::Tr("cannot read: %s"), std::strerror(errno)));
  return bytes;
}

void WriteWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing pushes out the buffered bytes, so a full disk shows in the test below; left to the
  // destructor, that failure would go unnoticed.
  out.close();
  if (!out)
    throw Failure(path.string() + ": " + platform::Formatted(platform::Tr("cannot write: %s"), std::strerror(errno)));
}

}  // namespace

int Create(const std::string& archive_path, const std::string& folder) {
  const fs::path root(folder);
  if (!fs::is_directory(root)) throw Failure(folder + ": " + platform::Tr("not a folder"));

  struct Item {
    std::string name;
    fs::path file;
  };
  std::vector<Item> items;
  bool refused = false;
  for (const fs::directory_entry& found : fs::recursive_directory_iterator(root)) {
    // Folders are walked but not stored, so an empty folder leaves no trace in the archive.
    if (!found.is_regular_file()) continue;
    const EntryName entry = EntryNameFor(found.path().lexically_relative(root));
    // A refusal does not end the walk, so one run can name all the files that need renaming.
    if (!entry.refusal.empty()) {
      ReportError(found.path().string() + ": " + entry.refusal);
      refused = true;
      continue;
    }
    items.push_back({entry.name, found.path()});
  }
  // This must stay ahead of the writer: one refused file means that no archive is begun.
  if (refused) {
    ReportError(platform::Tr("nothing written"));
    return 1;
  }

  // The same folder always gives the same bytes, whatever order the file system lists it in.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
  archive::ArchiveWriter writer(archive_path);
  // Each file's bytes are read just before they are added, so this loop never holds the whole
  // folder in memory.
  for (const Item& item : items) writer.Add(item.name, ReadWholeFile(item.file));
  writer.Finish();
  return 0;
}

int List(const std::string& archive_path) {
  const archive::TDZFile archive = OpenArchive(archive_path);
  for (const archive::TDZEntry& entry : archive.Entries) {
    std::cout << platform::Cp1251ToUtf8(entry.Name) << '\t' << entry.Offset << '\t' << entry.Size << '\n';
  }
  // Output may sit in the buffer until now; without the flush a closed pipe or full disk could be
  // missed and the command would return 0.
  std::cout.flush();
  if (!std::cout) throw Failure(platform::Tr("cannot write to standard output"));
  return 0;
}

int ExtractToStandardOutput(const std::string& archive_path, const std::string& entry_name) {
  archive::TDZFile archive = OpenArchive(archive_path);
  const std::optional<std::string> name = platform::Utf8ToCp1251(entry_name);
  std::unique_ptr<platform::MemoryStream> stream;
  try {
    // A name that Windows-1251 cannot express cannot be in the archive. The stream then stays null
    // and the user gets the ordinary "no entry" message.
    if (name) stream = archive.Extract(*name);
  } catch (const archive::EInOutError& e) {
    throw Failure(archive_path + ": " + platform::Formatted(platform::Tr("entry \"%s\": %s"), entry_name, e.what()));
  }
  // Only the not-found text comes back positioned past its start.
  if (!stream || stream->Position() != 0)
    throw Failure(platform::Formatted(platform::Tr("no entry named %s"), entry_name));
  const auto bytes = stream->Remaining();
  // fwrite may only fill the buffer, so the flush is part of the test for success.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    throw Failure(platform::Formatted(platform::Tr("cannot write to standard output: %s"), std::strerror(errno)));
  }
  return 0;
}

int Unpack(const std::string& archive_path, const std::string& folder) {
  archive::TDZFile archive = OpenArchive(archive_path);
  const fs::path root(folder);
  // Done before the loop, so even an archive without entries leaves the folder behind. A folder
  // that already exists is accepted.
  fs::create_directories(root);

  bool failed = false;
  for (const archive::TDZEntry& entry : archive.Entries) {
    const std::string name = platform::Cp1251ToUtf8(entry.Name);
    // The decision is made on the raw Windows-1251 name; the UTF-8 copy serves the messages only.
    const UnpackTarget target = UnpackTargetFor(entry.Name);
    if (!target.refusal.empty()) {
      // TRANSLATORS: the entry's name, then why it is refused.
      ReportError(platform::Formatted(platform::Tr("refusing entry \"%s\": %s; not written"), name, target.refusal));
      failed = true;
      continue;
    }
    // The try block covers one entry, so a failed read, folder or write costs that entry alone.
    // Should two entries lead to the same path, the later one replaces the earlier, as
    // WriteWholeFile truncates.
    try {
      const std::unique_ptr<platform::MemoryStream> stream = archive.Extract(entry.Name);
      const fs::path path = root / target.relative;
      fs::create_directories(path.parent_path());
      WriteWholeFile(path, stream->Remaining());
    } catch (const std::exception& e) {
      ReportError(platform::Formatted(platform::Tr("entry \"%s\": %s"), name, e.what()));
      failed = true;
    }
  }
  return failed ? 1 : 0;
}

}  // namespace dzpack
