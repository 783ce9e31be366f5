// The OS room's page mappings on Windows: VirtualAlloc. Large pages need a privilege that no
// player's account has, so the pages are the small ones.
#include <windows.h>

#include <cstdint>

#include "platform/system/os/os_memory.h"

namespace platform::os {

void* MapZeroedPages(std::size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void PopulatePages(void* mapping, std::size_t bytes) {
  (void)mapping;
  (void)bytes;
}

void TrimPages(void* mapping, std::size_t bytes, std::size_t kept) {
  // The pages go; the addresses stay reserved until the whole mapping is given back.
  if (kept < bytes) VirtualFree(static_cast<std::uint8_t*>(mapping) + kept, bytes - kept, MEM_DECOMMIT);
}

void UnmapPages(void* mapping, std::size_t bytes) {
  (void)bytes;
  VirtualFree(mapping, 0, MEM_RELEASE);
}

}  // namespace platform::os
