#include "app/dropped_games.h"

#include "app/game_folder.h"
#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "platform/loop/application.h"
#include "platform/system/files.h"
#include "sound/music.h"
#include "state/game_state.h"

namespace app {

DroppedGames::DroppedGames(platform::Application& application) : application_(application) {
  application_.SetDropHandler([this](const std::string& path) { Take(path); });
}

DroppedGames::~DroppedGames() { application_.SetDropHandler(nullptr); }

std::string DroppedGames::NextAsNative() const { return next_ ? platform::ResolvePath(*next_) : std::string(); }

void DroppedGames::Take(const std::string& native_path) {
  // Several folders dropped at once: the first game among them is played.
  if (next_) return;
  const GameFolderChoice choice = ChooseNamedFolder(native_path);
  if (!choice.folder) {
    application_.Errors().Show(choice.problem);
    return;
  }
  next_ = choice.folder;
  // Every loop ends, a nested one (a film, say) first, before any form goes.
  application_.Terminate();
}

void ForgetTheGamePlayed() {
  sound::ResetMusicPlayer();
  game::ResetGameScreenState();
  menu::ResetMenuState();
  state::ResetGameState();
}

}  // namespace app
