// Freed memory given back on Windows: the C library's heap gives its free pages back when asked.
#include <malloc.h>

#include "platform/system/freed_memory.h"

namespace platform {

void ReturnFreedMemoryToSystem() { _heapmin(); }

}  // namespace platform
