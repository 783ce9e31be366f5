// The OS room's program start on Windows: the UTF-16 command line, the console of a windowed
// program, and the system's message box where neither a console nor a window is there.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/system/os/os_process.h"
#include "platform/system/os/windows_text.h"

namespace platform::os {

ProgramArguments::ProgramArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide) {
    for (int i = 0; i < count; ++i) arguments_.push_back(Utf8(wide[i]));
    LocalFree(wide);
  } else {
    arguments_.assign(argv, argv + argc);
  }
  for (std::string& argument : arguments_) pointers_.push_back(argument.data());
  pointers_.push_back(nullptr);
}

namespace {

bool Leads(DWORD which) {
  HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

// Standard error was given the console the program was started from.
bool error_on_console = false;

}  // namespace

void UseStartingConsole() {
  const bool out = Leads(STD_OUTPUT_HANDLE), err = Leads(STD_ERROR_HANDLE);
  if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IONBF, 0);
  if (!err && std::freopen("CONOUT$", "w", stderr)) {
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    error_on_console = true;
  }
}

void WriteStandardStreamsAsIs() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void TellWithoutWindow(const std::string& program_name, const std::string& utf8_message) {
  if (error_on_console || Leads(STD_ERROR_HANDLE)) {
    std::fprintf(stderr, "%s: %s\n", program_name.c_str(), utf8_message.c_str());
    std::fflush(stderr);
    return;
  }
  MessageBoxW(nullptr, Wide(utf8_message).c_str(), Wide(program_name).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace platform::os
