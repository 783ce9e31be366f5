#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"

namespace platform {

// A desktop without a screen, for tests and the replay runner. Its clock is virtual:
// it moves only when the driver lets time pass or a pause holds the thread. Input is
// injected by the driver; display changes and the cursor are recorded. It keeps the frames
// the loop presents, as a window's pixels would, so a test sees what was presented.
class HeadlessBackend : public Backend {
 public:
  // Called whenever the loop has nothing to do; it may inject input or let time pass.
  // It returns false when no input will ever come again.
  using IdleHandler = std::function<bool(std::optional<std::uint64_t> deadline)>;

  HeadlessBackend();

  void SetIdleHandler(IdleHandler handler) { idle_ = std::move(handler); }
  void Inject(const InputEvent& event) { injected_.push_back(event); }
  // Input that arrives at a virtual moment, also while a pause holds the thread; the
  // loop takes it at its next look once the clock has reached that moment.
  void InjectAt(std::uint64_t ms, const InputEvent& event) { scheduled_.push_back({ms, event}); }
  // Moves the virtual clock forward to `ms` (never back).
  void AdvanceTo(std::uint64_t ms) {
    if (ms > now_) now_ = ms;
  }
  void SetScreenSize(Size size) { screen_ = size; }
  // The desktop asks for a close, as a window manager or a signal would.
  void RequestClose(CloseRequest request) { close_requests_.push_back(request); }

  const std::vector<DisplayMode>& DisplayChanges() const { return display_changes_; }
  const std::shared_ptr<const CursorImage>& ShownCursor() const { return cursor_; }
  const std::string& Title() const { return title_; }
  struct WavePlay {
    std::string path;
    std::uint64_t at_ms;
  };
  const std::vector<WavePlay>& WavePlays() const { return wave_plays_; }
  // Every command of the media-control layer, in order.
  const std::deque<MediaCommandRecord>& MediaCommands() const { return media_commands_; }

  std::uint64_t NowMs() override { return now_; }
  void PollInput(std::vector<InputEvent>& out) override;
  bool WaitForWork(std::optional<std::uint64_t> deadline) override;
  void Wake() override {}
  void Sleep(std::uint32_t ms) override { now_ += ms; }
  void Present(const Picture& frame, const std::vector<Rect>& changed) override;
  // The picture a player would see now: every frame presented so far, each over the one
  // before; empty until the first.
  const Picture& PresentedFrame() const { return presented_; }
  // Frames presented so far.
  std::uint64_t PresentCount() const { return present_count_; }
  CloseRequest TakeCloseRequest() override;
  void SetTitle(const std::string& utf8) override { title_ = utf8; }
  Size ScreenSize() override { return screen_; }
  void ChangeDisplayMode(const DisplayMode& mode) override { display_changes_.push_back(mode); }
  // Sounds and films are measured for real and "play" for their length in virtual time.
  WaveFault PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path) override;
  void NoteMediaCommand(const MediaCommandRecord& record) override { media_commands_.push_back(record); }
  void ShowCursorImage(std::shared_ptr<const CursorImage> cursor) override { cursor_ = std::move(cursor); }
  void ShowPointerAt(Point at) override { pointer_shown_at_ = at; }
  // Where the cursor was last shown for a pad or a finger.
  const std::optional<Point>& PointerShownAt() const { return pointer_shown_at_; }
  void SetVolumes(int music_percent, int sound_percent) override { volumes_ = {music_percent, sound_percent}; }
  // The music's and the wave sounds' volume, as last set.
  std::pair<int, int> Volumes() const { return volumes_; }
  bool FullScreen() override { return full_screen_; }
  void SetFullScreen(bool on) override { full_screen_ = on; }

 private:
  std::uint64_t now_ = 0;
  Size screen_ = kScreenSize;
  std::deque<CloseRequest> close_requests_;
  std::vector<InputEvent> injected_;
  std::vector<std::pair<std::uint64_t, InputEvent>> scheduled_;
  IdleHandler idle_;
  std::vector<DisplayMode> display_changes_;
  std::shared_ptr<const CursorImage> cursor_;
  std::string title_;
  std::optional<Point> pointer_shown_at_;
  std::pair<int, int> volumes_{100, 100};
  bool full_screen_ = false;
  std::vector<WavePlay> wave_plays_;
  // Every command since the start, read by position; a deque, so that a long session (a
  // fuzz campaign makes millions) never copies the whole record to grow it.
  std::deque<MediaCommandRecord> media_commands_;
  Picture presented_;
  std::uint64_t present_count_ = 0;
};

}  // namespace platform
