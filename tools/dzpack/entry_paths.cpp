/*
 * Translates between file paths and archive entry names, in both directions. EntryNameFor joins
 * path components with "\" and converts them to Windows-1251 for packing; UnpackTargetFor splits
 * an entry name and rebuilds it as a relative path for unpacking. Neither touches the disk, and
 * both report a problem through the refusal text instead of throwing it.
 */
#include "entry_paths.h"

#include <optional>
#include <vector>

#include "archive/archive_reader.h"
#include "platform/system/message_format.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace dzpack {
namespace {

// Keeps empty parts: "A\B\" gives "A", "B" and "". The result has at least one element, so
// parts.back() is valid for the caller. The views point into name and must not outlive it.
std::vector<std::string_view> SplitOnSeparators(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = name.find_first_of("\\/", start);
    parts.push_back(name.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

EntryName EntryNameFor(const std::filesystem::path& relative) {
  std::string utf8;
  for (const std::filesystem::path& part : relative) {
    const std::string component = part.string();
    // On systems where "\" is an ordinary file name character, the file "a\b" would otherwise get
    // the same entry name as file b in folder a.
    if (component.find('\\') != std::string::npos) {
      return {"", platform::Tr("the name holds a \"\\\", which archives use between folders")};
    }
    if (!utf8.empty()) utf8 += '\\';
    utf8 += component;
  }
  const std::optional<std::string> name = platform::Utf8ToCp1251(utf8);
  if (!name) return {"", platform::Tr("the name cannot be written in Windows-1251")};
  // The limit counts Windows-1251 bytes, so it is tested after the conversion; a Cyrillic letter
  // takes one byte here but two in UTF-8.
  if (name->size() > archive::kMaxEntryNameLength) {
    return {"", platform::Formatted(
                    platform::Tr("the entry name \"%s\" is %d bytes long; archives hold names of at most %d bytes"),
                    utf8, name->size(), archive::kMaxEntryNameLength)};
  }
  return {*name, ""};
}

UnpackTarget UnpackTargetFor(std::string_view name_cp1251) {
  // Comes first because the tests below read name_cp1251[0].
  if (name_cp1251.empty()) return {{}, platform::Tr("the name is empty")};
  if (name_cp1251.find('\0') != std::string_view::npos) return {{}, platform::Tr("the name holds a NUL byte")};
  if (name_cp1251[0] == '\\' || name_cp1251[0] == '/') return {{}, platform::Tr("the name is an absolute path")};
  if (name_cp1251.size() >= 2 && IsAsciiLetter(name_cp1251[0]) && name_cp1251[1] == ':') {
    return {{}, platform::Tr("the name starts with a drive letter")};
  }
  const std::vector<std::string_view> parts = SplitOnSeparators(name_cp1251);
  std::filesystem::path relative;
  for (std::string_view part : parts) {
    // Refused wherever it stands, even in "A\..\B", which would end up inside the folder after
    // all.
    if (part == "..") return {{}, platform::Tr("the name leads out of the folder through \"..\"")};
    // Empty and "." parts add nothing to the path: "A\\.\B" becomes A/B.
    if (part.empty() || part == ".") continue;
    relative /= platform::Cp1251ToUtf8(part);
  }
  // "A\" and "A\." name a folder rather than a file, although the loop has reduced both to the
  // path A.
  if (parts.back().empty() || parts.back() == "." || relative.empty()) {
    return {{}, platform::Tr("the name does not end in a file name")};
  }
  return {relative, ""};
}

}  // namespace dzpack
