// UTF-8 to UTF-16 and back at the Windows API, and the API's errors as errno values: for the
// Windows forms in this folder alone.
#pragma once
#include <string>

namespace platform::os {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const wchar_t* wide);
std::string Utf8(const std::wstring& wide);

// Sets errno to what the thread's last Windows error means (ENOENT, EACCES, ENOSPC ...), so
// that callers describe it as on every other system; false, for `return FailWithLastError();`.
bool FailWithLastError();

}  // namespace platform::os
