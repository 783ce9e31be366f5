// The OS room's files on a POSIX system.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/os/os_files.h"
#include "platform/system/os/posix_file_status.h"

namespace platform::os {

// Wraps POSIX file calls so that failure comes back as false or nullopt, with the reason left in
// errno where a system call failed. Durability takes two steps: WriteFileDurably flushes a file's
// contents, and MoveOver flushes the folder that holds the new name.
bool IsSeparator(char c) { return c == '/'; }

std::size_t RootLength(const std::string& native) { return !native.empty() && native[0] == '/' ? 1 : 0; }

std::string NameOnDisk(const std::string& native) { return native; }

std::optional<FileStatus> StatusOf(const std::string& native) {
  struct stat st;
  // stat follows symbolic links, so a link reports its target and a dangling one gives nullopt.
  if (::stat(native.c_str(), &st) != 0) return std::nullopt;
  return StatusFrom(st);
}

std::optional<std::vector<std::string>> EntriesOf(const std::string& native_dir) {
  DIR* d = ::opendir(native_dir.empty() ? "." : native_dir.c_str());
  if (!d) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(d);
  return names;
}

bool MakeDirectory(const std::string& native_dir) {
  if (::mkdir(native_dir.c_str(), 0777) == 0) return true;
  // An existing directory counts as success, even if another process made it just before.
  if (errno != EEXIST) return false;
  const std::optional<FileStatus> there = StatusOf(native_dir);
  if (there && there->kind == FileKind::Directory) return true;
  // StatusOf may have changed errno, so the original reason is put back.
  errno = EEXIST;
  return false;
}

bool MayCreateFilesIn(const std::string& native_dir) { return ::access(native_dir.c_str(), W_OK | X_OK) == 0; }

bool MayWrite(const std::string& native) { return ::access(native.c_str(), W_OK) == 0; }

namespace {

// write may take only part of the data, so the loop moves on by what was accepted; a call
// interrupted by a signal is retried.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// "/x/y" gives "/x", "/x" gives "/", and a bare "x" gives ".".
std::string ParentOf(const std::string& native) {
  const std::size_t slash = native.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : native.substr(0, slash);
}

}  // namespace

bool WriteFileDurably(const std::string& native, const std::uint8_t* bytes, std::size_t size) {
  // O_TRUNC empties an existing file at once, so a failure later on leaves it incomplete.
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (!WriteAll(fd, bytes, size) || ::fsync(fd) != 0) {
    // close can overwrite errno, so the error of the write or fsync is kept across it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  return ::close(fd) == 0;
}

bool MoveOver(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return false;
  // The rename itself reaches the disk with its folder.
  const int dir = ::open(ParentOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so failing to open or flush the folder does not turn the
  // result into false.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool RemoveFile(const std::string& native) { return ::unlink(native.c_str()) == 0; }

}  // namespace platform::os
