// The program's own start: its arguments in UTF-8 whatever the system hands them in, the
// console a windowed program was started from, and a message for a player who has neither a
// terminal nor a window to read it in.
#pragma once
#include <string>
#include <vector>

namespace platform::os {

// The command line in UTF-8, argv[0] first, as the standard `main` takes it; on Windows from
// the system's UTF-16 command line, since `main`'s own arguments are in the local code page.
class ProgramArguments {
 public:
  ProgramArguments(int argc, char** argv);
  ProgramArguments(const ProgramArguments&) = delete;
  ProgramArguments& operator=(const ProgramArguments&) = delete;
  int Count() const { return static_cast<int>(pointers_.size()) - 1; }
  char** Values() { return pointers_.data(); }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> pointers_;
};

// A windowed program started from a console writes its standard output and error there (on
// Windows, where such a program is given none); output already going to a file or a pipe stays
// where it goes. Elsewhere nothing changes.
void UseStartingConsole();

// Standard output and error carry exactly the bytes the program writes, on every system (the
// C library on Windows would put a carriage return before each line feed, which corrupts what a
// tool extracts and makes its text differ from Linux's).
void WriteStandardStreamsAsIs();

// Tells the player what stops the program when there is no window to show it in: on standard
// error as "program: message", and where that leads nowhere (a program started from the
// desktop), in the system's own message box too.
void TellWithoutWindow(const std::string& program_name, const std::string& utf8_message);

}  // namespace platform::os
