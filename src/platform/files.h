#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Maps a name as the game writes it (Windows-1251, "\" or "/" separators) to a native
// UTF-8 path. Where the exact path does not exist, each component is matched without
// regard to letter case, as on the file system the game's data comes from.
std::string ResolvePath(const std::string& cp1251_path);

bool FileExists(const std::string& cp1251_path);

// The whole file; a file that cannot be opened raises EFOpenError
// ("Cannot open file "<native path>". <system's description>").
std::vector<std::uint8_t> ReadWholeFile(const std::string& cp1251_path);
// The file's last `count` bytes, or all of a shorter file; raises as ReadWholeFile.
std::vector<std::uint8_t> ReadFileTail(const std::string& cp1251_path, std::size_t count);

// Writes the whole file; a failure raises EFOpenError ("Cannot create file ...").
void WriteWholeFile(const std::string& cp1251_path, const std::vector<std::uint8_t>& bytes);

// The directory of the running executable, resolved through symbolic links, without a
// trailing separator (the root keeps its separator), in Windows-1251.
std::string ExecutableDirectory();

}  // namespace platform
