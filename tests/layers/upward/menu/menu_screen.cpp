#include "game/game_screen.h"
#include "platform/backend.h"
