// The font faces the system has installed, where it keeps a list of them by name (Windows'
// registry); a system that lists its faces otherwise (fontconfig) is asked elsewhere.
#pragma once
#include <optional>
#include <string>

namespace platform::os {

// The file of an installed face of this family, bold or regular, by the name the system lists
// it under; nothing where the system lists no such face.
std::optional<std::string> InstalledFontFile(const std::string& family, bool bold);

}  // namespace platform::os
