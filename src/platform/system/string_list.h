#pragma once
#include <string>
#include <vector>

#include "platform/system/memory_stream.h"

namespace platform {

// The lines of 8-bit text from the stream's position to its end, as a string list loads
// them: a line ends at CR LF, LF or a lone CR; a break after the last line adds no
// line; a zero byte ends the text.
std::vector<std::string> LoadLines(MemoryStream& stream);

}  // namespace platform
