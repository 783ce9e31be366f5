#pragma once
#include <optional>
#include <string>

#include "platform/graphics/geometry.h"

namespace app {

// What the player chose and the game keeps between runs, in an INI file under the user's
// configuration folder. The original game had none of this; none of it changes the game.
struct Settings {
  // None: as the game's own display switch decides at start-up.
  std::optional<bool> full_screen;
  // The window's size while it is not full screen; none: as large as the game, or the desktop.
  std::optional<platform::Size> window_size;
  int music_volume = 100;  // percent, films' sound with it
  int sound_volume = 100;  // percent
  bool muted = false;
  // Silent while another window has the focus; the original game played on.
  bool mute_when_inactive = false;
  // The pad's pointer speed, in percent of a full push crossing the screen in a second.
  int pad_cursor_speed = 100;
  // The game folder last dropped on the window (native), played when none is named.
  std::optional<std::string> game_folder;
};

inline constexpr int kMinCursorSpeed = 25;
inline constexpr int kMaxCursorSpeed = 400;
inline constexpr int kMinWindowSide = 128;
inline constexpr int kMaxWindowSide = 16384;
// A settings file is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

struct SettingsRead {
  Settings settings;
  // Empty when the file was read whole or does not exist; otherwise one sentence for the
  // player naming the file and what is wrong with it. What it cannot say keeps its default.
  std::string problem;
};

// $XDG_CONFIG_HOME/korvelna/settings.ini (by default under ~/.config), in Windows-1251.
std::string DefaultSettingsPath();

SettingsRead ReadSettings(const std::string& cp1251_path);
// Also what WriteSettings writes.
std::string SettingsText(const Settings& settings);
// Creates the folder where needed and replaces the file whole (a crash leaves the old one or
// the new one). Raises EFOpenError.
void WriteSettings(const std::string& cp1251_path, const Settings& settings);

}  // namespace app
