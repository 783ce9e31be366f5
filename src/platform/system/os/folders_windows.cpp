// The OS room's folders on Windows: %APPDATA% and the Known Folders, and the executable's own
// path from the system.
#include <windows.h>
// After windows.h, which it needs.
#include <knownfolders.h>
#include <shlobj.h>

#include <cctype>
#include <cstdlib>

#include "platform/system/os/os_folders.h"
#include "platform/system/os/windows_text.h"

namespace platform::os {
namespace {

std::string KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) folder = Utf8(path);
  CoTaskMemFree(path);
  return folder.empty() ? std::string(".") : folder;
}

// %APPDATA% as the environment gives it (which the user may point elsewhere, as Windows'
// own programs take it), else the Known Folder it stands for.
std::string RoamingAppData() {
  const wchar_t* value = _wgetenv(L"APPDATA");
  if (value && value[0]) {
    std::string folder = Utf8(value);
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
  }
  return KnownFolder(FOLDERID_RoamingAppData);
}

// Programs name their folders as they are called: "Korvelna".
std::string FolderNameOf(std::string program_name) {
  if (!program_name.empty())
    program_name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(program_name[0])));
  return program_name;
}

}  // namespace

std::string UserDataDirectory(const std::string& program_name) {
  return RoamingAppData() + "/" + FolderNameOf(program_name);
}

std::string UserConfigDirectory(const std::string& program_name) {
  return RoamingAppData() + "/" + FolderNameOf(program_name);
}

std::string UserPicturesDirectory() { return KnownFolder(FOLDERID_Pictures); }

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return ".\\korvelna.exe";
    if (n < path.size()) {
      path.resize(n);
      return Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace platform::os
