/*
 * Builds a throwaway game folder out of links to the shared demo copy and lets tests alter loose
 * files or single archive entries in it. An archive is a .dzi index of fixed-size records and a
 * .dzd data file that the records point into. Edits load the index into memory, find the record,
 * change it and write the index back through Replace, which unlinks the old file first. Whatever
 * is changed must stop being a link before it is written, since a write through the link would
 * reach the shared copy and every other test using it.
 */
#include "support/demo_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "archive/archive_reader.h"
#include "platform/system/text_encoding.h"
#include "support/test_system.h"

namespace fixture {
namespace {

namespace fs = std::filesystem;

// The whole name must match, in any case: slot3 and SLOT12.new do, slot3.bak and slot.new do not.
bool IsSlotFile(const fs::path& path) {
  static const std::regex slot("slot[0-9]+(\\.new)?", std::regex::icase);
  return std::regex_match(path.filename().generic_string(), slot);
}

// Truncates whatever file is at the path, so a linked file has to be removed before this is
// called.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// The top byte is widened to unsigned first, because shifting it by 24 as an int could run into
// the sign bit.
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

// Stores the low 32 bits only; the 64-bit parameter lets callers pass file sizes directly.
void PutLe32(std::uint8_t* p, std::uint64_t value) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

DemoFolder::DemoFolder() {
  const fs::path source = KORVELNA_DEMO_COPY;
  // The iterator yields a folder before its contents, so each target folder exists by the time
  // files are linked into it.
  for (const auto& item : fs::recursive_directory_iterator(source)) {
    const fs::path target = fs::path(Path()) / fs::relative(item.path(), source);
    if (item.is_directory()) {
      fs::create_directories(target);
    } else if (item.is_regular_file() && !IsSlotFile(item.path()) &&
               item.path().filename().generic_string()[0] != '.') {
      LinkOrCopy(item.path().generic_string(), target.generic_string());
    }
  }
}

void DemoFolder::Replace(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
  // The link goes first, so the copy it shares its bytes with stays as it was.
  Remove(relative);
  WriteBytes(PathOf(relative), bytes);
}

// A file that is already absent is no error, which lets Replace create new files too, provided
// their folder exists.
void DemoFolder::Remove(const std::string& relative) const { fs::remove(PathOf(relative)); }

// Walks the records in order and returns the first match. Names are compared in upper case, so the
// entry's case does not matter. Each record starts with its name's length byte, and an incomplete
// record at the end is ignored.
std::size_t DemoFolder::RecordAt(const std::vector<std::uint8_t>& index, const std::string& entry) const {
  const std::string key = platform::UpperCaseCp1251(entry);
  for (std::size_t at = 0; at + archive::kIndexRecordSize <= index.size(); at += archive::kIndexRecordSize) {
    const std::string name(reinterpret_cast<const char*>(&index[at + archive::kRecordNameAt]), index[at]);
    if (platform::UpperCaseCp1251(name) == key) return at;
  }
  throw std::runtime_error("the demo content has no entry " + entry);
}

std::vector<std::uint8_t> DemoFolder::Entry(const std::string& archive, const std::string& entry) const {
  const std::vector<std::uint8_t> index = ReadBytes(PathOf(archive + ".dzi"));
  const std::size_t at = RecordAt(index, entry);
  const std::uint32_t offset = Le32(&index[at + archive::kRecordOffsetAt]);
  const std::uint32_t size = Le32(&index[at + archive::kRecordSizeAt]);
  std::ifstream data(PathOf(archive + ".dzd"), std::ios::binary);
  data.seekg(offset);
  std::vector<std::uint8_t> bytes(size);
  data.read(reinterpret_cast<char*>(bytes.data()), size);
  return bytes;
}

void DemoFolder::RemoveEntry(const std::string& archive, const std::string& entry) const {
  std::vector<std::uint8_t> index = ReadBytes(PathOf(archive + ".dzi"));
  const std::size_t at = RecordAt(index, entry);
  // The later records move up by one record size; the entry's bytes stay in the data file,
  // unreferenced.
  index.erase(index.begin() + static_cast<std::ptrdiff_t>(at),
              index.begin() + static_cast<std::ptrdiff_t>(at + archive::kIndexRecordSize));
  Replace(archive + ".dzi", index);
}

void DemoFolder::PointPastTheData(const std::string& archive, const std::string& entry) const {
  std::vector<std::uint8_t> index = ReadBytes(PathOf(archive + ".dzi"));
  // The size field is left alone. With a data file of 5000 bytes the record points to 6000.
  PutLe32(&index[RecordAt(index, entry) + archive::kRecordOffsetAt], fs::file_size(PathOf(archive + ".dzd")) + 1000);
  Replace(archive + ".dzi", index);
}

void DemoFolder::ReplaceEntry(const std::string& archive, const std::string& entry,
                              const std::vector<std::uint8_t>& bytes) const {
  std::vector<std::uint8_t> index = ReadBytes(PathOf(archive + ".dzi"));
  // Looked up before any file is touched, so an unknown entry throws with the folder unchanged.
  const std::size_t at = RecordAt(index, entry);
  const std::string data_path = PathOf(archive + ".dzd");
  // Taken before the append, as this is where the new bytes will start: 300 bytes added to a
  // 5000-byte file give offset 5000 and size 300.
  const std::uint64_t end = fs::file_size(data_path);
  const std::string copy = data_path + ".copy";
  fs::copy_file(data_path, copy);
  // The rename puts a private copy in the link's place; only then may the append below write to
  // this path.
  fs::rename(copy, data_path);
  std::ofstream(data_path, std::ios::binary | std::ios::app)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  PutLe32(&index[at + archive::kRecordOffsetAt], end);
  PutLe32(&index[at + archive::kRecordSizeAt], bytes.size());
  Replace(archive + ".dzi", index);
}

std::map<std::string, std::string> SlotFiles(const std::string& game_folder, const std::string& user_data_home) {
  std::map<std::string, std::string> files;
  auto take = [&](const fs::path& path) {
    if (!IsSlotFile(path)) return;
    const std::vector<std::uint8_t> bytes = ReadBytes(path.generic_string());
    files[path.generic_string()] = std::string(bytes.begin(), bytes.end());
  };
  // With an error code, a folder that does not exist gives an empty iteration instead of an
  // exception, so it simply adds no slots.
  std::error_code ignored;
  // The game folder is searched at its top level only, the user data folder at every depth.
  for (const auto& item : fs::directory_iterator(game_folder, ignored)) take(item.path());
  for (const auto& item : fs::recursive_directory_iterator(user_data_home + "/" + kUserDataFolderName, ignored))
    take(item.path());
  return files;
}

}  // namespace fixture
