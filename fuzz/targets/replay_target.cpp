// A replay script read as korvelna-replay reads one: line by line from its source, each line
// parsed and carried out by the replay driver of an app::ReplaySession on the headless
// desktop. No game is started in it: a game's start and the timers that a script's waits
// would run cost milliseconds an input, and the parser is what is fuzzed here. "shot" writes
// into a folder that does not exist, so no input can write a file anywhere.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/replay_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  app::ReplaySession session("/nonexistent-korvelna-game", platform::Size{1024, 768}, out);
  session.driver.SetOutputDirectory("/nonexistent-korvelna-shots");
  session.driver.SetScript(script);
  session.App().Run();
  (void)session.driver.Malformed();
  return 0;
}
