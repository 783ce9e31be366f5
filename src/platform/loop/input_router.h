#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/screen_size.h"
#include "platform/loop/input.h"
#include "platform/loop/pad_pointer.h"
#include "platform/loop/touch_pointer.h"

namespace platform {

class Backend;
class ErrorReport;
class Form;
class FormOrder;

// The routing of input to the form on top: the desktop's filter first, the error report while
// it shows, then the form or the control a press began on; a pad's and a finger's input made
// into the pointer's moves, clicks and keys on the way.
class InputRouter {
 public:
  // What routing asks of the application around it.
  class Host {
   public:
    virtual ~Host() = default;
    // Runs a handler, reporting what leaves it.
    virtual void RunHandler(const std::function<void()>& handler) = 0;
    // The pointer moved over the form on top: the cursor of what lies under it shows.
    virtual void PointerMoved() = 0;
  };

  InputRouter(Backend& desktop, FormOrder& forms, ErrorReport& errors, Host& host)
      : desktop_(desktop), forms_(forms), errors_(errors), host_(host) {}

  // The pointer's position in client coordinates, whoever moved it last: the mouse, the pad
  // or a finger.
  Point Pointer() const { return pointer_; }
  // The pad that moves the pointer, for its speed.
  PadPointer& Pad() { return pad_; }

  // Input that belongs to the desktop rather than the game (keys such as F11 or the volume,
  // the window's focus) is offered here first: the filter returns true for a key it takes,
  // which then reaches no form, nor does the character that key types.
  using InputFilter = std::function<bool(const InputEvent& event)>;
  void SetInputFilter(InputFilter filter) { filter_ = std::move(filter); }

  // Takes what the desktop has for the loop: its input, and the pad's next step when due.
  void Pull();
  bool Pending() const { return !input_.empty(); }
  // Routes the oldest input; false when none was waiting.
  bool DispatchNext();
  // When the pad moves the pointer next, while a stick is pushed or a d-pad button held.
  std::optional<std::uint64_t> NextPadStep() const { return pad_.NextStep(); }

 private:
  void Dispatch(const InputEvent& event);
  // A pad's or a finger's input, made into the pointer's moves, clicks and keys.
  void TranslatePointerInput(const InputEvent& event);
  bool TakenByFilter(const InputEvent& event);
  void DispatchMouse(Form& form, const InputEvent& event);
  void DispatchKey(Form& form, const InputEvent& event);

  Backend& desktop_;
  FormOrder& forms_;
  ErrorReport& errors_;
  Host& host_;
  std::deque<InputEvent> input_;
  std::vector<InputEvent> polled_;
  std::vector<InputEvent> translated_;
  // The last pointer position, for the cursor of the control under it; before any, the
  // middle of the screen, where a pad starts.
  Point pointer_{kScreenWidth / 2, kScreenHeight / 2};
  PadPointer pad_;
  TouchPointer touch_;
  InputFilter filter_;
  bool swallow_key_press_ = false;  // the filter took the key that types the next character
};

}  // namespace platform
