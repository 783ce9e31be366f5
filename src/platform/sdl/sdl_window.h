#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics/geometry.h"
#include "platform/sdl/window_presenter.h"
#include "platform/system/errors.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace platform {

// How the window starts: as the game's display switch at start-up decides (full screen
// where the desktop is not the game's size), or as the player asked.
enum class WindowMode { ByDisplaySwitch, Window, FullScreen };

struct WindowOptions {
  WindowMode mode = WindowMode::ByDisplaySwitch;
  // The window's size while it is not full screen, as the player left it; none, or larger
  // than the desktop holds: the game's size, or as much of it as the desktop holds.
  std::optional<Size> window_size;
  // A PNG shown as the window's icon (native path); none, or one that cannot be read:
  // the desktop's default icon.
  std::string icon_path;
};

// Raised where no display can be opened, SDL's invisible drivers included unless they
// were asked for by name (SDL_VIDEODRIVER): a game nobody can see is no game.
class NoDisplayError : public Exception {
 public:
  using Exception::Exception;
};

// The SDL desktop's video system and its one window: resizable and framed, or full screen over
// the desktop, showing the game's 1024 x 768 frames scaled to its size with the aspect ratio
// kept (through its presenter). It appears with the first frame; minimised or hidden, it wants
// none. Its cursor is the one the game installed, or drawn over the frames where a pad or a
// finger put the pointer.
class SdlWindow {
 public:
  // Opens the video system and creates the (hidden) window; raises NoDisplayError when there
  // is no display to open. `wake_loop` asks the loop to look again (a frame wanted whole, the
  // window back on the desktop).
  SdlWindow(const WindowOptions& options, std::function<void()> wake_loop);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }

  bool WantsFrames();
  void Present(const Picture& frame, const std::vector<Rect>& changed);
  bool TakeRedrawRequest();
  // What the window system says of the window: shown, exposed, resized...
  void HandleWindowEvent(const SDL_Event& event);
  // Before the loop waits: a pointer moved by a pad or a finger shows where it is now.
  void ShowMovedPointer();

  // A point of the window in the game's client coordinates; none on the bars beside the
  // picture unless clamped to its edge.
  std::optional<Point> ToClient(int x, int y, bool clamp) const;
  Size WindowSize() const;
  Size ScreenSize() const;

  void SetTitle(const std::string& utf8);
  void ChangeDisplayMode(const DisplayMode& mode);
  bool FullScreen() const { return full_screen_; }
  void SetFullScreen(bool on);

  void ShowCursorImage(std::shared_ptr<const CursorImage> cursor);
  // The pointer drawn over the frames, where a pad or a finger put it.
  void ShowPointerAt(Point at);
  // A mouse of the desktop's moved: its own cursor shows again.
  void MouseTakesOver();

 private:
  void ApplyFullScreen(bool on);
  // Whether the window shows on the desktop: it was shown and is neither minimised nor hidden.
  bool WindowShows() const;
  // Shows the last frame again, or asks the loop for it whole where the window's pixels are new.
  void Redraw();
  // Draws the pointer anew where it is now, or asks the loop for the frame whole as Redraw does.
  void RedrawPointer();
  void AskForWholeFrame();

  std::function<void()> wake_loop_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  bool shown_ = false;
  bool frames_held_ = false;  // the loop was told not to present: the window did not show
  bool redraw_requested_ = false;
  bool pointer_moved_ = false;  // the pointer drawn over the frames is to be drawn anew
  bool full_screen_ = false;
  WindowMode mode_ = WindowMode::ByDisplaySwitch;
  Size original_desktop_;
  SDL_Cursor* cursor_ = nullptr;
  std::shared_ptr<const CursorImage> cursor_image_;
};

}  // namespace platform
