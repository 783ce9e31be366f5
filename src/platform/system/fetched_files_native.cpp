// Files on a disk are read where they lie: nothing is brought before a read.
#include "platform/system/fetched_files.h"

namespace platform {

void FetchBeforeOpening(const std::string&) {}
void FetchBeforeReading(const std::string&, std::uint64_t, std::uint64_t) {}
void FetchWhilePlaying(const std::string&, std::uint64_t) {}

}  // namespace platform
