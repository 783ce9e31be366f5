#pragma once
#include <filesystem>

namespace mkdemo {

// The game's icon, drawn for each size of a desktop icon theme: DIR/SxS/apps/korvelna.png,
// S from 16 to 256. Raises std::runtime_error naming the file that cannot be written.
void WriteIconTheme(const std::filesystem::path& dir);

// The same icon as a Windows icon file (.ico) holding it at the sizes Windows shows: the
// Windows build's programs carry it.
void WriteWindowsIcon(const std::filesystem::path& ico);

}  // namespace mkdemo
