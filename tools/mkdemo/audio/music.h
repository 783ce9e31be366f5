#pragma once
#include <string>
#include <vector>

#include "content.h"

namespace mkdemo {

// The five pieces the game plays: "MENU.mp3", "Forest.mp3", "dragon1.mp3", "dragon2.mp3",
// "zamok.mp3". Each is a melody over its accompaniment, 30 to 60 seconds long, made so
// that its end runs into its start without a seam.
std::vector<std::string> MusicNames();
LooseFile MakeMusic(const std::string& name);

}  // namespace mkdemo
