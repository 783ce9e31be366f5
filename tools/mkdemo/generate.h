#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace mkdemo {

// The parts of the content set; each can be made on its own.
inline const std::set<std::string> kAllParts = {"cursor", "menu", "levels", "sound", "films"};

struct Options {
  std::filesystem::path folder;
  bool force = false;
  std::set<std::string> parts = kAllParts;
  std::set<int> levels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};  // which levels data1 gets
  std::optional<std::filesystem::path> sheets;  // where to put contact sheets, if anywhere
  unsigned threads = 0;                         // 0: as many as the machine has, at most 4
};

// Makes the chosen parts and writes them into the folder. Throws std::runtime_error with a
// message naming the file and the fault.
void Generate(const Options& options);

}  // namespace mkdemo
