// The real game on the headless desktop over a small game folder, started once and reused
// input after input: starting a game takes far longer than loading a level or a slot, which
// is what the targets exercise. What the headless desktop records of each input (its media
// commands, the error log) stays with the game: about a kilobyte an input, 1.4 GB after a
// million level inputs, inside run-target.sh's 2 GB limit; a longer campaign needs it raised.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/loop/application.h"
#include "support/game_fixture.h"

namespace fuzz {

class FuzzGame {
 public:
  // Every level 1 to 15 has a background, a mask with a few objects' regions and a description
  // of three objects; the pictures are small, so that a level loads quickly.
  FuzzGame();

  // Rewrites the level archive with level 1's description replaced by these bytes and opens it
  // anew, as the game form's creation does.
  void ReplaceLevelDescription(std::span<const std::uint8_t> config);

  platform::Application& App() { return game_->session.App(); }
  const fixture::GameFolder& Folder() const { return folder_; }
  // The replay runner's state report.
  std::string Describe() { return game_->session.report.Describe(); }
  // Ends the game; nothing else may be called afterwards.
  void End() { game_.reset(); }
  // Closes every error report that shows, as a player would with Enter, so that none waits
  // in front of the next input's.
  void DismissErrors();

 private:
  // The level archive with levels 1 to `levels`.
  void WriteLevelArchive(int levels, std::span<const std::uint8_t> level1_config);

  fixture::GameFolder folder_;
  std::optional<fixture::Game> game_;
};

// The one game of the process, started at the first call: from LLVMFuzzerInitialize, so that
// the start is not counted against the first input's time.
FuzzGame& TheFuzzGame();

}  // namespace fuzz
