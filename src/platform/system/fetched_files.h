// Files that lie on a web server or in the browser's storage rather than on a disk: in a
// browser the game's folder is fetched as it is read, so each read first asks for the bytes it
// is about to take. On a disk every such call costs nothing.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

// Whether files are fetched as they are read, where reading far ahead costs bytes on the wire.
#ifdef __EMSCRIPTEN__
inline constexpr bool kFilesAreFetched = true;
#else
inline constexpr bool kFilesAreFetched = false;
#endif

// Reads to the end of a file, whatever its length.
inline constexpr std::uint64_t kToTheEnd = UINT64_MAX;

// Asks whether the server has a file (none of its bytes): a file it has not leaves the folder
// before it is opened, so that opening it fails as a file missing on a disk does.
void FetchBeforeOpening(const std::string& native_path);

// Brings `count` bytes from `offset` (kToTheEnd: the rest of the file), so that the read after
// it finds them at hand. The page goes on meanwhile.
void FetchBeforeReading(const std::string& native_path, std::uint64_t offset, std::uint64_t count);

// A film, read as it plays: its bytes are brought ahead of its reader by `bytes_ahead`, so that
// what is fetched stays a little ahead of what is shown.
void FetchWhilePlaying(const std::string& native_path, std::uint64_t bytes_ahead);

}  // namespace platform
