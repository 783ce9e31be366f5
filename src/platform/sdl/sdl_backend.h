#pragma once
// The only home of the real desktop's window, audio output and film player (SDL, SDL_mixer,
// FFmpeg decoding). The pictures and fonts both desktops share (platform/graphics) decode with
// SDL, SDL_image, SDL_ttf and FFmpeg on purpose, so a headless test sees what a player sees.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics/picture.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_presenter.h"
#include "platform/system/errors.h"

struct SDL_Window;
struct SDL_Cursor;
struct _SDL_GameController;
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

// The real desktop: one resizable, framed SDL window that shows the game's 1024 x 768
// frame scaled to whatever size the window has, aspect ratio kept. The window appears
// with the first frame; minimised or hidden, it wants none. Game pads (plugged in at any time)
// and a touch screen reach the application as pad and touch input, which it makes the
// pointer's moves and clicks.
class SdlBackend : public Backend {
 public:
  // Opens the video system and creates the (hidden) window; raises NoDisplayError when
  // there is no display to open.
  explicit SdlBackend(const WindowOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::uint64_t NowMs() override;
  void PollInput(std::vector<InputEvent>& out) override;
  bool WaitForWork(std::optional<std::uint64_t> deadline) override;
  void Wake() override;
  void Sleep(std::uint32_t ms) override;
  bool WantsFrames() override;
  void Present(const Picture& frame, const std::vector<Rect>& changed) override;
  CloseRequest TakeCloseRequest() override;
  bool TakeRedrawRequest() override;
  void SetTitle(const std::string& utf8) override;
  Size ScreenSize() override;
  void ChangeDisplayMode(const DisplayMode& mode) override;
  void ShowCursorImage(std::shared_ptr<const CursorImage> cursor) override;
  void ShowPointerAt(Point at) override;
  void SetVolumes(int music_percent, int sound_percent) override { audio_.SetVolumes(music_percent, sound_percent); }
  bool FullScreen() override { return full_screen_; }
  void SetFullScreen(bool on) override;
  Size WindowSize() override;
  WaveFault PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path) override;
  MediaOpenResult OpenMedia(MediaKind kind, const std::string& native_path, UiPost post) override;

 private:
  // Waits up to timeout_ms (negative: no limit) for an event, then takes every event
  // that is waiting. False when the time ran out with no event.
  bool PumpEvents(int timeout_ms);
  // Handles the events SDL has queued already, without asking the window system for more.
  void TakeQueuedEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleText(const char* utf8);
  void HandlePad(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  // A mouse of the desktop's moved: its own cursor shows again.
  void MouseTakesOver();
  std::optional<Point> ToClient(int x, int y, bool clamp) const;
  void ApplyFullScreen(bool on);
  void HandleWindowEvent(const SDL_Event& event);
  // Whether the window shows on the desktop: it was shown and is neither minimised nor hidden.
  bool WindowShows() const;
  // Shows the last frame again, or asks the loop for it whole where the window's pixels are new.
  void Redraw();
  // Draws the pointer anew where it is now, or asks the loop for the frame whole as Redraw does.
  void RedrawPointer();
  void AskForWholeFrame();
  bool HasNews() const { return !queue_.empty() || woken_ || window_closes_ > 0 || quit_requested_; }

  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowPresenter> presenter_;
  bool shown_ = false;
  bool frames_held_ = false;  // the loop was told not to present: the window did not show
  bool redraw_requested_ = false;
  bool pointer_moved_ = false;  // the pointer drawn over the frames is to be drawn anew
  bool full_screen_ = false;
  WindowMode mode_ = WindowMode::ByDisplaySwitch;
  Size original_desktop_;

  std::deque<InputEvent> queue_;
  std::uint64_t last_window_system_poll_ms_ = 0;
  std::uint32_t wake_event_type_ = 0;
  std::atomic<bool> wake_pending_{false};
  bool woken_ = false;
  int window_closes_ = 0;  // each close of the window acts in turn
  bool quit_requested_ = false;

  SDL_Cursor* cursor_ = nullptr;
  std::shared_ptr<const CursorImage> cursor_image_;

  bool pads_ready_ = false;
  std::map<std::int32_t, _SDL_GameController*> pads_;  // by joystick instance
  // The touch screen's finger that moves the pointer: the first one down.
  std::optional<std::int64_t> finger_;

  SdlAudio audio_;
};

// The desktop the game runs on when it has a screen.
std::unique_ptr<Backend> CreateSdlBackend(const WindowOptions& options = {});

}  // namespace platform
