/*
 * Passes a form's show, hide and close to its Application and reports drawing on a visible canvas.
 */
#include "platform/form.h"

#include "platform/application.h"

namespace platform {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {
  canvas_.SetSize(kWidth, kHeight);
}

Form::~Form() { app_.ForgetForm(*this); }

void Form::Show() { app_.ShowForm(*this); }
void Form::Hide() { app_.HideForm(*this); }
void Form::Close() { app_.CloseForm(*this); }

void Form::Invalidate() {
  // A request made while hidden is dropped, not kept for later.
  if (visible_) paint_pending_ = true;
}

Picture& Form::Canvas() {
  if (visible_) app_.MarkFrameChanged();
  return canvas_;
}

}  // namespace platform
