#pragma once
#include <cstdint>

namespace platform {
class Application;
}

namespace state {

// A temporary full-screen switch to the given mode; the desktop's answer is not examined.
void SetDisplayMode(platform::Application& application, std::int32_t width, std::int32_t height, std::int32_t bits,
                    std::int32_t refresh);

}  // namespace state
