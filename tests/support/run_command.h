// Shell command lines, for the tests that run the system's own tools (Linux alone).
#pragma once
#include <string>

#include "support/test_system.h"

namespace fixture {

// Runs a shell command line, feeding `input` to its standard input.
CommandResult RunCommand(const std::string& command, const std::string& input = "");

}  // namespace fixture
