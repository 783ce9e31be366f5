#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/loop/input.h"
#include "platform/sdl/sdl_window.h"

struct _SDL_GameController;
union SDL_Event;

namespace platform {

// The SDL desktop's input made the game's: the mouse and the keys in the window's client
// coordinates and virtual keys, typed text in Windows-1251, game pads (plugged in at any time)
// and the first finger on a touch screen, which the application makes the pointer's moves and
// clicks, and the window's focus.
class SdlInput {
 public:
  // Starts text input and the pads' subsystem for `window`.
  explicit SdlInput(SdlWindow& window);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Appends the game's input that `event` makes, if any, to `queue`.
  void Translate(const SDL_Event& event, std::deque<InputEvent>& queue);

 private:
  void HandleText(const char* utf8, std::deque<InputEvent>& queue);
  void HandlePad(const SDL_Event& event, std::deque<InputEvent>& queue);
  void HandleTouch(const SDL_Event& event, std::deque<InputEvent>& queue);

  SdlWindow& window_;
  bool pads_ready_ = false;
  std::map<std::int32_t, _SDL_GameController*> pads_;  // by joystick instance
  // The touch screen's finger that moves the pointer: the first one down.
  std::optional<std::int64_t> finger_;
};

}  // namespace platform
