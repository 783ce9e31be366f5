#pragma once

namespace app {

// The game's program: its command line, the game folder, the real desktop, then the game.
// Returns the exit status: 0 when the player left the game, 1 when it could not start
// (no game, no display), 2 for a command line it does not understand.
int KorvelnaMain(int argc, const char* const* argv);

}  // namespace app
