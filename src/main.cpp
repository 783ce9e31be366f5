// The program's entry point: its arguments in UTF-8 and the console it was started from, as
// every system gives them, then the game.
#include "app/korvelna_main.h"
#include "platform/system/os/os_process.h"

int main(int argc, char** argv) {
  platform::os::UseStartingConsole();
  platform::os::WriteStandardStreamsAsIs();
  platform::os::ProgramArguments arguments(argc, argv);
  return app::KorvelnaMain(arguments.Count(), arguments.Values());
}
