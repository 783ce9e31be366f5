// The game's files on every system: names as the game writes them resolved to the system's
// own, whole files read and written, files replaced in one step, folders made, and where the
// user's folders and the program lie.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Maps a name as the game writes it (Windows-1251, "\" or "/" separators) to a native
// UTF-8 path, with "/" between its components on every system. Where the exact path does not exist, each
// component is matched without regard to letter case, as on the file system the game's data
// comes from.
std::string ResolvePath(const std::string& cp1251_path);

bool FileExists(const std::string& cp1251_path);

// The whole of a regular file. Anything else raises EFOpenError naming the file, at once
// ("Cannot open file "<native path>". <why>"): a file that cannot be opened, a pipe (which
// would wait for a writer), a device (which may never end), a folder.
std::vector<std::uint8_t> ReadWholeFile(const std::string& cp1251_path);
// The same, for small files the program keeps (save slots, settings): a regular file of at
// most max_bytes; a larger one raises too.
std::vector<std::uint8_t> ReadSmallRegularFile(const std::string& cp1251_path, std::size_t max_bytes);
// The last `count` bytes of a regular file, or all of a shorter one; raises as ReadWholeFile.
std::vector<std::uint8_t> ReadFileTail(const std::string& cp1251_path, std::size_t count);

// Writes the whole file; a failure raises EFOpenError ("Cannot create file ...").
void WriteWholeFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes);

// Replaces a file whole, or creates it: the bytes go to a temporary file beside it, which
// is flushed to the disk and then renamed over the old one, so that a failure or a crash
// at any moment leaves either the old file or the new one, never part of either. A file
// marked read-only (no write permission at all) is not replaced. Raises EFOpenError
// ("Cannot create file ...") and leaves the old file as it was. `before_rename`, when
// given, runs once the new bytes are on the disk, just before the rename.
void ReplaceFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes,
                 const std::function<void()>& before_rename = {});

// Whether new files can be made in a directory: the system lets this program make them, and
// it is not marked read-only (no write permission at all, which even the administrator's
// programs respect here).
bool DirectoryWritable(const std::string& cp1251_dir);

// Makes a directory and those above it that are missing. Raises EFOpenError.
void CreateDirectories(const std::string& cp1251_dir);

// The user's own data directory for a program: $XDG_DATA_HOME/<name>, by default
// ~/.local/share/<name>; %APPDATA%\<Name> on Windows. In Windows-1251 (it may not exist yet).
std::string UserDataDirectory(const std::string& program_name);

// The user's configuration directory for a program: $XDG_CONFIG_HOME/<name>, by default
// ~/.config/<name>; %APPDATA%\<Name> on Windows. In Windows-1251 (it may not exist yet).
std::string UserConfigDirectory(const std::string& program_name);

// The user's pictures folder: XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs, by default
// ~/Pictures; the Pictures Known Folder on Windows. In Windows-1251 (it may not exist yet).
std::string UserPicturesDirectory();

// The directory of the running executable, resolved through symbolic links, without a
// trailing separator (the root keeps its separator), in Windows-1251.
std::string ExecutableDirectory();

// What a native path names, through symbolic links; where nothing, errno says why.
enum class PathKind { Missing, Regular, Directory, Other };
PathKind KindOf(const std::string& native);

// A native path (UTF-8) as the standard library's path, and back with "/" separators: its
// narrow strings are the local code page on Windows, so UTF-8 crosses as UTF-8.
std::filesystem::path NativeFsPath(const std::string& native);
std::string FromFsPath(const std::filesystem::path& path);

}  // namespace platform
