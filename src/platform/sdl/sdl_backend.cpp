#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/sdl/sdl_film_stream.h"
#include "platform/sdl/sdl_music_stream.h"

namespace platform {

SdlBackend::SdlBackend(const WindowOptions& options) : window_(options, [this] { woken_ = true; }), input_(window_) {
  static const Uint32 wake_type = SDL_RegisterEvents(1);
  wake_event_type_ = wake_type;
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
  window_.ShowMovedPointer();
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
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) ++window_closes_;
      input_.Translate(event, queue_);
      window_.HandleWindowEvent(event);
      return;
    default:
      input_.Translate(event, queue_);
      return;
  }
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
