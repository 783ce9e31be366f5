// The OS room's page mappings in a browser: WebAssembly's memory has no mappings (emscripten's
// mmap stands in with malloc under a lock that its other threads' calls to the page can hold),
// so pictures' pages are aligned blocks of the heap, zeroed, and given back whole.
#include <cstdlib>
#include <cstring>

#include "platform/system/os/os_memory.h"

namespace platform::os {

void* MapZeroedPages(std::size_t bytes) {
  const std::size_t alignment = bytes >= kLargePage ? kLargePage : kSmallPage;
  void* memory = std::aligned_alloc(alignment, (bytes + alignment - 1) / alignment * alignment);
  if (memory) std::memset(memory, 0, bytes);
  return memory;
}

void PopulatePages(void*, std::size_t) {}

// The heap cannot shorten a block in place; the tail is kept until the whole goes.
void TrimPages(void*, std::size_t, std::size_t) {}

void UnmapPages(void* mapping, std::size_t) { std::free(mapping); }

}  // namespace platform::os
