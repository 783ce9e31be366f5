#pragma once

namespace platform {

// Gives the pages of memory freed since the last call back to the system. The C library
// keeps what a thread freed for that thread's next allocations; after a film, whose decoder
// thread is gone, that is many megabytes that nothing will use again.
void ReturnFreedMemoryToSystem();

}  // namespace platform
