#include "archive/archive_reader.h"
#include "game/game_screen.h"
