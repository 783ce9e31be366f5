/*
 * Turns SDL's events into the game's input events and appends them to the caller's queue.
 * Translate handles focus, mouse and keys itself and passes text, pads and touches to their own
 * handlers. Mouse and touch positions go through the window, which maps them to the picture and
 * can refuse those outside it. Between events it remembers only the open pads and the one finger
 * it follows.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <string_view>

#include "platform/loop/pad_pointer.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

InputEvent Event(InputKind kind, Point p) {
  InputEvent e;
  e.kind = kind;
  e.x = p.x;
  e.y = p.y;
  return e;
}

// Serves focus and pad events too: a pad's control number travels in `key`.
InputEvent KeyEvent(InputKind kind, int key, char character) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  e.character = character;
  return e;
}

}  // namespace

SdlInput::SdlInput(SdlWindow& window) : window_(window) {
  SDL_StartTextInput();
  // Pads plugged in already arrive as "added" events, like those plugged in later. Without
  // the subsystem the game is played as before, with mouse and keys.
  pads_ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlInput::~SdlInput() {
  // The pads are closed while their subsystem still runs, and it is quit only if it was started,
  // as SDL counts the starts.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (pads_ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StopTextInput();
}

void SdlInput::Translate(const SDL_Event& event, std::deque<InputEvent>& queue) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue.push_back(KeyEvent(InputKind::FocusLost, 0, 0));
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue.push_back(KeyEvent(InputKind::FocusGained, 0, 0));
      break;
    case SDL_MOUSEMOTION:
      // SDL can also report a finger as a mouse. Those events are dropped here and at the buttons,
      // or one touch would act twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      window_.MouseTakesOver();
      if (auto p = window_.ToClient(event.motion.x, event.motion.y, true)) {
        queue.push_back(Event(InputKind::MouseMove, *p));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      // A press on a bar is outside the game's client area.
      if (auto p = window_.ToClient(event.button.x, event.button.y, false)) {
        // Presses alternate: press, double press, press, ... as on the game's desktop.
        const bool second = event.button.clicks >= 2 && event.button.clicks % 2 == 0;
        // Quick clicks counted 1, 2, 3, 4 by SDL become MouseDown, DoubleDown, MouseDown,
        // DoubleDown.
        queue.push_back(Event(second ? InputKind::DoubleDown : InputKind::MouseDown, *p));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      // Clamped, unlike the press: a button pressed on the picture and let go over a bar must
      // still be released.
      if (auto p = window_.ToClient(event.button.x, event.button.y, true)) {
        queue.push_back(Event(InputKind::MouseUp, *p));
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const int vk = VirtualKeyOf(key);
      // A key without a virtual code makes no KeyDown, but its text still arrives by
      // SDL_TEXTINPUT.
      if (vk == 0) break;
      InputEvent down = KeyEvent(InputKind::KeyDown, vk, 0);
      down.alt = (key.mod & KMOD_ALT) != 0;
      // A key held down for the full screen or a screenshot does it once.
      if (event.key.repeat && (down.alt || vk == vk::kF11 || vk == vk::kF12)) break;
      queue.push_back(down);
      // These keys produce a character on the game's desktop but no text here.
      if (vk == vk::kReturn || vk == vk::kEscape || vk == vk::kBack) {
        queue.push_back(KeyEvent(InputKind::KeyPress, 0, static_cast<char>(vk)));
      }
      break;
    }
    case SDL_TEXTINPUT:
      HandleText(event.text.text, queue);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandlePad(event, queue);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(event, queue);
      break;
    default:
      break;
  }
}

// The events do not say which pad they come from, so several pads act as one.
void SdlInput::HandlePad(const SDL_Event& event, std::deque<InputEvent>& queue) {
  // Appends nothing for a control the game has no number for.
  auto pad_event = [&](InputKind kind, std::optional<int> control, int value = 0) {
    if (!control) return;
    InputEvent e = KeyEvent(kind, *control, 0);
    e.value = value;
    queue.push_back(e);
  };
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // SDL's "added" event carries a device index, while "removed" carries the joystick's
      // instance id. The map is therefore keyed by the id asked of the opened pad.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      const auto pad = pads_.find(event.cdevice.which);
      if (pad == pads_.end()) break;
      SDL_GameControllerClose(pad->second);
      pads_.erase(pad);
      // A pad pulled out while pushed or pressed lets go of everything.
      for (int axis = 0; axis <= static_cast<int>(PadAxis::RightY); ++axis) pad_event(InputKind::PadAxis, axis, 0);
      for (int button = 0; button <= static_cast<int>(PadButton::DpadRight); ++button)
        pad_event(InputKind::PadButtonUp, button);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      // Buttons are matched by SDL's names, not its numbers. SDL returns null for a button it does
      // not know, so the null is replaced before the lookup.
      const char* name =
          SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      const auto button = PadButtonNamed(name ? name : "");
      pad_event(event.type == SDL_CONTROLLERBUTTONDOWN ? InputKind::PadButtonDown : InputKind::PadButtonUp,
                button ? std::optional<int>(static_cast<int>(*button)) : std::nullopt);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
      const auto axis = PadAxisNamed(name ? name : "");
      // The axis value goes on as SDL gives it, from -32768 to 32767, with no dead zone taken out
      // here.
      pad_event(InputKind::PadAxis, axis ? std::optional<int>(static_cast<int>(*axis)) : std::nullopt,
                event.caxis.value);
      break;
    }
    default:
      break;
  }
}

void SdlInput::HandleTouch(const SDL_Event& event, std::deque<InputEvent>& queue) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (event.type == SDL_FINGERDOWN && finger_) return;
  // Also true when no finger is followed, so one that went down on a bar is ignored until it is
  // lifted and put down again.
  if (event.type != SDL_FINGERDOWN && finger_ != finger.fingerId) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_.Handle(), &w, &h);
  // SDL gives a finger's place as a fraction of the window: 0.25 across a window 800 wide is 200.
  const int x = static_cast<int>(finger.x * w), y = static_cast<int>(finger.y * h);
  if (event.type == SDL_FINGERDOWN) {
    // A touch on a bar beside the picture touches nothing of the game.
    const std::optional<Point> at = window_.ToClient(x, y, false);
    if (!at) return;
    finger_ = finger.fingerId;
    queue.push_back(Event(InputKind::TouchDown, *at));
    return;
  }
  const std::optional<Point> at = window_.ToClient(x, y, true);
  // Frees the place for the next finger to go down; this one's last position is still queued below
  // as TouchUp.
  if (event.type == SDL_FINGERUP) finger_.reset();
  queue.push_back(Event(event.type == SDL_FINGERUP ? InputKind::TouchUp : InputKind::TouchMove, *at));
}

// One SDL text event may hold several characters, and each makes its own KeyPress: the two UTF-8
// bytes of "Ж" become the single byte 0xC6.
void SdlInput::HandleText(const char* utf8, std::deque<InputEvent>& queue) {
  const std::string_view text(utf8);
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> point = DecodeUtf8(text, i);
    // Steps over one byte that does not decode, so that the loop moves on; it is typed as "?".
    if (!point) ++i;
    // A character the game's code page lacks arrives as "?", as it would there.
    const std::optional<char> character = point ? EncodeCp1251(*point) : std::nullopt;
    queue.push_back(KeyEvent(InputKind::KeyPress, 0, character.value_or('?')));
  }
}

}  // namespace platform
