/*
 * Plays one media stream and reports the end of each play to the window that asked. Play leads
 * through Halt to StartAt; the end then comes either from the stream's callback, for a stream that
 * plays itself, or from end_timer_, and both lead to Ended. While playing_ is set the position is
 * worked out afresh, otherwise position_ms_ holds it. At most one notification is pending, and
 * NotifyPending clears it once sent.
 */
#include "platform/media/media_device.h"

#include <algorithm>

#include "platform/loop/application.h"

namespace platform {

using namespace mci;

MediaDevice::MediaDevice(Application& app, MCIDEVICEID id, MediaKind kind, std::string native_path,
                         std::unique_ptr<MediaStream> stream)
    : app_(app),
      id_(id),
      kind_(kind),
      path_(std::move(native_path)),
      stream_(std::move(stream)),
      life_(std::make_shared<Life>(Life{this})),
      end_timer_(app, 0, [this] {
        // Ended does not touch the timer, so it is switched off here to tick once per play.
        end_timer_.SetEnabled(false);
        Ended(PlaybackEnd::Finished);
      }) {}

MediaDevice::~MediaDevice() {
  Halt();
  NotifyPending(MCI_NOTIFY_ABORTED);
  life_.reset();
}

// For a stream timed here, a start from 2000 ms with 500 ms gone by gives 2500, held to the
// stream's length.
std::uint32_t MediaDevice::PositionMs() {
  if (!playing_) return position_ms_;
  const std::uint32_t length = stream_->LengthMs();
  if (stream_->PlaysItself()) return std::min(stream_->PositionMs(), length);
  const std::uint64_t played = app_.Now() - started_at_ms_;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(started_from_ms_ + played, length));
}

MCIERROR MediaDevice::StartAt(std::uint32_t from_ms) {
  // If play 1 is halted and play 2 begun while the end of play 1 is still queued, that message
  // carries 1, finds 2 and is dropped.
  ++generation_;
  started_from_ms_ = from_ms;
  started_at_ms_ = app_.Now();
  if (!stream_->PlaysItself()) {
    playing_ = true;
    // Play calls this only with from_ms below the length, so the subtraction cannot wrap: 10000 ms
    // from 4000 leaves 6000.
    end_timer_.SetInterval(stream_->LengthMs() - from_ms);
    end_timer_.SetEnabled(true);
    return 0;
  }
  // The message may outlive the device; a weak pointer to Life finds that out without keeping
  // anything alive.
  std::weak_ptr<Life> life = life_;
  const std::uint64_t generation = generation_;
  Application* app = &app_;
  const MCIERROR error = stream_->Start(from_ms, [app, life, generation](PlaybackEnd how) {
    app->Post([life, generation, how] {
      auto alive = life.lock();
      if (alive && alive->device->playing_ && alive->device->generation_ == generation) alive->device->Ended(how);
    });
  });
  playing_ = error == 0;
  return error;
}

void MediaDevice::Halt() {
  if (!playing_) return;
  // Must come before playing_ is cleared, or PositionMs would return the old stored value.
  position_ms_ = PositionMs();
  playing_ = false;
  end_timer_.SetEnabled(false);
  if (stream_->PlaysItself()) stream_->Halt();
}

void MediaDevice::Ended(PlaybackEnd how) {
  position_ms_ = how == PlaybackEnd::Finished ? stream_->LengthMs() : PositionMs();
  playing_ = false;
  NotifyPending(how == PlaybackEnd::Finished      ? MCI_NOTIFY_SUCCESSFUL
                : how == PlaybackEnd::Interrupted ? MCI_NOTIFY_ABORTED
                                                  : MCI_NOTIFY_FAILURE);
}

void MediaDevice::NotifyPending(std::uint32_t code) {
  if (!pending_notify_) return;
  PostWindowMessage(pending_notify_, MM_MCINOTIFY, code, id_);
  pending_notify_ = 0;
}

MCIERROR MediaDevice::Play(std::uint32_t flags, const MCI_PLAY_PARMS& params) {
  // A play that waits for its end, or ends early, is not something the game asks for.
  if (flags & (MCI_WAIT | MCI_TO)) return MCIERR_UNSUPPORTED_FUNCTION;
  const std::uint32_t length = stream_->LengthMs();
  // A start exactly at the length is allowed and ends at once below; only one beyond it is
  // refused.
  if ((flags & MCI_FROM) && params.dwFrom > length) return MCIERR_OUTOFRANGE;

  // Sent only after the checks, so a refused play leaves the earlier notification pending. It goes
  // out even when the new play merely continues the running one.
  NotifyPending(MCI_NOTIFY_SUPERSEDED);
  if (flags & MCI_NOTIFY) pending_notify_ = params.dwCallback;
  if (playing_ && !(flags & MCI_FROM)) return 0;  // plays on from where it is

  // After a play has finished this is the length, so playing again without MCI_FROM ends at once;
  // there is no rewinding.
  const std::uint32_t from = (flags & MCI_FROM) ? params.dwFrom : PositionMs();
  Halt();
  if (from >= length) {
    // Nothing left to play: the play is over as soon as it began.
    position_ms_ = length;
    NotifyPending(MCI_NOTIFY_SUCCESSFUL);
    return 0;
  }
  const MCIERROR error = StartAt(from);
  if (error) {
    position_ms_ = from;
    // A failed start is reported by the return value alone, so no later event may send this
    // notification.
    pending_notify_ = 0;
  }
  return error;
}

MCIERROR MediaDevice::Stop() {
  Halt();
  NotifyPending(MCI_NOTIFY_ABORTED);
  return 0;
}

MCIERROR MediaDevice::Set(std::uint32_t flags, const MCI_SET_PARMS& params) {
  // Other settings are accepted without effect.
  if ((flags & MCI_SET_TIME_FORMAT) && params.dwTimeFormat != MCI_FORMAT_MILLISECONDS) return MCIERR_BAD_TIME_FORMAT;
  return 0;
}

MCIERROR MediaDevice::Status(std::uint32_t flags, MCI_STATUS_PARMS& params) {
  if (!(flags & MCI_STATUS_ITEM)) return MCIERR_MISSING_PARAMETER;
  switch (params.dwItem) {
    case MCI_STATUS_LENGTH:
      params.dwReturn = stream_->LengthMs();
      return 0;
    case MCI_STATUS_POSITION:
      params.dwReturn = PositionMs();
      return 0;
    case MCI_STATUS_MODE:
      params.dwReturn = playing_ ? MCI_MODE_PLAY : MCI_MODE_STOP;
      return 0;
    case MCI_STATUS_NUMBER_OF_TRACKS:
    case MCI_STATUS_MEDIA_PRESENT:
    case MCI_STATUS_READY:
      params.dwReturn = 1;
      return 0;
    case MCI_STATUS_TIME_FORMAT:
      params.dwReturn = MCI_FORMAT_MILLISECONDS;
      return 0;
    default:
      return MCIERR_UNSUPPORTED_FUNCTION;
  }
}

MCIERROR MediaDevice::Window(std::uint32_t flags, const MCI_DGV_WINDOW_PARMS& params) {
  // Only films have a picture to place; without MCI_DGV_WINDOW_HWND the command succeeds and
  // changes nothing.
  if (kind_ != MediaKind::Film) return MCIERR_UNSUPPORTED_FUNCTION;
  if (flags & MCI_DGV_WINDOW_HWND) stream_->SetDisplay(params.hWnd);
  return 0;
}

}  // namespace platform
