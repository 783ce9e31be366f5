#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace dzpack {

// The entry name of a file found at `relative` under the folder being packed ("\" between
// components, Windows-1251), or why the file cannot become an entry.
struct EntryName {
  std::string name;
  std::string refusal;  // empty when the name is usable
};
EntryName EntryNameFor(const std::filesystem::path& relative);

// Where an entry is unpacked, relative to the target folder, or why it is refused: an entry
// name from an archive is untrusted and must not reach outside that folder.
struct UnpackTarget {
  std::filesystem::path relative;
  std::string refusal;  // empty when the path is usable
};
UnpackTarget UnpackTargetFor(std::string_view name_cp1251);

}  // namespace dzpack
