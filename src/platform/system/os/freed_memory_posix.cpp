// Freed memory given back on a POSIX system: glibc keeps what threads freed until asked.
#include "platform/system/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnFreedMemoryToSystem() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform
