/*
 * Takes the desktop keys and the focus changes out of the application's input and keeps the
 * player's settings in step with them. A filter set by the constructor passes each event to one
 * handler; a key it knows changes the object's own copy of the settings, applies it to the desktop
 * and has it written to the file. Losing or gaining the focus changes the volumes alone and writes
 * nothing.
 */
#include "app/player_controls.h"

#include <algorithm>
#include <cstdio>

#include "app/screenshot_file.h"
#include "app/volume_bar.h"
#include "platform/loop/application.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace app {

PlayerControls::PlayerControls(platform::Application& app, const Settings& settings, Places places)
    : app_(app), settings_(settings), places_(std::move(places)) {
  // The setting is a percentage and the pad takes a factor: 150 becomes 1.5.
  app_.Input().Pad().SetSpeed(settings_.pad_cursor_speed / 100.0);
  ApplyVolumes();
  app_.Input().SetInputFilter([this](const platform::InputEvent& event) { return Take(event); });
}

// The filter holds a pointer to this object, so it must be gone before the object is.
PlayerControls::~PlayerControls() { app_.Input().SetInputFilter(nullptr); }

bool PlayerControls::Take(const platform::InputEvent& event) {
  namespace vk = platform::vk;
  using platform::InputKind;
  if (event.kind == InputKind::FocusLost || event.kind == InputKind::FocusGained) {
    // Set before the volumes are applied, since ApplyVolumes reads it.
    inactive_ = event.kind == InputKind::FocusLost;
    ApplyVolumes();
    return true;
  }
  if (event.kind != InputKind::KeyDown) return false;
  switch (event.key) {
    case vk::kF11:
      ToggleFullScreen();
      return true;
    case vk::kReturn:
      // Enter without Alt is not taken here.
      if (!event.alt) return false;
      ToggleFullScreen();
      return true;
    case vk::kF12:
      Screenshot();
      return true;
    case vk::kOemPlus:
    case vk::kAdd:
    case vk::kVolumeUp:
      ChangeVolume(kVolumeStep);
      return true;
    case vk::kOemMinus:
    case vk::kSubtract:
    case vk::kVolumeDown:
      ChangeVolume(-kVolumeStep);
      return true;
    case 'M':
    case vk::kVolumeMute:
      ToggleMute();
      return true;
    default:
      return false;
  }
}

void PlayerControls::ChangeVolume(int step) {
  // A change of volume is meant to be heard: it ends a mute.
  settings_.muted = false;
  // Steps stop at the ends of the range: 95 raised by 10 gives 100, not 105.
  settings_.music_volume = std::clamp(settings_.music_volume + step, 0, 100);
  ApplyVolumes();
  app_.Compositor().ShowOverlay(DrawVolumeBar(settings_.music_volume, false), kVolumeBarAt, kVolumeBarMs);
  Keep();
}

void PlayerControls::ToggleMute() {
  settings_.muted = !settings_.muted;
  ApplyVolumes();
  app_.Compositor().ShowOverlay(DrawVolumeBar(settings_.music_volume, settings_.muted), kVolumeBarAt, kVolumeBarMs);
  Keep();
}

void PlayerControls::ToggleFullScreen() {
  platform::Backend& desktop = app_.Desktop();
  const bool on = !desktop.FullScreen();
  desktop.SetFullScreen(on);
  // The mode is kept as it was asked for, without reading it back from the desktop.
  settings_.full_screen = on;
  Keep();
}

void PlayerControls::Screenshot() {
  try {
    platform::Picture frame;
    app_.Compositor().ComposeFrame(frame);
    const std::string path = WriteScreenshot(frame, places_.screenshot_folder);
    std::fprintf(stderr, "korvelna: %s\n", platform::Formatted(platform::Tr("screenshot saved as %s"), path).c_str());
  } catch (const std::exception& e) {
    // A screenshot that fails is reported and does not end the game.
    app_.Errors().ReportOnce(e);
  }
}

void PlayerControls::ApplyVolumes() {
  // Silence is worked out anew each time and never written over the kept volumes, so they come
  // back unchanged when it ends.
  const bool silent = settings_.muted || (inactive_ && settings_.mute_when_inactive);
  app_.Desktop().SetVolumes(silent ? 0 : settings_.music_volume, silent ? 0 : settings_.sound_volume);
}

void PlayerControls::KeepWindowSize() {
  platform::Backend& desktop = app_.Desktop();
  if (desktop.FullScreen()) return;
  const platform::Size size = desktop.WindowSize();
  // ReadSettings accepts sides within these same limits; a size outside them would come back as a
  // damaged setting.
  if (size.width < kMinWindowSide || size.height < kMinWindowSide || size.width > kMaxWindowSide ||
      size.height > kMaxWindowSide)
    return;
  // An unchanged size does not cause the file to be written again.
  if (settings_.window_size && settings_.window_size->width == size.width &&
      settings_.window_size->height == size.height)
    return;
  settings_.window_size = size;
  Keep();
}

void PlayerControls::Keep() {
  if (!places_.settings_file) return;
  try {
    WriteSettings(*places_.settings_file, settings_);
  } catch (const std::exception& e) {
    // Shown once: a folder that cannot be written stays so at every press of a key.
    app_.Errors().ReportOnce(e);
  }
}

}  // namespace app
