// Shell command lines, run as programs of their own by /bin/sh (run_command.h).
#include "support/run_command.h"

namespace fixture {

CommandResult RunCommand(const std::string& command, const std::string& input) {
  ProgramRun run;
  run.arguments = {"/bin/sh", "-c", command};
  run.input = input;
  return RunProgram(run);
}

}  // namespace fixture
