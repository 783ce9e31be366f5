#pragma once
#include <string>

namespace fixture {

struct CommandResult {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs a shell command line, feeding `input` to its standard input.
CommandResult RunCommand(const std::string& command, const std::string& input = "");

}  // namespace fixture
