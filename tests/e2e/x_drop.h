// Files dropped on a window as a desktop's file manager drops them: the X drag-and-drop
// protocol (XDND) spoken to the window, its selection handed over as a list of file URIs.
#pragma once
#include <string>
#include <vector>

namespace e2e {

// Drops the files or folders (native paths) on the shown top-level window of the display that
// takes drops; true once the window said it took them.
bool DropOnWindow(const std::string& display, const std::vector<std::string>& paths);

}  // namespace e2e
