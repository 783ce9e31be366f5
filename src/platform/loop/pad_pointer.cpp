/*
 * Keeps the pointer as a fractional position, moved by two sticks and a d-pad, and turns pad input
 * into the mouse and key events that forms handle. Button and Axis record what is held or pushed;
 * Advance turns the time since the last step into travel and arrow repeats, and NextStep tells
 * when to call it again. Moves, clicks and keys are appended to the caller's list in the order
 * they must be handled. Times come from the caller and must share one clock.
 */
#include "platform/loop/pad_pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/screen_size.h"

namespace platform {
namespace {

// The index of a name is cast straight to PadButton, so the order here must match the enum's; the
// axis names below follow PadAxis in the same way.
constexpr std::string_view kButtonNames[] = {
    "a", "b", "x", "y", "back", "start", "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::string_view kAxisNames[] = {"leftx", "lefty", "rightx", "righty"};

// The right stick aims: a full push moves the pointer at this share of the left stick's speed.
constexpr double kFineShare = 0.25;
// A press of the d-pad moves the pointer by a pixel; held for a while, the pointer starts
// slowly and reaches the full speed a second later.
constexpr std::uint64_t kDpadHoldMs = 250;
constexpr double kDpadStartShare = 0.1;
constexpr double kDpadRampMs = 1000;
// However long the loop was held up, the pointer does not jump further than this much travel.
constexpr std::uint64_t kLongestStepMs = 100;

InputEvent Synthesized(InputKind kind, Point at, int key = 0, char character = 0) {
  InputEvent event{kind, at.x, at.y, key, character};
  event.synthesized = true;
  return event;
}

bool IsDpad(PadButton button) {
  return button == PadButton::DpadUp || button == PadButton::DpadDown || button == PadButton::DpadLeft ||
         button == PadButton::DpadRight;
}

}  // namespace

std::optional<PadButton> PadButtonNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kButtonNames); ++i)
    if (kButtonNames[i] == name) return static_cast<PadButton>(i);
  return std::nullopt;
}

std::optional<PadAxis> PadAxisNamed(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kAxisNames); ++i)
    if (kAxisNames[i] == name) return static_cast<PadAxis>(i);
  return std::nullopt;
}

// Also records the point as already emitted, so the pad does not report a move that came from
// elsewhere. Any fraction of a pixel is dropped.
void PadPointer::MovedTo(Point at) {
  x_ = at.x;
  y_ = at.y;
  emitted_ = at;
}

Point PadPointer::Position() const {
  return Point{static_cast<int>(std::lround(x_)), static_cast<int>(std::lround(y_))};
}

void PadPointer::Button(PadButton button, bool down, std::uint64_t now, bool arrows, std::vector<InputEvent>& out) {
  bool& held = held_[static_cast<int>(button)];
  // A repeated report of the same state does nothing, so a held A cannot count as a second press.
  if (held == down) return;
  // Both states are read before held changes, as the code below compares before with after.
  const bool was_moving = Moving();
  const bool dpad_was_held =
      Held(PadButton::DpadUp) || Held(PadButton::DpadDown) || Held(PadButton::DpadLeft) || Held(PadButton::DpadRight);
  held = down;
  // Whatever a button does, it does where the pointer is: the game learns where that is first.
  EmitMove(out);
  switch (button) {
    case PadButton::A:
      out.push_back(Synthesized(down ? presses_.Press(Position(), now) : InputKind::MouseUp, Position()));
      break;
    case PadButton::B:
    case PadButton::Start:
      if (down) {
        // Esc goes out as a key and as a character, so handlers of either kind get it.
        out.push_back(Synthesized(InputKind::KeyDown, Position(), vk::kEscape));
        out.push_back(Synthesized(InputKind::KeyPress, Position(), 0, static_cast<char>(vk::kEscape)));
      }
      break;
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder:
      if (down)
        out.push_back(Synthesized(InputKind::KeyDown, Position(),
                                  button == PadButton::LeftShoulder ? vk::kVolumeDown : vk::kVolumeUp));
      break;
    default:
      break;
  }
  if (IsDpad(button)) {
    const bool vertical = button == PadButton::DpadUp || button == PadButton::DpadDown;
    if (down && vertical && arrows) {
      // This direction now counts as an arrow key, which Moving and DpadVelocity leave out, so the
      // pointer stays still while the list scrolls.
      arrow_ = button;
      arrow_due_ = now + kRepeatDelayMs;
      out.push_back(Synthesized(InputKind::KeyDown, Position(), button == PadButton::DpadUp ? vk::kUp : vk::kDown));
    } else if (!down && arrow_ == button) {
      arrow_.reset();
    } else if (down) {
      // Only the first direction starts the hold time; adding a second for a diagonal keeps the
      // speed reached.
      if (!dpad_was_held) dpad_since_ = now;
      // A press alone moves the pointer by one pixel: a tap aims exactly.
      x_ += button == PadButton::DpadLeft ? -1 : button == PadButton::DpadRight ? 1 : 0;
      y_ += button == PadButton::DpadUp ? -1 : button == PadButton::DpadDown ? 1 : 0;
      x_ = std::clamp(x_, 0.0, double(kScreenWidth - 1));
      y_ = std::clamp(y_, 0.0, double(kScreenHeight - 1));
      EmitMove(out);
    }
  }
  // Motion starts from now; otherwise the idle time before it would count as travel.
  if (!was_moving && Moving()) last_step_ = now;
}

void PadPointer::Axis(PadAxis axis, int value, std::uint64_t now) {
  const bool was_moving = Moving();
  axes_[static_cast<int>(axis)] = std::clamp(value, -32768, 32767);
  if (!was_moving && Moving()) last_step_ = now;
}

PadPointer::Velocity PadPointer::StickVelocity(PadAxis x_axis, PadAxis y_axis, double share) const {
  // The lowest value, -32768, divides to slightly less than -1, hence the limit.
  const double x = std::max(-1.0, axes_[static_cast<int>(x_axis)] / 32767.0);
  const double y = std::max(-1.0, axes_[static_cast<int>(y_axis)] / 32767.0);
  const double push = std::hypot(x, y);
  constexpr double dead = kDeadZone / 32767.0;
  if (push <= dead) return {};
  // Past the dead zone the speed grows with the square of the push: half a push is a quarter
  // of the speed, and the first few thousandths of a push move a pixel at a time.
  const double beyond = std::min(1.0, (push - dead) / (1.0 - dead));
  const double speed = kFullSpeed * speed_ * share * beyond * beyond;
  // Dividing by the push keeps the direction and leaves the length to speed alone, so a diagonal
  // is no faster than a straight push.
  return Velocity{x / push * speed, y / push * speed};
}

PadPointer::Velocity PadPointer::DpadVelocity(std::uint64_t now) const {
  auto pushed = [&](PadButton b) { return Held(b) && arrow_ != b ? 1 : 0; };
  const int x = pushed(PadButton::DpadRight) - pushed(PadButton::DpadLeft);
  const int y = pushed(PadButton::DpadDown) - pushed(PadButton::DpadUp);
  if (x == 0 && y == 0) return {};
  if (now < dpad_since_ + kDpadHoldMs) return {};
  const double held_ms = double(now - dpad_since_ - kDpadHoldMs);
  // At a speed setting of 1, a direction held for 750 ms is 500 ms into the ramp: 0.1 + 0.9 * 0.5
  // gives 0.55 pixels a millisecond.
  const double share = std::min(1.0, kDpadStartShare + (1.0 - kDpadStartShare) * held_ms / kDpadRampMs);
  const double speed = kFullSpeed * speed_ * share / std::hypot(x, y);
  return Velocity{x * speed, y * speed};
}

// A held d-pad direction counts even during its initial delay, when its velocity is still zero, so
// steps go on being scheduled until it starts to move.
bool PadPointer::Moving() const {
  const Velocity left = StickVelocity(PadAxis::LeftX, PadAxis::LeftY, 1.0);
  const Velocity right = StickVelocity(PadAxis::RightX, PadAxis::RightY, kFineShare);
  bool dpad = false;
  for (PadButton b : {PadButton::DpadUp, PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight})
    dpad |= Held(b) && arrow_ != b;
  return left.x != 0 || left.y != 0 || right.x != 0 || right.y != 0 || dpad;
}

void PadPointer::Advance(std::uint64_t now, std::vector<InputEvent>& out) {
  if (arrow_) RepeatArrow(now, out);
  // The times are unsigned: a now before the last step would wrap to a huge difference, so such a
  // call moves nothing.
  if (!Moving() || now <= last_step_) {
    if (now > last_step_) last_step_ = now;
    return;
  }
  const double ms = double(std::min(now - last_step_, kLongestStepMs));
  last_step_ = now;
  const Velocity left = StickVelocity(PadAxis::LeftX, PadAxis::LeftY, 1.0);
  const Velocity right = StickVelocity(PadAxis::RightX, PadAxis::RightY, kFineShare);
  const Velocity dpad = DpadVelocity(now);
  // Fractions stay in x_ and y_ between steps, so slow pushes add up to whole pixels in time.
  x_ = std::clamp(x_ + (left.x + right.x + dpad.x) * ms, 0.0, double(kScreenWidth - 1));
  y_ = std::clamp(y_ + (left.y + right.y + dpad.y) * ms, 0.0, double(kScreenHeight - 1));
  EmitMove(out);
}

void PadPointer::RepeatArrow(std::uint64_t now, std::vector<InputEvent>& out) {
  if (now < arrow_due_) return;
  // Counted from now rather than from the missed time, so a late call sends one key and not a
  // burst: due at 400 but called at 750, it repeats next at 850.
  arrow_due_ = now + kRepeatMs;
  out.push_back(Synthesized(InputKind::KeyDown, Position(), arrow_ == PadButton::DpadUp ? vk::kUp : vk::kDown));
}

// The earlier of the next pointer step and the next arrow repeat; empty when neither is under way,
// so the caller need not wake for the pad.
std::optional<std::uint64_t> PadPointer::NextStep() const {
  std::optional<std::uint64_t> next;
  if (Moving()) next = last_step_ + kStepMs;
  if (arrow_ && (!next || arrow_due_ < *next)) next = arrow_due_;
  return next;
}

void PadPointer::EmitMove(std::vector<InputEvent>& out) {
  const Point at = Position();
  // Moves within the same rounded pixel are not sent: going from 500.1 to 500.4 stays at 500.
  if (emitted_ && emitted_->x == at.x && emitted_->y == at.y) return;
  emitted_ = at;
  out.push_back(Synthesized(InputKind::MouseMove, at));
}

}  // namespace platform
