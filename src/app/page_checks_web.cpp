// What the page around the game in a browser asks the engine before it starts it: whether a
// folder the player opened holds a game, told exactly as the command line tells it.
#include <emscripten.h>

#include <string>

#include "app/game_folder.h"

extern "C" {

// "" for a game folder; else what is wrong (UTF-8), valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* korvelna_game_folder_problem(const char* native_folder) {
  static std::string problem;
  const app::GameFolderChoice choice = app::ChooseGameFolder(std::string(native_folder), "/", "/");
  problem = choice.folder ? "" : choice.problem;
  return problem.c_str();
}

}  // extern "C"
