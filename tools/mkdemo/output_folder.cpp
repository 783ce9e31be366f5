/*
 * Guards and fills one output directory. The constructor loads the list an earlier run left and,
 * unless forced, throws on a file that is neither in it nor bookkeeping. Write and Claim then
 * gather names in written_, which Finish merges with the earlier names whose files still exist. A
 * name recorded after Finish reaches the list only if Finish is called again.
 */
#include "output_folder.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace mkdemo {

namespace fs = std::filesystem;
using platform::Formatted;
using platform::Tr;

namespace {
// Files that belong to the build rather than to anyone's content.
bool IsBookkeeping(const std::string& relative) {
  // Finish does not add the list's own name to it, so without this exemption a second run would
  // refuse the folder because of the list itself.
  return relative == OutputFolder::kListName || relative == ".mkdemo-stamp";
}
}  // namespace

OutputFolder::OutputFolder(fs::path root, bool force) : root_(std::move(root)) {
  std::error_code ec;
  if (fs::exists(root_, ec) && !fs::is_directory(root_, ec))
    throw std::runtime_error(root_.string() + ": " + Tr("exists and is not a folder"));
  fs::create_directories(root_, ec);
  if (ec) throw std::runtime_error(root_.string() + ": " + Formatted(Tr("cannot create the folder: %s"), ec.message()));

  // On a first run the list cannot be opened, the loop reads nothing and previous_ stays empty, so
  // other files already present count as foreign.
  std::ifstream list(root_ / kListName);
  for (std::string line; std::getline(list, line);)
    if (!line.empty()) previous_.insert(line);

  if (force) return;
  // An error while advancing ends the loop through ec and is thrown below, so a partly listed
  // folder is not accepted as a clean one.
  for (auto it = fs::recursive_directory_iterator(root_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_directory()) continue;
    // The generic form has "/" on Windows too, matching names such as "a/b.bmp" in the list.
    std::string relative = fs::relative(it->path(), root_).generic_string();
    if (IsBookkeeping(relative) || previous_.count(relative)) continue;
    throw std::runtime_error(
        root_.string() + ": " +
        Formatted(Tr("the folder holds files mkdemo did not write (%s); use --force to write into it anyway"),
                  relative));
  }
  if (ec) throw std::runtime_error(root_.string() + ": " + Formatted(Tr("cannot list the folder: %s"), ec.message()));
}

fs::path OutputFolder::PathOf(const std::string& relative) const { return root_ / fs::path(relative); }

void OutputFolder::Write(const std::string& relative, std::span<const std::uint8_t> bytes) {
  fs::path target = PathOf(relative);
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec)
    throw std::runtime_error(target.parent_path().string() + ": " +
                             Formatted(Tr("cannot create the folder: %s"), ec.message()));
  fs::path temporary = target;
  temporary += ".part";
  {
    // The stream lives only in this block, so the file is closed before the rename, which Windows
    // normally refuses for an open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error(temporary.string() + ": " + Tr("cannot write the file"));
  }
  fs::rename(temporary, target, ec);
  if (ec) throw std::runtime_error(target.string() + ": " + Formatted(Tr("cannot write the file: %s"), ec.message()));
  // Recorded only once the rename has succeeded, so a failed write adds no name.
  written_.insert(relative);
}

void OutputFolder::Claim(const std::string& relative) { written_.insert(relative); }

void OutputFolder::Finish() {
  // Files an earlier run wrote stay listed while they exist: they are still ours. Nothing is
  // ever deleted, so a damaged list can cost no one a file.
  std::set<std::string> listed = written_;
  for (const std::string& old : previous_) {
    std::error_code ec;
    if (fs::is_regular_file(PathOf(old), ec)) listed.insert(old);
  }
  std::ofstream list(root_ / kListName, std::ios::trunc);
  for (const std::string& name : listed) list << name << '\n';
  if (!list) throw std::runtime_error((root_ / kListName).string() + ": " + Tr("cannot write the file"));
}

}  // namespace mkdemo
