/*
 * Plays a film with two threads per playback, which share one Playback and its mutex. Decode steps
 * the decoder and fills the picture and sound queues; Present takes the pictures in order, waits
 * for the film's clock, converts them and leaves them in a one-place mailbox, which a message
 * posted to the UI thread empties. Start halts an earlier playback before it touches the decoder,
 * and Halt joins both threads before it drops the Playback.
 */
#include "platform/sdl/sdl_film_stream.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/media/video_display.h"
#include "platform/sdl/browser_page.h"
#include "platform/sdl/film_decoder.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sound_queue.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kPictureQueue = 3;
// A mixer that has taken nothing this long after the start is not coming: the film
// runs on the steady clock.
constexpr auto kSoundStartGrace = std::chrono::milliseconds(500);
constexpr auto kClockSmoothing = std::chrono::milliseconds(40);
// The clock is read again after each sleep, as the sound's clock need not keep step with the
// steady one: a picture 25 ms ahead is waited for in steps of 10, 10 and 5 ms.
constexpr auto kLongestWait = std::chrono::milliseconds(10);

}  // namespace

// A picture converted for the screen, on its way to the UI thread.
struct FilmPicture {
  Picture picture;
  std::uint32_t pts_ms = 0;
};

// What the UI thread, the decoder, the presenter and the messages posted to the UI
// thread share for one playback.
struct SdlFilmStream::Playback {
  std::mutex mutex;
  std::condition_variable changed;
  bool stop = false;
  std::deque<DecodedPicture> pictures;
  Size picture_size;  // what pictures are converted to; empty: none are wanted
  bool decoded_all = false;
  bool failed = false;
  // The picture waiting for the UI thread; at most one message is on its way.
  std::optional<FilmPicture> mailbox;
  bool posted = false;
  // Pictures shown or skipped, to be converted into again.
  std::vector<Picture> spare;
  VideoDisplay* display = nullptr;  // UI thread only

  std::shared_ptr<SoundQueue> sound;
  Clock::time_point started;
  std::uint32_t from_ms = 0;

  // Leaves the mutex alone, since Present calls this with it held. A film started from 5000 whose
  // mixer has taken nothing after 600 ms stands at 5600.
  double ClockMs() const {
    const Clock::time_point now = Clock::now();
    if (sound && (sound->Started() || now - started < kSoundStartGrace))
      return from_ms + sound->ClockMs(now, kClockSmoothing);
    return from_ms + std::chrono::duration<double, std::milli>(now - started).count();
  }

  // Keeps at most five pictures and frees the rest. It locks the mutex itself, so the caller must
  // not hold it.
  void GiveBack(Picture&& picture) {
    std::lock_guard<std::mutex> lock(mutex);
    if (spare.size() < kPictureQueue + 2) spare.push_back(std::move(picture));
  }

  Picture TakeSpare() {
    std::lock_guard<std::mutex> lock(mutex);
    if (spare.empty()) return Picture();
    Picture picture = std::move(spare.back());
    spare.pop_back();
    return picture;
  }

  // Waits until the clock reaches `ms`; false when the playback is stopped meanwhile.
  bool WaitUntil(double ms) {
    for (;;) {
      const double now = ClockMs();
      std::unique_lock<std::mutex> lock(mutex);
      if (stop) return false;
      if (now >= ms) return true;
      const auto wait = std::min<Clock::duration>(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms - now)),
          kLongestWait);
      // Only a stop or the time ends this wait; the notify for a new picture does not.
      changed.wait_for(lock, wait, [this] { return stop; });
    }
  }
};

std::unique_ptr<SdlFilmStream> SdlFilmStream::Open(SdlAudio* audio, const std::string& native_path, UiPost post,
                                                   std::uint32_t& error) {
  auto decoder = FilmDecoder::Open(native_path, error);
  if (!decoder) return nullptr;
  return std::unique_ptr<SdlFilmStream>(new SdlFilmStream(std::move(decoder), audio, std::move(post)));
}

SdlFilmStream::SdlFilmStream(std::unique_ptr<FilmDecoder> decoder, SdlAudio* audio, UiPost post)
    : decoder_(std::move(decoder)), audio_(audio), post_(std::move(post)) {}

SdlFilmStream::~SdlFilmStream() { Halt(); }

std::uint32_t SdlFilmStream::LengthMs() const { return decoder_->LengthMs(); }

// A change during playback redirects the pictures but not their size, which Start fixes; a film
// started without a display converts none until the next Start.
void SdlFilmStream::SetDisplay(VideoDisplay* display) {
  display_ = display;
  if (playback_) playback_->display = display;
}

std::uint32_t SdlFilmStream::PositionMs() {
  if (!playback_) return position_ms_;
  return static_cast<std::uint32_t>(std::clamp(playback_->ClockMs(), 0.0, double(LengthMs())));
}

std::uint32_t SdlFilmStream::Start(std::uint32_t from_ms, std::function<void(PlaybackEnd)> ended) {
  Halt();
  // A fresh decoder stands at the beginning already. After an earlier playback it has moved on, so
  // even a start from 0 must seek.
  if (decoder_used_ || from_ms > 0) decoder_->Seek(from_ms);
  decoder_used_ = true;

  auto playback = std::make_shared<Playback>();
  playback->display = display_;
  playback->from_ms = from_ms;
  if (display_) {
    const Rect area = display_->VideoArea();
    playback->picture_size = FitPicture(decoder_->PictureSize(), Size{area.width, area.height});
  }
  decoder_->SetPicturesWanted(playback->picture_size.width > 0);
  if (audio_ && decoder_->HasSound()) {
    playback->sound = std::make_shared<SoundQueue>(audio_->Rate(), audio_->Channels(), std::size_t(audio_->Rate() / 2));
    decoder_->SetSoundFormat(audio_->Rate(), audio_->Channels());
  } else {
    decoder_->SetSoundFormat(0, 0);
  }
  playback->started = Clock::now();
  // Both threads read playback_ first thing, so it is set and filled before they start.
  playback_ = playback;
  if (playback->sound) audio_->SetFilmSound(playback->sound);
  decoder_thread_ = std::thread([this] { Decode(); });
  presenter_thread_ = std::thread([this, ended = std::move(ended)] { Present(ended); });
  return 0;
}

// Does nothing when no film plays. A halted playback does not report its end, unless Present had
// already passed its last check of `stop`; that call then finishes before Halt returns, because of
// the join.
void SdlFilmStream::Halt() {
  if (!playback_) return;
  position_ms_ = PositionMs();
  // The sound stops first, at once; then the workers, wherever they wait.
  if (playback_->sound) {
    audio_->RemoveFilmSound(playback_->sound);
    playback_->sound->Close();
  }
  {
    std::lock_guard<std::mutex> lock(playback_->mutex);
    playback_->stop = true;
    playback_->changed.notify_all();
  }
  decoder_thread_.join();
  presenter_thread_.join();
  playback_.reset();
}

void SdlFilmStream::Decode() {
  Playback& p = *playback_;
  // The sinks lock the mutex themselves, so Step must be called without it.
  const FilmDecoder::PictureSink on_picture = [&p](DecodedPicture&& picture) {
    std::lock_guard<std::mutex> lock(p.mutex);
    p.pictures.push_back(std::move(picture));
    p.changed.notify_all();
  };
  const FilmDecoder::SoundSink on_sound = [&p](const std::int16_t* samples, std::size_t frames) {
    if (p.sound) p.sound->Push(samples, frames);
  };
  for (;;) {
    bool room = false;
    {
      std::lock_guard<std::mutex> lock(p.mutex);
      if (p.stop) return;
      room = p.pictures.size() < kPictureQueue;
    }
    const auto step = decoder_->Step(room, on_picture, on_sound);
    if (step == FilmDecoder::StepResult::Finished) break;
    if (step == FilmDecoder::StepResult::Blocked) {
      std::unique_lock<std::mutex> lock(p.mutex);
      p.changed.wait(lock, [&p] { return p.stop || p.pictures.size() < kPictureQueue; });
    }
  }
  if (p.sound) p.sound->MarkEnd();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.decoded_all = true;
  // Set under the same lock as decoded_all, so Present cannot see the end without its outcome.
  p.failed = decoder_->Failed();
  p.changed.notify_all();
}

void SdlFilmStream::Present(std::function<void(PlaybackEnd)> ended) {
  Playback& p = *playback_;
  PictureConverter converter;
  // With no pictures wanted the film lasts its whole length. Otherwise each converted picture
  // moves the end on: one at 4960 with a 40 ms interval makes it 5000.
  double end_ms = p.picture_size.width > 0 ? p.from_ms : LengthMs();
  for (;;) {
    DecodedPicture decoded;
    {
      std::unique_lock<std::mutex> lock(p.mutex);
      p.changed.wait(lock, [&p] { return p.stop || !p.pictures.empty() || p.decoded_all; });
      if (p.stop) return;
      if (p.pictures.empty()) break;
      decoded = std::move(p.pictures.front());
      p.pictures.pop_front();
      p.changed.notify_all();
    }
    if (!p.WaitUntil(decoded.PtsMs())) return;
    {
      // Behind time with the next picture due already: this one is skipped, unconverted.
      std::lock_guard<std::mutex> lock(p.mutex);
      // At clock 1050 with pictures at 1000 and 1040, the first is dropped. The last picture has
      // none after it and so is not skipped here.
      if (!p.pictures.empty() && p.pictures.front().PtsMs() <= p.ClockMs()) continue;
    }
    FilmPicture picture{p.TakeSpare(), decoded.PtsMs()};
    if (!converter.Convert(decoded, p.picture_size, picture.picture)) continue;
    end_ms = std::max(end_ms, decoded.PtsMs() + decoder_->FrameIntervalMs());
    Deliver(std::move(picture));
  }
  // The end comes when the last picture has had its time and the sound is all heard.
  if (!p.WaitUntil(end_ms)) return;
  while (p.sound && !p.sound->Drained()) {
    std::unique_lock<std::mutex> lock(p.mutex);
    if (p.changed.wait_for(lock, kLongestWait, [&p] { return p.stop; })) return;
  }
  bool failed = false;
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.stop) return;
    failed = p.failed;
  }
  // Runs on the presenter thread, so `ended` must not call Halt or Start directly: they would join
  // the thread they run on.
  ended(failed ? PlaybackEnd::Failed : PlaybackEnd::Finished);
}

// Keeps only the newest picture and at most one message under way: three deliveries before the UI
// thread gets to run make one message, which shows the third.
void SdlFilmStream::Deliver(FilmPicture&& picture) {
  Playback& p = *playback_;
  std::optional<FilmPicture> replaced;
  bool post = false;
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    replaced.swap(p.mailbox);
    p.mailbox = std::move(picture);
    post = !p.posted;
    p.posted = true;
  }
  // A picture the UI thread had no time to take is not shown.
  if (replaced) p.GiveBack(std::move(replaced->picture));
  if (!post) return;
  // The message holds neither the stream nor the playback, so one that runs after Halt finds
  // nothing and returns.
  std::weak_ptr<Playback> weak = playback_;
  post_([weak] {
    auto playback = weak.lock();
    if (!playback) return;
    std::optional<FilmPicture> shown;
    {
      std::lock_guard<std::mutex> lock(playback->mutex);
      shown.swap(playback->mailbox);
      // Cleared under the lock that empties the mailbox, so the next delivery posts again and no
      // picture is left there without a message.
      playback->posted = false;
    }
    if (!shown) return;
    if (playback->display && !shown->picture.Empty()) {
      playback->display->ShowVideoFrame(shown->picture, shown->pts_ms);
      NoteFilmPicture(shown->pts_ms, playback->ClockMs() - shown->pts_ms);
    }
    playback->GiveBack(std::move(shown->picture));
  });
}

}  // namespace platform
