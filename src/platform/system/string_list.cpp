/*
 * Splits the rest of a stream into copied lines in one pass, leaving the stream at its end even
 * when a zero byte stops the text early.
 */
#include "platform/system/string_list.h"

namespace platform {

std::vector<std::string> LoadLines(MemoryStream& stream) {
  const auto bytes = stream.Remaining();
  stream.Seek(stream.Size());
  std::vector<std::string> lines;
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n && bytes[i] != 0) {
    const std::size_t start = i;
    while (i < n && bytes[i] != 0 && bytes[i] != '\r' && bytes[i] != '\n') ++i;
    lines.emplace_back(reinterpret_cast<const char*>(bytes.data()) + start, i - start);
    if (i < n && bytes[i] == '\r') {
      ++i;
      // CR LF counts as one break; without this step the LF would add an empty line.
      if (i < n && bytes[i] == '\n') ++i;
    } else if (i < n && bytes[i] == '\n') {
      ++i;
    }
  }
  return lines;
}

}  // namespace platform
