// Memory straight from the system, in whole pages, for the pictures' pixels: mappings of zero
// pages that start on a large page's boundary and are backed by large pages where the system
// gives them to a program unasked.
#pragma once
#include <cstddef>

namespace platform::os {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;
inline constexpr std::size_t kSmallPage = 4096;

// Zero pages, readable and writable; null where the system has none.
void* MapZeroedPages(std::size_t bytes);
// Asks for every page of a mapping at once rather than one fault at a time, where the system
// can; elsewhere the pages come as they are first written.
void PopulatePages(void* mapping, std::size_t bytes);
// Gives back the pages of a mapping past its first `kept` bytes (a multiple of kSmallPage);
// the mapping is `bytes` long and is `kept` long afterwards.
void TrimPages(void* mapping, std::size_t bytes, std::size_t kept);
// Gives back a whole mapping, `bytes` long as MapZeroedPages or TrimPages left it.
void UnmapPages(void* mapping, std::size_t bytes);

}  // namespace platform::os
