#include "platform/loop/input_router.h"

#include "platform/backend.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/loop/error_report.h"
#include "platform/loop/form_order.h"

namespace platform {

void InputRouter::Pull() {
  polled_.clear();
  desktop_.PollInput(polled_);
  input_.insert(input_.end(), polled_.begin(), polled_.end());
  // The pad moves the pointer in steps, so that posted messages, paints and ticks come
  // between its moves however hard the stick is pushed.
  const std::uint64_t now = desktop_.NowMs();
  if (const auto step = pad_.NextStep(); step && now >= *step) {
    translated_.clear();
    pad_.Advance(now, translated_);
    input_.insert(input_.end(), translated_.begin(), translated_.end());
  }
}

bool InputRouter::DispatchNext() {
  if (input_.empty()) return false;
  const InputEvent event = input_.front();
  input_.pop_front();
  Dispatch(event);
  return true;
}

void InputRouter::TranslatePointerInput(const InputEvent& event) {
  std::vector<InputEvent> made;
  const Point at{event.x, event.y};
  const std::uint64_t now = desktop_.NowMs();
  switch (event.kind) {
    case InputKind::PadButtonDown:
    case InputKind::PadButtonUp: {
      // The d-pad's up and down are arrow keys while a list has the focus.
      const Form* top = forms_.Top();
      const bool arrows = top && top->ActiveControl() && !errors_.Showing();
      pad_.Button(static_cast<PadButton>(event.key), event.kind == InputKind::PadButtonDown, now, arrows, made);
      break;
    }
    case InputKind::PadAxis:
      pad_.Axis(static_cast<PadAxis>(event.key), event.value, now);
      break;
    case InputKind::TouchDown:
      touch_.Down(at, now, made);
      break;
    case InputKind::TouchMove:
      touch_.Move(at, made);
      break;
    case InputKind::TouchUp:
      touch_.Up(at, now, made);
      break;
    default:
      break;
  }
  for (const InputEvent& e : made) Dispatch(e);
}

bool InputRouter::TakenByFilter(const InputEvent& event) {
  if (event.kind == InputKind::FocusLost || event.kind == InputKind::FocusGained) {
    if (filter_) filter_(event);
    return true;
  }
  if (event.kind == InputKind::KeyPress && swallow_key_press_) {
    swallow_key_press_ = false;
    return true;
  }
  swallow_key_press_ = false;
  if (event.kind != InputKind::KeyDown || !filter_ || !filter_(event)) return false;
  swallow_key_press_ = true;
  return true;
}

void InputRouter::Dispatch(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::PadButtonDown:
    case InputKind::PadButtonUp:
    case InputKind::PadAxis:
    case InputKind::TouchDown:
    case InputKind::TouchMove:
    case InputKind::TouchUp:
      TranslatePointerInput(event);
      return;
    default:
      break;
  }
  if (TakenByFilter(event)) return;
  if (event.kind == InputKind::MouseMove) {
    pointer_ = Point{event.x, event.y};
    // The cursor shows where a pad or a finger put the pointer; a mouse's own moves the
    // desktop shows by itself, and the pad goes on from there.
    if (event.synthesized)
      desktop_.ShowPointerAt(Point{event.x, event.y});
    else
      pad_.MovedTo(Point{event.x, event.y});
  }
  if (errors_.Showing()) {
    // Forms get no input while the report shows, as owner windows of a message box.
    errors_.HandleInput(event);
    return;
  }
  Form* form = forms_.Top();
  if (!form) return;
  if (event.kind == InputKind::KeyDown || event.kind == InputKind::KeyPress)
    DispatchKey(*form, event);
  else
    DispatchMouse(*form, event);
}

void InputRouter::DispatchMouse(Form& form, const InputEvent& event) {
  // A press belongs to whatever it began on, the form or a control, up to its release,
  // wherever the mouse goes meanwhile.
  Control* control = form.captured_;
  if (!control && !(form.pressed_ && event.kind == InputKind::MouseUp)) control = form.ControlAt(event.x, event.y);
  if (control) {
    const int x = event.x - control->Bounds().x, y = event.y - control->Bounds().y;
    switch (event.kind) {
      case InputKind::MouseMove:
        host_.RunHandler([&] { control->MouseMove(x, y); });
        host_.PointerMoved();
        break;
      case InputKind::MouseDown:
      case InputKind::DoubleDown:
        form.captured_ = control;
        host_.RunHandler([&] {
          if (event.kind == InputKind::MouseDown)
            control->MouseDown(x, y);
          else
            control->DoubleDown(x, y);
        });
        break;
      case InputKind::MouseUp:
        form.captured_ = nullptr;
        host_.RunHandler([&] { control->MouseUp(x, y); });
        break;
      default:
        break;
    }
    return;
  }
  switch (event.kind) {
    case InputKind::MouseMove:
      host_.RunHandler([&] { form.FormMouseMove(event.x, event.y); });
      host_.PointerMoved();
      break;
    case InputKind::MouseDown:
      form.pressed_ = true;
      host_.RunHandler([&] { form.FormMouseDown(event.x, event.y); });
      break;
    case InputKind::MouseUp:
      if (form.pressed_) {
        form.pressed_ = false;
        host_.RunHandler([&] { form.FormClick(); });
      }
      host_.RunHandler([&] { form.FormMouseUp(event.x, event.y); });
      break;
    case InputKind::DoubleDown:
      form.pressed_ = false;
      host_.RunHandler([&] { form.FormDblClick(); });
      break;
    default:
      break;
  }
}

void InputRouter::DispatchKey(Form& form, const InputEvent& event) {
  // With key preview the form sees every key first; otherwise the key goes to whichever of
  // the form and its focused control has the focus.
  Control* focused = form.active_control_;
  if (event.kind == InputKind::KeyDown) {
    int key = event.key;
    if (form.key_preview_ || !focused) host_.RunHandler([&] { form.FormKeyDown(key); });
    if (focused && key != 0 && form.active_control_ == focused && form.visible_)
      host_.RunHandler([&] { focused->KeyDown(key); });
    return;
  }
  char character = event.character;
  if (form.key_preview_ || !focused) host_.RunHandler([&] { form.FormKeyPress(character); });
  if (focused && character != 0 && form.active_control_ == focused && form.visible_)
    host_.RunHandler([&] { focused->KeyPress(character); });
}

}  // namespace platform
