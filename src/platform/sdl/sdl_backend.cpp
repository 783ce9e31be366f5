#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/forms/form.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/pad_pointer.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_film_stream.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_music_stream.h"
#include "platform/system/errors.h"
#include "platform/system/text_encoding.h"

namespace platform {
namespace {

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// The game's size, or as much of it as the desktop holds with the aspect ratio kept.
Size WindowSizeFor(Size desktop) {
  if (desktop.width <= 0 || desktop.height <= 0 ||
      (desktop.width >= kScreenSize.width && desktop.height >= kScreenSize.height)) {
    return kScreenSize;
  }
  const Rect fit = LetterboxRect(desktop, kScreenSize);
  return Size{fit.width, fit.height};
}

// The size the player left the window at, where the desktop still holds it.
Size StartingWindowSize(std::optional<Size> kept, Size usable) {
  if (kept && kept->width > 0 && kept->height > 0 && kept->width <= usable.width && kept->height <= usable.height)
    return *kept;
  return WindowSizeFor(usable);
}

Size DesktopSize(int display) {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return kScreenSize;
  return Size{mode.w, mode.h};
}

// What a framed window may take of a display: the desktop less its panels and, where that
// is smaller than the game, less room for the window's own frame and title bar.
Size UsableArea(int display) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return DesktopSize(display);
  if (usable.w >= kScreenSize.width && usable.h >= kScreenSize.height) return Size{usable.w, usable.h};
  constexpr int kFrameWidth = 16;
  constexpr int kFrameHeight = 48;
  return Size{usable.w - kFrameWidth, usable.h - kFrameHeight};
}

// A driver that shows nothing counts as a display only when it was named: tests and
// measurements ask for "dummy" on purpose, but SDL also falls back to "offscreen" by
// itself where there is no desktop at all.
bool OnlyAnInvisibleDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return !(asked && *asked);
}

void SetWindowIcon(SDL_Window* window, const std::string& png_path) {
  if (png_path.empty()) return;
  SDL_Surface* icon = IMG_Load(png_path.c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

InputEvent Event(InputKind kind, Point p) {
  InputEvent e;
  e.kind = kind;
  e.x = p.x;
  e.y = p.y;
  return e;
}

InputEvent KeyEvent(InputKind kind, int key, char character) {
  InputEvent e;
  e.kind = kind;
  e.key = key;
  e.character = character;
  return e;
}

}  // namespace

SdlBackend::SdlBackend(const WindowOptions& options) : mode_(options.mode) {
  // A click that brings the window to the front is also a click, as on the desktop
  // the game was written for.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The window's close goes to the screen on top, which may go on running; only a signal or
  // the session's end asks the whole program to quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's own pixels, not a texture of a renderer's behind them, where the window
  // system has them (X11): a frame then costs the pixels that changed, not a whole window
  // drawn by the graphics driver, and no driver is loaded at start-up. A setting in the
  // environment still decides.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A finger is a finger here, not a mouse: the application makes taps and drags of it.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw NoDisplayError(SdlError("Cannot open the game's window (no display?)"));
  }
  if (OnlyAnInvisibleDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplayError("No display: Korvelna needs a graphical desktop (X11 or Wayland) to show its window");
  }
  static const Uint32 wake_type = SDL_RegisterEvents(1);
  wake_event_type_ = wake_type;

  original_desktop_ = DesktopSize(0);
  const Size size = StartingWindowSize(options.window_size, UsableArea(0));
  full_screen_ = mode_ == WindowMode::FullScreen;
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                       (full_screen_ ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : Uint32{0});
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
  if (window_) {
    SDL_SetWindowMinimumSize(window_, kScreenSize.width / 4, kScreenSize.height / 4);
    SetWindowIcon(window_, options.icon_path);
  }
  if (!window_) {
    const std::string message = SdlError("Cannot create the game's window");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Exception(message);
  }
  presenter_ = std::make_unique<WindowPresenter>(window_);
  SDL_StartTextInput();
  // Pads plugged in already arrive as "added" events, like those plugged in later. Without
  // the subsystem the game is played as before, with mouse and keys.
  pads_ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlBackend::~SdlBackend() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (pads_ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_StopTextInput();
  SDL_SetCursor(SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::uint64_t SdlBackend::NowMs() { return SDL_GetTicks64(); }

void SdlBackend::PollInput(std::vector<InputEvent>& out) {
  // The loop looks for input before every message it handles. Asking the window system
  // costs a round through its connection each time; once a millisecond is soon enough for
  // a player, and what SDL holds already (a wake from another thread) is taken every time.
  const std::uint64_t now = NowMs();
  if (now != last_window_system_poll_ms_) {
    last_window_system_poll_ms_ = now;
    PumpEvents(0);
  } else {
    TakeQueuedEvents();
  }
  out.insert(out.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

bool SdlBackend::WaitForWork(std::optional<std::uint64_t> deadline) {
  if (pointer_moved_ && WindowShows()) RedrawPointer();
  while (!HasNews()) {
    int timeout = -1;
    if (deadline) {
      const std::uint64_t now = NowMs();
      if (now >= *deadline) break;
      timeout = static_cast<int>(std::min<std::uint64_t>(*deadline - now, INT_MAX));
    }
    PumpEvents(timeout);
  }
  woken_ = false;
  return true;
}

void SdlBackend::Wake() {
  // One wake event in the queue is enough however many messages were posted.
  if (wake_pending_.exchange(true)) return;
  SDL_Event event{};
  event.type = wake_event_type_;
  if (SDL_PushEvent(&event) != 1) wake_pending_ = false;
}

void SdlBackend::Sleep(std::uint32_t ms) {
  // Events keep being taken (into the queue) so the desktop never sees a hung window.
  const std::uint64_t until = NowMs() + ms;
  for (std::uint64_t now = NowMs(); now < until; now = NowMs()) {
    PumpEvents(static_cast<int>(std::min<std::uint64_t>(until - now, INT_MAX)));
  }
}

void SdlBackend::TakeQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) HandleEvent(event);
}

bool SdlBackend::PumpEvents(int timeout_ms) {
  SDL_Event event;
  const bool got = timeout_ms == 0  ? SDL_PollEvent(&event) == 1
                   : timeout_ms < 0 ? SDL_WaitEvent(&event) == 1
                                    : SDL_WaitEventTimeout(&event, timeout_ms) == 1;
  if (!got) return false;
  HandleEvent(event);
  while (SDL_PollEvent(&event) == 1) HandleEvent(event);
  return true;
}

void SdlBackend::HandleEvent(const SDL_Event& event) {
  if (event.type == wake_event_type_) {
    wake_pending_ = false;
    woken_ = true;
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      quit_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) ++window_closes_;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.push_back(KeyEvent(InputKind::FocusLost, 0, 0));
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue_.push_back(KeyEvent(InputKind::FocusGained, 0, 0));
      HandleWindowEvent(event);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      MouseTakesOver();
      if (auto p = ToClient(event.motion.x, event.motion.y, true)) {
        queue_.push_back(Event(InputKind::MouseMove, *p));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      // A press on a bar is outside the game's client area.
      if (auto p = ToClient(event.button.x, event.button.y, false)) {
        // Presses alternate: press, double press, press, ... as on the game's desktop.
        const bool second = event.button.clicks >= 2 && event.button.clicks % 2 == 0;
        queue_.push_back(Event(second ? InputKind::DoubleDown : InputKind::MouseDown, *p));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      if (auto p = ToClient(event.button.x, event.button.y, true)) {
        queue_.push_back(Event(InputKind::MouseUp, *p));
      }
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& key = event.key.keysym;
      const int vk = VirtualKeyOf(key);
      if (vk == 0) break;
      InputEvent down = KeyEvent(InputKind::KeyDown, vk, 0);
      down.alt = (key.mod & KMOD_ALT) != 0;
      // A key held down for the full screen or a screenshot does it once.
      if (event.key.repeat && (down.alt || vk == vk::kF11 || vk == vk::kF12)) break;
      queue_.push_back(down);
      // These keys produce a character on the game's desktop but no text here.
      if (vk == vk::kReturn || vk == vk::kEscape || vk == vk::kBack) {
        queue_.push_back(KeyEvent(InputKind::KeyPress, 0, static_cast<char>(vk)));
      }
      break;
    }
    case SDL_TEXTINPUT:
      HandleText(event.text.text);
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      HandlePad(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleTouch(event);
      break;
    default:
      break;
  }
}

void SdlBackend::HandleWindowEvent(const SDL_Event& event) {
  if (!shown_) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Back from minimised or hidden: what changed meanwhile is presented at once.
      woken_ = woken_ || frames_held_;
      frames_held_ = false;
      Redraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Redraw();
      break;
    default:
      break;
  }
}

void SdlBackend::HandlePad(const SDL_Event& event) {
  auto pad_event = [&](InputKind kind, std::optional<int> control, int value = 0) {
    if (!control) return;
    InputEvent e = KeyEvent(kind, *control, 0);
    e.value = value;
    queue_.push_back(e);
  };
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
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
      pad_event(InputKind::PadAxis, axis ? std::optional<int>(static_cast<int>(*axis)) : std::nullopt,
                event.caxis.value);
      break;
    }
    default:
      break;
  }
}

void SdlBackend::Redraw() {
  pointer_moved_ = false;
  if (!presenter_->Redraw()) AskForWholeFrame();
}

void SdlBackend::RedrawPointer() {
  pointer_moved_ = false;
  if (!presenter_->ShowPointer()) AskForWholeFrame();
}

void SdlBackend::AskForWholeFrame() {
  redraw_requested_ = true;
  woken_ = true;
}

bool SdlBackend::TakeRedrawRequest() {
  const bool requested = redraw_requested_;
  redraw_requested_ = false;
  return requested;
}

void SdlBackend::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (event.type == SDL_FINGERDOWN && finger_) return;
  if (event.type != SDL_FINGERDOWN && finger_ != finger.fingerId) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const int x = static_cast<int>(finger.x * w), y = static_cast<int>(finger.y * h);
  if (event.type == SDL_FINGERDOWN) {
    // A touch on a bar beside the picture touches nothing of the game.
    const std::optional<Point> at = ToClient(x, y, false);
    if (!at) return;
    finger_ = finger.fingerId;
    queue_.push_back(Event(InputKind::TouchDown, *at));
    return;
  }
  const std::optional<Point> at = ToClient(x, y, true);
  if (event.type == SDL_FINGERUP) finger_.reset();
  queue_.push_back(Event(event.type == SDL_FINGERUP ? InputKind::TouchUp : InputKind::TouchMove, *at));
}

void SdlBackend::HandleText(const char* utf8) {
  const std::string_view text(utf8);
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<char32_t> point = DecodeUtf8(text, i);
    if (!point) ++i;
    // A character the game's code page lacks arrives as "?", as it would there.
    const std::optional<char> character = point ? EncodeCp1251(*point) : std::nullopt;
    queue_.push_back(KeyEvent(InputKind::KeyPress, 0, character.value_or('?')));
  }
}

std::optional<Point> SdlBackend::ToClient(int x, int y, bool clamp) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Size picture = presenter_->PictureSize();
  if (clamp) return OutputToPictureClamped(Size{w, h}, picture, Point{x, y});
  return OutputToPicture(Size{w, h}, picture, Point{x, y});
}

bool SdlBackend::WindowShows() const {
  return shown_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool SdlBackend::WantsFrames() {
  const bool showing = !shown_ || WindowShows();
  if (!showing) frames_held_ = true;
  return showing;
}

void SdlBackend::Present(const Picture& frame, const std::vector<Rect>& changed) {
  if (frame.Empty()) return;
  if (!shown_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
  }
  pointer_moved_ = false;
  presenter_->Present(frame, changed);
}

void SdlBackend::ShowPointerAt(Point at) {
  if (!presenter_->PointerShowing()) SDL_ShowCursor(SDL_DISABLE);
  presenter_->SetPointerAt(at);
  // Shown with the next frame, or before the loop waits: a stick's moves come faster than
  // a redraw of the window is worth.
  pointer_moved_ = shown_;
}

void SdlBackend::MouseTakesOver() {
  if (!presenter_->PointerShowing()) return;
  presenter_->SetPointerAt(std::nullopt);
  SDL_ShowCursor(SDL_ENABLE);
  pointer_moved_ = shown_;
}

CloseRequest SdlBackend::TakeCloseRequest() {
  // Quitting outranks any close of the window still waiting: the program ends either way.
  if (std::exchange(quit_requested_, false)) {
    window_closes_ = 0;
    return CloseRequest::Program;
  }
  if (window_closes_ == 0) return CloseRequest::None;
  --window_closes_;
  return CloseRequest::Window;
}

void SdlBackend::SetTitle(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

Size SdlBackend::ScreenSize() {
  const int display = SDL_GetWindowDisplayIndex(window_);
  return DesktopSize(display < 0 ? 0 : display);
}

void SdlBackend::ChangeDisplayMode(const DisplayMode& mode) {
  // The player's own choice of a window or full screen outranks the game's switch.
  if (mode_ != WindowMode::ByDisplaySwitch) return;
  // The real video mode never changes: full screen over the desktop, with the frame
  // scaled, looks the same and cannot leave the desktop in a wrong mode after a crash.
  const bool back_to_desktop = mode.width == original_desktop_.width && mode.height == original_desktop_.height;
  ApplyFullScreen(!back_to_desktop);
}

Size SdlBackend::WindowSize() {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Size{w, h};
}

void SdlBackend::SetFullScreen(bool on) {
  // The player chose: the game's display switch no longer decides for this run.
  mode_ = on ? WindowMode::FullScreen : WindowMode::Window;
  ApplyFullScreen(on);
}

void SdlBackend::ApplyFullScreen(bool on) {
  if (on == full_screen_) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  full_screen_ = on;
  if (shown_) Redraw();
}

void SdlBackend::ShowCursorImage(std::shared_ptr<const CursorImage> cursor) {
  if (cursor == cursor_image_) return;
  SDL_Cursor* next = nullptr;
  if (cursor && !cursor->image.Empty() && cursor->image.BytesPerPixel() == 4) {
    const Picture& image = cursor->image;
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Row(0)), image.Width(),
                                                           image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_BGRA32);
    if (view) {
      // Null where the video driver has no cursors (the dummy one) or the hotspot lies
      // outside the image: the default arrow then shows.
      next = SDL_CreateColorCursor(view, cursor->hotspot_x, cursor->hotspot_y);
      SDL_FreeSurface(view);
    }
  }
  SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = next;
  presenter_->SetPointerImage(cursor);
  cursor_image_ = std::move(cursor);
  if (presenter_->PointerShowing()) pointer_moved_ = shown_;
}

WaveFault SdlBackend::PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path) {
  if (!wav) return WaveFault::Undecodable;
  if (!audio_.Ready()) return Backend::PlayWave(wav, native_path);
  return audio_.PlayWave(*wav);
}

MediaOpenResult SdlBackend::OpenMedia(MediaKind kind, const std::string& native_path, UiPost post) {
  const bool sound = audio_.Ready();
  MediaOpenResult result;
  if (kind == MediaKind::Film)
    result.stream = SdlFilmStream::Open(sound ? &audio_ : nullptr, native_path, std::move(post), result.error);
  else if (sound)
    result.stream = SdlMusicStream::Open(audio_, native_path, result.error);
  else
    return Backend::OpenMedia(kind, native_path, std::move(post));
  return result;
}

std::unique_ptr<Backend> CreateSdlBackend(const WindowOptions& options) {
  return std::make_unique<SdlBackend>(options);
}

}  // namespace platform
