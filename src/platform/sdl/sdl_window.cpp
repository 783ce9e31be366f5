#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/graphics/screen_size.h"
#include "platform/sdl/letterbox.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

// `pattern` says what failed, with a %s for SDL's description.
std::string SdlError(const char* pattern) { return Formatted(pattern, SDL_GetError()); }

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

}  // namespace

SdlWindow::SdlWindow(const WindowOptions& options, std::function<void()> wake_loop)
    : wake_loop_(std::move(wake_loop)), mode_(options.mode) {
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
    throw NoDisplayError(SdlError(Tr("Cannot open the game's window (no display?): %s")));
  }
  if (OnlyAnInvisibleDisplay()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw NoDisplayError(Tr("No display: Korvelna needs a graphical desktop (X11 or Wayland) to show its window"));
  }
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
    const std::string message = SdlError(Tr("Cannot create the game's window: %s"));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw Exception(message);
  }
  presenter_ = std::make_unique<WindowPresenter>(window_);
}

SdlWindow::~SdlWindow() {
  SDL_SetCursor(SDL_GetDefaultCursor());
  if (cursor_) SDL_FreeCursor(cursor_);
  presenter_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::ShowMovedPointer() {
  if (pointer_moved_ && WindowShows()) RedrawPointer();
}

void SdlWindow::HandleWindowEvent(const SDL_Event& event) {
  if (!shown_) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Back from minimised or hidden: what changed meanwhile is presented at once.
      if (frames_held_) wake_loop_();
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

void SdlWindow::Redraw() {
  pointer_moved_ = false;
  if (!presenter_->Redraw()) AskForWholeFrame();
}

void SdlWindow::RedrawPointer() {
  pointer_moved_ = false;
  if (!presenter_->ShowPointer()) AskForWholeFrame();
}

void SdlWindow::AskForWholeFrame() {
  redraw_requested_ = true;
  wake_loop_();
}

bool SdlWindow::TakeRedrawRequest() {
  const bool requested = redraw_requested_;
  redraw_requested_ = false;
  return requested;
}

std::optional<Point> SdlWindow::ToClient(int x, int y, bool clamp) const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Size picture = presenter_->PictureSize();
  if (clamp) return OutputToPictureClamped(Size{w, h}, picture, Point{x, y});
  return OutputToPicture(Size{w, h}, picture, Point{x, y});
}

bool SdlWindow::WindowShows() const {
  return shown_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

bool SdlWindow::WantsFrames() {
  const bool showing = !shown_ || WindowShows();
  if (!showing) frames_held_ = true;
  return showing;
}

void SdlWindow::Present(const Picture& frame, const std::vector<Rect>& changed) {
  if (frame.Empty()) return;
  if (!shown_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
  }
  pointer_moved_ = false;
  presenter_->Present(frame, changed);
}

void SdlWindow::ShowPointerAt(Point at) {
  if (!presenter_->PointerShowing()) SDL_ShowCursor(SDL_DISABLE);
  presenter_->SetPointerAt(at);
  // Shown with the next frame, or before the loop waits: a stick's moves come faster than
  // a redraw of the window is worth.
  pointer_moved_ = shown_;
}

void SdlWindow::MouseTakesOver() {
  if (!presenter_->PointerShowing()) return;
  presenter_->SetPointerAt(std::nullopt);
  SDL_ShowCursor(SDL_ENABLE);
  pointer_moved_ = shown_;
}

void SdlWindow::SetTitle(const std::string& utf8) { SDL_SetWindowTitle(window_, utf8.c_str()); }

Size SdlWindow::ScreenSize() const {
  const int display = SDL_GetWindowDisplayIndex(window_);
  return DesktopSize(display < 0 ? 0 : display);
}

void SdlWindow::ChangeDisplayMode(const DisplayMode& mode) {
  // The player's own choice of a window or full screen outranks the game's switch.
  if (mode_ != WindowMode::ByDisplaySwitch) return;
  // The real video mode never changes: full screen over the desktop, with the frame
  // scaled, looks the same and cannot leave the desktop in a wrong mode after a crash.
  const bool back_to_desktop = mode.width == original_desktop_.width && mode.height == original_desktop_.height;
  ApplyFullScreen(!back_to_desktop);
}

Size SdlWindow::WindowSize() const {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return Size{w, h};
}

void SdlWindow::SetFullScreen(bool on) {
  // The player chose: the game's display switch no longer decides for this run.
  mode_ = on ? WindowMode::FullScreen : WindowMode::Window;
  ApplyFullScreen(on);
}

void SdlWindow::ApplyFullScreen(bool on) {
  if (on == full_screen_) return;
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!on) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  full_screen_ = on;
  if (shown_) Redraw();
}

void SdlWindow::ShowCursorImage(std::shared_ptr<const CursorImage> cursor) {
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

}  // namespace platform
