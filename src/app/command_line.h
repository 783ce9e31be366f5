#pragma once
#include <optional>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace app {

// What `korvelna [OPTIONS] [GAME_DIR]` asks for.
struct CommandLine {
  enum class Action { Play, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  // The folder named on the command line, as given (native).
  std::optional<std::string> game_dir;
  platform::WindowMode window_mode = platform::WindowMode::ByDisplaySwitch;
  // For ShowHelp and ShowVersion, what to print on standard output; for Refuse, on
  // standard error (what is wrong, then the usage).
  std::string text;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The exit status of a command line that is refused.
inline constexpr int kUsageStatus = 2;

}  // namespace app
