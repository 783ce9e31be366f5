/*
 * Ties a control to its parent form, whose control list, change record, focus and mouse capture it
 * updates directly. Paint requests just set flags, which PaintNow later consumes by calling the
 * subclass's Paint.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/form.h"

namespace platform {

Control::Control(Form& parent) : parent_(parent) {
  parent_.controls_.push_back(this);
  surface_.RecordChangesIn(&parent_.changes_);
}

Control::~Control() {
  if (visible_) parent_.changes_.Add(bounds_);
  auto& controls = parent_.controls_;
  controls.erase(std::remove(controls.begin(), controls.end(), this), controls.end());
  // The form holds plain pointers, so focus and capture must be cleared before this object goes.
  if (parent_.active_control_ == this) parent_.active_control_ = nullptr;
  if (parent_.captured_ == this) parent_.captured_ = nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
  const Rect before = bounds_;
  bounds_ = Rect{left, top, width, height};
  surface_.RecordChangesIn(&parent_.changes_, Point{left, top});
  surface_.SetSize(width, height);
  Invalidate();
  // A move uncovers the old rectangle and covers the new one, so both are reported.
  parent_.ControlChanged(before);
  parent_.ControlChanged(bounds_);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (visible) {
    Invalidate();
  } else {
    if (parent_.captured_ == this) parent_.captured_ = nullptr;
    if (parent_.active_control_ == this) {
      parent_.active_control_ = nullptr;
      FocusChanged();
    }
  }
  parent_.ControlChanged(bounds_);
}

void Control::SetFocus() {
  if (!visible_ || parent_.active_control_ == this) return;
  Control* previous = parent_.active_control_;
  // The focus moves before either notification, so Focused() already gives the new answer inside
  // both FocusChanged calls.
  parent_.active_control_ = this;
  if (previous) previous->FocusChanged();
  FocusChanged();
}

bool Control::Focused() const { return parent_.active_control_ == this; }

void Control::Invalidate() {
  paint_pending_ = true;
  whole_paint_pending_ = true;
}

void Control::RequestPaint() { paint_pending_ = true; }

void Control::PaintNow() {
  if (!PaintPending()) return;
  const bool whole = whole_paint_pending_;
  // Clearing the flags before Paint lets a request made during painting survive for the next pass.
  paint_pending_ = false;
  whole_paint_pending_ = false;
  Paint(whole);
  parent_.ControlChanged(Rect{});
}

}  // namespace platform
