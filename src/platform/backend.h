#pragma once
// The platform seam: what a desktop offers the game (Backend) and its media streams
// (media_stream.h). Two desktops implement it: sdl/ (the real one) and headless/ (tests).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/cursor.h"
#include "platform/forms/display_mode_record.h"
#include "platform/graphics/geometry.h"
#include "platform/loop/input.h"
#include "platform/media/wave_decoder.h"
#include "platform/media_stream.h"

namespace platform {

class Picture;

// What the desktop asked of the program.
enum class CloseRequest {
  None,
  // The window's close: its close button, Alt+F4, the window manager's close. It goes to
  // whatever shows on top, as each of the game's windows took its own close.
  Window,
  // The session or a signal ends the program, whatever shows.
  Program,
};

// What a desktop offers the message loop. Two implementations: the real SDL one and a
// headless one for tests and the replay runner.
class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds on a monotonic clock.
  virtual std::uint64_t NowMs() = 0;

  // Moves the window system's pending input into `out`; never blocks.
  virtual void PollInput(std::vector<InputEvent>& out) = 0;

  // The loop has nothing to do: block until input may have arrived, a message was
  // posted (see Wake) or the deadline (NowMs scale) has passed. False when nothing
  // can ever happen again (a headless run whose input has ended and that has no
  // deadline): the application then ends instead of waiting forever.
  virtual bool WaitForWork(std::optional<std::uint64_t> deadline) = 0;

  // Called from any thread after a message was posted, to end a WaitForWork early.
  virtual void Wake() = 0;

  // Holds the UI thread for ms milliseconds. Input arriving meanwhile stays queued
  // in the backend for a later PollInput.
  virtual void Sleep(std::uint32_t ms) = 0;

  // Whether frames should be composed and presented now: a minimised or hidden window shows
  // none, and what changes meanwhile is presented when it shows again.
  virtual bool WantsFrames() { return true; }
  // Whether the loop should wake for the frames of a running show transition as time passes
  // (a real screen), or present them only when it idles anyway (a virtual clock that jumps).
  virtual bool PacesFrames() { return true; }
  // Shows a composed 1024 x 768 frame, of which only `changed` differs from the frame
  // presented before (the whole of it the first time).
  virtual void Present(const Picture& frame, const std::vector<Rect>& changed) = 0;

  // The oldest close the desktop asked for and nobody has taken yet, once; None when there is
  // none left.
  virtual CloseRequest TakeCloseRequest() { return CloseRequest::None; }
  // True once after the window lost its pixels (it was made larger, say): the next frame is
  // presented whole.
  virtual bool TakeRedrawRequest() { return false; }

  virtual void SetTitle(const std::string& utf8) = 0;

  // The desktop's size in pixels.
  virtual Size ScreenSize() = 0;
  // A temporary full-screen change; the answer is not examined by the game.
  virtual void ChangeDisplayMode(const DisplayMode& mode) = 0;

  // Plays a WAV file held in memory, stopping any wave sound still playing. Where no
  // audio output exists the sound is silent. Gives what keeps the bytes from playing, and
  // then nothing plays; this default only checks them.
  virtual WaveFault PlayWave(std::shared_ptr<const std::vector<std::uint8_t>> wav, const std::string& native_path);

  // Opens a sound or a film for the media-control layer; `post` reaches the UI thread.
  // This default measures the file without playing it: a desktop without sound.
  virtual MediaOpenResult OpenMedia(MediaKind kind, const std::string& native_path, UiPost post);
  // Every command the media-control layer carries out, in order (a test desktop keeps them).
  virtual void NoteMediaCommand(const MediaCommandRecord& /*record*/) {}

  // The cursor shown over the game; null shows the default arrow.
  virtual void ShowCursorImage(std::shared_ptr<const CursorImage> cursor) = 0;
  // A pad or a finger moved the pointer to a client point: the cursor shows there, whether a
  // mouse is attached or not, until the mouse moves.
  virtual void ShowPointerAt(Point /*at*/) {}

  // How loud the music (films' sound with it) and the wave sounds play, 0 to 100 each.
  virtual void SetVolumes(int /*music_percent*/, int /*sound_percent*/) {}

  // Full screen or a window, as the player switches it; the player's choice outranks the
  // game's own display switch (ChangeDisplayMode) for the rest of the run.
  virtual bool FullScreen() { return false; }
  virtual void SetFullScreen(bool /*on*/) {}
  // The window's size while it is not full screen.
  virtual Size WindowSize() { return Size{}; }
};

}  // namespace platform
