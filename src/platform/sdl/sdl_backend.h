#pragma once
// The only home of the real desktop's window, audio output and film player (SDL, SDL_mixer,
// FFmpeg decoding). The pictures and fonts both desktops share (platform/graphics) decode with
// SDL, SDL_image, SDL_ttf and FFmpeg on purpose, so a headless test sees what a player sees.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

// The real desktop: its event loop and its clock, over the rooms that hold the rest: the
// window (sdl_window.h, with its presenter), the input (sdl_input.h) and the sound output
// (sdl_audio.h).
class SdlBackend : public Backend {
 public:
  // Opens the video system and creates the (hidden) window; raises NoDisplayError when
  // there is no display to open.
  explicit SdlBackend(const WindowOptions& options = {});
  ~SdlBackend() override = default;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  std::uint64_t NowMs() override;
  void PollInput(std::vector<InputEvent>& out) override;
  bool WaitForWork(std::optional<std::uint64_t> deadline) override;
  void Wake() override;
  void Sleep(std::uint32_t ms) override;
  CloseRequest TakeCloseRequest() override;

  bool WantsFrames() override { return window_.WantsFrames(); }
  void Present(const Picture& frame, const std::vector<Rect>& changed) override { window_.Present(frame, changed); }
  bool TakeRedrawRequest() override { return window_.TakeRedrawRequest(); }
  void SetTitle(const std::string& utf8) override { window_.SetTitle(utf8); }
  Size ScreenSize() override { return window_.ScreenSize(); }
  void ChangeDisplayMode(const DisplayMode& mode) override { window_.ChangeDisplayMode(mode); }
  void ShowCursorImage(std::shared_ptr<const CursorImage> cursor) override {
    window_.ShowCursorImage(std::move(cursor));
  }
  void ShowPointerAt(Point at) override { window_.ShowPointerAt(at); }
  bool FullScreen() override { return window_.FullScreen(); }
  void SetFullScreen(bool on) override { window_.SetFullScreen(on); }
  Size WindowSize() override { return window_.WindowSize(); }

  void SetVolumes(int music_percent, int sound_percent) override { audio_.SetVolumes(music_percent, sound_percent); }
  WaveFault PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path) override;
  MediaOpenResult OpenMedia(MediaKind kind, const std::string& native_path, UiPost post) override;

 private:
  // Waits up to timeout_ms (negative: no limit) for an event, then takes every event
  // that is waiting. False when the time ran out with no event.
  bool PumpEvents(int timeout_ms);
  // Handles the events SDL has queued already, without asking the window system for more.
  void TakeQueuedEvents();
  void HandleEvent(const SDL_Event& event);
  bool HasNews() const { return !queue_.empty() || woken_ || window_closes_ > 0 || quit_requested_; }

  // The sound output first: opened before the window and closed after it, as SDL_mixer likes.
  SdlAudio audio_;
  SdlWindow window_;
  SdlInput input_;

  std::deque<InputEvent> queue_;
  std::uint64_t last_window_system_poll_ms_ = 0;
  std::uint32_t wake_event_type_ = 0;
  std::atomic<bool> wake_pending_{false};
  bool woken_ = false;
  int window_closes_ = 0;  // each close of the window acts in turn
  bool quit_requested_ = false;
};

// The desktop the game runs on when it has a screen.
std::unique_ptr<Backend> CreateSdlBackend(const WindowOptions& options = {});

}  // namespace platform
