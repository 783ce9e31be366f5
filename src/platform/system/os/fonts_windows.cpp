// The OS room's installed fonts on Windows: the registry's list of faces, the machine's and the
// user's own, each named "Family (TrueType)" or "Family Bold (TrueType)".
#include <windows.h>

#include "platform/system/os/os_fonts.h"
#include "platform/system/os/windows_text.h"

namespace platform::os {
namespace {

constexpr wchar_t kFontsKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

std::optional<std::wstring> ValueOf(HKEY root, const std::wstring& name) {
  wchar_t value[MAX_PATH];
  DWORD bytes = sizeof value;
  DWORD type = 0;
  if (RegGetValueW(root, kFontsKey, name.c_str(), RRF_RT_REG_SZ, &type, value, &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  return std::wstring(value);
}

// A file named without a folder lies in the system's own fonts folder.
std::string FullPath(const std::wstring& file) {
  if (file.find(L'\\') != std::wstring::npos || file.find(L'/') != std::wstring::npos) return Utf8(file);
  wchar_t windows[MAX_PATH];
  const UINT n = GetWindowsDirectoryW(windows, MAX_PATH);
  return Utf8(std::wstring(windows, n) + L"\\Fonts\\" + file);
}

}  // namespace

std::optional<std::string> InstalledFontFile(const std::string& family, bool bold) {
  const std::wstring name = Wide(family) + (bold ? L" Bold" : L"");
  for (const wchar_t* kind : {L" (TrueType)", L" (OpenType)", L""}) {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      if (auto file = ValueOf(root, name + kind)) return FullPath(*file);
    }
  }
  return std::nullopt;
}

}  // namespace platform::os
