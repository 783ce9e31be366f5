#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>

namespace mkdemo {

// The folder mkdemo writes into. It keeps a list of the files it wrote (".mkdemo-files"),
// so that a later run knows which files are its own: it refuses a folder holding anything
// else unless forced, replaces only its own files, and never touches the others (the game's
// executable, the player's save slots).
class OutputFolder {
 public:
  // Throws std::runtime_error naming the folder and the first foreign file when the folder
  // holds files mkdemo did not write and `force` is false.
  OutputFolder(std::filesystem::path root, bool force);

  const std::filesystem::path& Root() const { return root_; }
  // The native path of a file in the folder; "/" separates components in `relative`.
  std::filesystem::path PathOf(const std::string& relative) const;

  // Writes the file through a temporary name, so a reader never sees half of it.
  void Write(const std::string& relative, std::span<const std::uint8_t> bytes);
  // Records a file written by someone else on mkdemo's behalf (the archive writer).
  void Claim(const std::string& relative);

  // Saves the list of files that are mkdemo's own.
  void Finish();

  static constexpr const char* kListName = ".mkdemo-files";

 private:
  std::filesystem::path root_;
  std::set<std::string> previous_;
  std::set<std::string> written_;
};

}  // namespace mkdemo
