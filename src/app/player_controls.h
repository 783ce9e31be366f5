#pragma once
#include <optional>
#include <string>

#include "app/settings.h"
#include "platform/loop/input.h"

namespace platform {
class Application;
}  // namespace platform

namespace app {

// The keys that belong to the player's desktop rather than the game, which the original left
// free: F11 and Alt+Enter switch between full screen and a window, F12 keeps a screenshot in the
// pictures folder, + and - (and the pad's shoulder buttons, and a keyboard's volume keys) change
// the music's volume with a bar over the picture for a second, M mutes and unmutes. Where the
// settings ask, the sound is muted while another window has the focus. Every change is kept.
class PlayerControls {
 public:
  struct Places {
    // Where the settings are kept (Windows-1251); none: they last for the run (the replay runner).
    std::optional<std::string> settings_file;
    // Where screenshots go (Windows-1251).
    std::string screenshot_folder;
  };

  static constexpr int kVolumeStep = 10;

  // Applies the settings to the desktop and takes the keys from now on.
  PlayerControls(platform::Application& app, const Settings& settings, Places places);
  ~PlayerControls();
  PlayerControls(const PlayerControls&) = delete;
  PlayerControls& operator=(const PlayerControls&) = delete;

  const Settings& Current() const { return settings_; }
  // The end of a run: the window's size is kept, where it is a window.
  void KeepWindowSize();
  // A game folder dropped on the window (native), kept as the game to start when none is named.
  void RememberGame(const std::string& native_folder);

 private:
  bool Take(const platform::InputEvent& event);
  void ChangeVolume(int step);
  void ToggleMute();
  void ToggleFullScreen();
  void Screenshot();
  void ApplyVolumes();
  void Keep();

  platform::Application& app_;
  Settings settings_;
  Places places_;
  bool inactive_ = false;  // another window has the focus
};

}  // namespace app
