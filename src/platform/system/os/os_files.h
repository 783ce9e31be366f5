// The operating system's files, as the platform's file layer needs them: a file's status,
// a folder's entries, folders made, files written durably and moved over others in one step.
// Paths are native: UTF-8, in the system's own form (a POSIX path, or a Windows one with its
// drive or share). A call that fails says why in errno (ENOENT, EACCES, EISDIR ...) on every
// system, so that one description of a failure (strerror) serves them all.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::os {

// The separator native paths are written with on every system, which Windows takes as its own
// as POSIX does, so that a path reads alike everywhere; IsSeparator takes every separator the
// system accepts.
inline constexpr char kSeparator = '/';
bool IsSeparator(char c);

// How many leading characters of a native path name its root ("/", "C:\", "\\server\share\"),
// 0 for a relative path.
std::size_t RootLength(const std::string& native);

enum class FileKind {
  Regular,
  Directory,
  Other,  // a pipe, a device, a socket: never read as a file
};

struct FileStatus {
  FileKind kind = FileKind::Other;
  std::uint64_t size = 0;
  // Marked read-only for everyone (no write permission at all, the read-only attribute), which
  // the game respects even where the system would let it write.
  bool read_only = false;
};

// A path that names something, with each component's letters as the file system keeps them,
// where the file system takes names without regard to case (Windows): "c:/games/MENU.DZI" is
// "C:/Games/menu.dzi". Elsewhere the path itself.
std::string NameOnDisk(const std::string& native);

// The status of what a path names, through symbolic links; nothing where there is nothing.
std::optional<FileStatus> StatusOf(const std::string& native);

// The names in a folder, without "." and ".."; nothing where it cannot be read.
std::optional<std::vector<std::string>> EntriesOf(const std::string& native_dir);

// Makes one folder; true when it was made or is there already.
bool MakeDirectory(const std::string& native_dir);

// Whether this program may make files in the folder (the permissions and the system's own
// checks, not the read-only mark).
bool MayCreateFilesIn(const std::string& native_dir);
// Whether this program may write the file that is there (as above).
bool MayWrite(const std::string& native);

// Creates or truncates the file and writes every byte, on the disk before it returns.
bool WriteFileDurably(const std::string& native, const std::uint8_t* bytes, std::size_t size);
// Puts `from` in the place of `to` in one step, replacing a file there; on the disk before it
// returns. A failure leaves `to` as it was.
bool MoveOver(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& native);

}  // namespace platform::os
