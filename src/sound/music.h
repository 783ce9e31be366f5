#pragma once
#include <string>

namespace sound {

// Replaces whatever music plays by the given file (Windows-1251 path), looped.
void PlayMusic(const std::string& cp1251_path);

}  // namespace sound
