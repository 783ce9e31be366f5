// The OS room's page mappings on a POSIX system: mmap, with Linux's transparent huge pages
// asked for.
#include <sys/mman.h>

#include <cstdint>

#include "platform/system/os/os_memory.h"

namespace platform::os {
namespace {

constexpr std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void* MapZeroedPages(std::size_t bytes) {
  if (bytes < kLargePage) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
  }
  // Mapped a large page longer, then trimmed to start on a boundary.
  void* p = mmap(nullptr, bytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t aligned = RoundUp(start, kLargePage);
  if (aligned > start) munmap(p, aligned - start);
  const std::uintptr_t end = start + bytes + kLargePage;
  if (end > aligned + bytes) munmap(reinterpret_cast<void*>(aligned + bytes), end - (aligned + bytes));
#ifdef MADV_HUGEPAGE
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#endif
  return reinterpret_cast<void*>(aligned);
}

void PopulatePages(void* mapping, std::size_t bytes) {
#ifdef __linux__
  // Linux 5.14 and later; an older kernel refuses it and the pages come as they are written.
#ifndef MADV_POPULATE_WRITE
  constexpr int MADV_POPULATE_WRITE = 23;
#endif
  madvise(mapping, bytes, MADV_POPULATE_WRITE);
#else
  (void)mapping;
  (void)bytes;
#endif
}

void TrimPages(void* mapping, std::size_t bytes, std::size_t kept) {
  if (kept < bytes) munmap(static_cast<std::uint8_t*>(mapping) + kept, bytes - kept);
}

void UnmapPages(void* mapping, std::size_t bytes) { munmap(mapping, bytes); }

}  // namespace platform::os
