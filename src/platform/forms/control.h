#pragma once
#include "platform/forms/cursor.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"

namespace platform {

class Form;

// A child window of a form: a rectangle of the form's client area with a drawing surface
// of its own, which the screen composes over the form's picture, so the form's drawing
// never paints over it. Input over a visible control goes to the control, not to the form;
// key events go to it while it has the focus.
class Control {
 public:
  explicit Control(Form& parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Form& Parent() const { return parent_; }

  // Position in the form's client coordinates, and size. The surface is cleared.
  void SetBounds(int left, int top, int width, int height);
  const Rect& Bounds() const { return bounds_; }

  // A control made visible is painted whole; one hidden while it has the focus gives the
  // focus back to its form.
  void SetVisible(bool visible);
  bool Visible() const { return visible_; }

  void SetCursor(CursorId cursor) { cursor_ = cursor; }
  CursorId Cursor() const { return cursor_; }
  // Whether Tab reaches it; a control that is not a tab stop still takes the focus when clicked.
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }
  bool TabStop() const { return tab_stop_; }

  void SetFocus();
  bool Focused() const;

  // The control's pixels, in its own coordinates.
  Picture& Surface() { return surface_; }
  const Picture& Surface() const { return surface_; }

  // Asks for a paint of the whole control; the loop delivers it with the forms' paints.
  void Invalidate();
  bool PaintPending() const { return paint_pending_ && visible_; }
  // Runs the pending paint.
  void PaintNow();

  // Input, in the control's coordinates.
  virtual void MouseDown(int /*x*/, int /*y*/) {}
  virtual void MouseUp(int /*x*/, int /*y*/) {}
  virtual void MouseMove(int /*x*/, int /*y*/) {}
  // The second press of a double click.
  virtual void DoubleDown(int /*x*/, int /*y*/) {}
  virtual void KeyDown(int& /*key*/) {}
  virtual void KeyPress(char& /*character*/) {}

 protected:
  // Draws what needs drawing; `whole` when the whole control was asked for.
  virtual void Paint(bool whole) = 0;
  // The focus came or went.
  virtual void FocusChanged() {}
  // Asks for a paint of part of the control, which Paint(false) knows of.
  void RequestPaint();

 private:
  friend class Form;
  Form& parent_;
  Rect bounds_;
  Picture surface_;
  CursorId cursor_ = CursorId::Default;
  bool tab_stop_ = true;
  bool visible_ = true;
  bool paint_pending_ = false;
  bool whole_paint_pending_ = false;
};

}  // namespace platform
