#pragma once
#include <SDL.h>

namespace platform {

// The virtual-key code the game's desktop gives a key, or 0 for a key it has none for.
// Letters follow the layout where it is Latin and the key's position elsewhere (as the
// desktop does for Cyrillic layouts); digits and punctuation follow the position.
int VirtualKeyOf(const SDL_Keysym& key);

}  // namespace platform
