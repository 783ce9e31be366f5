// The OS room's program start on a POSIX system, where arguments are UTF-8 already and a
// program keeps the terminal it was started from.
#include <cstdio>

#include "platform/system/os/os_process.h"

namespace platform::os {

ProgramArguments::ProgramArguments(int argc, char** argv) : arguments_(argv, argv + argc) {
  for (std::string& argument : arguments_) pointers_.push_back(argument.data());
  pointers_.push_back(nullptr);
}

void UseStartingConsole() {}

void WriteStandardStreamsAsIs() {}

void TellWithoutWindow(const std::string& program_name, const std::string& utf8_message) {
  std::fprintf(stderr, "%s: %s\n", program_name.c_str(), utf8_message.c_str());
}

}  // namespace platform::os
