#pragma once
#include <filesystem>
#include <vector>

#include "content.h"

namespace mkdemo {

// Pictures of what the player sees, put together from the generated entries the way the
// game draws them: the menu with a panel open and its rows, and a level with the scroll
// open and its list. Only for looking the content over; the game composes its own.
void WritePreviews(const std::filesystem::path& dir, const std::vector<ArchiveEntry>& menu,
                   const std::vector<ArchiveEntry>& data);

}  // namespace mkdemo
