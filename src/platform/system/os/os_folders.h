// Where a program's files go by the system's conventions, and where the program itself lies:
// the XDG folders on Linux, the Known Folders on Windows. Native paths (UTF-8), without a
// trailing separator; a folder named here may not exist yet.
#pragma once
#include <string>

namespace platform::os {

// The user's own data for a program: $XDG_DATA_HOME/<name> (by default ~/.local/share/<name>),
// %APPDATA%\<Name> on Windows, where a program's folder is named as the program is called.
std::string UserDataDirectory(const std::string& program_name);
// The user's settings for a program: $XDG_CONFIG_HOME/<name> (by default ~/.config/<name>),
// %APPDATA%\<Name> on Windows.
std::string UserConfigDirectory(const std::string& program_name);
// The user's pictures: XDG_PICTURES_DIR of user-dirs.dirs (by default ~/Pictures), the
// Pictures Known Folder on Windows.
std::string UserPicturesDirectory();
// The running executable's full path, through symbolic links.
std::string ExecutablePath();

}  // namespace platform::os
