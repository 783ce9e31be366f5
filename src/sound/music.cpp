#include "sound/music.h"

namespace sound {

// The music player arrives with its own subsystem; until then levels are silent.
void PlayMusic(const std::string& /*cp1251_path*/) {}

}  // namespace sound
