// The Windows build as a player meets it, driven from Linux: a Wine prefix of its own (a
// Windows user's machine), programs started in it on an X server of the test's, the packages
// of `make windows`, and the folders Windows gives the user there.
#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "support/test_system.h"
#include "support/x_desktop.h"

namespace windows_e2e {

// What `make windows` made, from the folders the build was given (KORVELNA_WINDOWS_BUILD,
// KORVELNA_WINDOWS_PACKAGES); empty where the build was given none.
std::string Zip();
std::string Installer();
std::string WindowsProgram(const std::string& name);  // a program of the Windows build's bin/
std::string WindowsLibraries();                       // the DLLs the build's programs load
// Why the tests cannot run here, or nothing.
std::optional<std::string> Missing();

// Where screenshots are kept for a person to look at, after the test's folders are gone.
std::string ShotFolder();

// A Wine prefix in a folder, made at its first program, its programs shown on one X server
// (its desktop is started with its first program, on that display); its server ended with it.
class WinePrefix {
 public:
  WinePrefix(std::string folder, const fixture::XServer& x);
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  const std::string& Path() const { return folder_; }
  std::string DriveC() const { return folder_ + "/drive_c"; }
  // The Windows user's own folder (drive_c/users/NAME), once the prefix is made.
  std::string UserFolder() const;
  // %APPDATA%, %LOCALAPPDATA% as the prefix's files.
  std::string RoamingAppData() const { return UserFolder() + "/AppData/Roaming"; }
  std::string LocalAppData() const { return UserFolder() + "/AppData/Local"; }

  // A Windows program run to its end: with `bare`, only the DLLs beside it (a player's
  // machine), else the build's libraries too.
  fixture::CommandResult Run(const std::vector<std::string>& windows_command, bool bare = true,
                             std::chrono::seconds limit = std::chrono::seconds(180)) const;
  // Whether a program of this prefix runs, by its file's name (Wine shows a Windows program's
  // command line as its process's): for one started through the shell, which waits for none.
  bool Runs(const std::string& program_file_name) const;
  // Waits up to `limit` for it to end; true when it did.
  bool Ended(const std::string& program_file_name, std::chrono::seconds limit) const;

  // The same started in the background, its output in `log`.
  fixture::BackgroundProgram Start(const std::vector<std::string>& windows_command, const std::string& working_folder,
                                   const std::string& log) const;

 private:
  std::vector<std::string> Command(const std::vector<std::string>& windows_command, bool bare) const;
  std::map<std::string, std::string> Environment() const;

  std::string folder_;
  std::string display_;
};

// The files under a folder, by their paths below it ("/" between components).
std::vector<std::string> FilesUnder(const std::string& folder);

}  // namespace windows_e2e
