/*
 * Runs a command through the shell with its streams redirected to scratch files, then reads those
 * back.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/game_fixture.h"

namespace fixture {

CommandResult RunCommand(const std::string& command, const std::string& input) {
  TempDir scratch;
  scratch.WriteFile("in", input);
  const std::string in = scratch.Path() + "/in", out = scratch.Path() + "/out", err = scratch.Path() + "/err";
  const int status = std::system((command + " <" + in + " >" + out + " 2>" + err).c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  };
  CommandResult result;
  // Gives -1 when the shell could not be started or was ended by a signal; 127 is its answer to an
  // unknown command.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.out = slurp(out);
  result.err = slurp(err);
  return result;
}

}  // namespace fixture
