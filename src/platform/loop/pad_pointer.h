#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/double_press.h"
#include "platform/loop/input.h"

namespace platform {

// A game pad's controls, by the names SDL's game controller database gives them.
enum class PadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class PadAxis { LeftX, LeftY, RightX, RightY };

std::optional<PadButton> PadButtonNamed(std::string_view name);
std::optional<PadAxis> PadAxisNamed(std::string_view name);

// A game pad as the pointer and the keys the game knows. The left stick and the d-pad move
// the pointer over the screen, the right stick moves it slowly for fine aim; A is the left
// button (two presses make a double click), B and Start are Esc, the shoulders are the
// volume keys. The d-pad's up and down are arrow keys instead while a list has the focus.
//
// The sticks follow a curve: a small push moves the pointer a pixel at a time, a full push
// crosses the screen's width in about a second (times the speed set).
class PadPointer {
 public:
  // Pixels a millisecond at a full push with the speed at 1.
  static constexpr double kFullSpeed = 1.0;
  // Below this the stick is taken to be at rest: a stick never quite returns to its centre.
  static constexpr int kDeadZone = 8000;
  // How often the pointer moves while a stick is pushed or a d-pad direction held.
  static constexpr std::uint64_t kStepMs = 16;
  // An arrow key held on the d-pad repeats after this, then at the interval below.
  static constexpr std::uint64_t kRepeatDelayMs = 400;
  static constexpr std::uint64_t kRepeatMs = 100;

  // The share of the standard speed; the player's setting.
  void SetSpeed(double factor) { speed_ = factor; }
  double Speed() const { return speed_; }

  // The pointer was moved by something else (the mouse): the pad goes on from there.
  void MovedTo(Point at);
  Point Position() const;

  // The input a button stands for goes to `out`. `arrows`: whether a list has the focus.
  void Button(PadButton button, bool down, std::uint64_t now, bool arrows, std::vector<InputEvent>& out);
  // A stick's position on one axis, -32768 to 32767; it holds until it changes.
  void Axis(PadAxis axis, int value, std::uint64_t now);
  // The pointer's moves and the repeated arrow keys up to `now`.
  void Advance(std::uint64_t now, std::vector<InputEvent>& out);
  // When Advance has something to do next, if ever without new input.
  std::optional<std::uint64_t> NextStep() const;

 private:
  struct Velocity {
    double x = 0;
    double y = 0;
  };
  Velocity StickVelocity(PadAxis x_axis, PadAxis y_axis, double share) const;
  Velocity DpadVelocity(std::uint64_t now) const;
  bool Moving() const;
  bool Held(PadButton button) const { return held_[static_cast<int>(button)]; }
  void EmitMove(std::vector<InputEvent>& out);
  void RepeatArrow(std::uint64_t now, std::vector<InputEvent>& out);

  double speed_ = 1.0;
  // A pad that is used before any mouse starts from the middle of the screen.
  double x_ = kScreenWidth / 2;
  double y_ = kScreenHeight / 2;
  std::optional<Point> emitted_;
  std::array<int, 4> axes_{};
  std::array<bool, 12> held_{};
  std::uint64_t last_step_ = 0;
  std::uint64_t dpad_since_ = 0;
  // The d-pad direction held as an arrow key, and when it repeats next.
  std::optional<PadButton> arrow_;
  std::uint64_t arrow_due_ = 0;
  DoublePress presses_{8};
};

}  // namespace platform
