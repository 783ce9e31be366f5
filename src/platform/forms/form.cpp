/*
 * Composes a window from its own canvas and its child controls, and hands showing, hiding and
 * closing to the application's form order. Canvas drawing and control changes are both recorded in
 * changes_.
 */
#include "platform/forms/form.h"

#include "platform/forms/control.h"
#include "platform/loop/application.h"

namespace platform {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
  canvas_.SetSize(kScreenWidth, kScreenHeight);
  canvas_.RecordChangesIn(&changes_);
}

Form::~Form() { app_.Forms().Forget(*this); }

void Form::Show() { app_.Forms().Show(*this); }
void Form::Hide() { app_.Forms().Hide(*this); }
void Form::Close() { app_.Forms().Close(*this); }

void Form::Invalidate() {
  // A request made while the form is hidden is dropped, not kept for later.
  if (visible_) paint_pending_ = true;
}

Picture& Form::Canvas() { return canvas_; }

Control* Form::ControlAt(int x, int y) const {
  // Searched from the back because DrawWindow paints later controls over earlier ones.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if ((*it)->Visible() && (*it)->Bounds().Contains(x, y)) return *it;
  return nullptr;
}

bool Form::HasVisibleControls() const {
  for (const Control* control : controls_)
    if (control->Visible()) return true;
  return false;
}

void Form::DrawWindow(Picture& out) const {
  canvas_.Draw(out, 0, 0);
  for (const Control* control : controls_)
    if (control->Visible()) control->Surface().Draw(out, control->Bounds().x, control->Bounds().y);
}

void Form::DrawWindow(Picture& out, const Rect& area) const {
  out.CopyRect(area, canvas_, area);
  for (const Control* control : controls_) {
    if (!control->Visible()) continue;
    const Rect& at = control->Bounds();
    const Rect part = Intersection(area, at);
    if (part.width <= 0 || part.height <= 0) continue;
    // The overlap is moved into the control's own coordinates: an area starting at x 100 over a
    // control at x 80 copies from its column 20.
    out.CopyRect(part, control->Surface(), Rect{part.x - at.x, part.y - at.y, part.width, part.height});
  }
}

void Form::ControlChanged(const Rect& area) {
  changes_.Add(area);
  if (visible_) app_.Display().UpdateCursor();
}

}  // namespace platform
