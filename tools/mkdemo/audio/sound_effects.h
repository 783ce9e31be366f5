#pragma once
#include <string>

#include "content.h"

namespace mkdemo {

// A found object's sound, "sound/<name>" (one of ObjectSoundNames()).
LooseFile MakeObjectSound(const std::string& name);
// "sound/d<level>.wav": the short fanfare of a completed level; the fifteenth, the end of the
// game, is a longer finale that fills the pause before the closing film.
LooseFile MakeLevelJingle(int level);

}  // namespace mkdemo
