/*
 * Owns the forms and keeps the visible ones in z_order_, whose last entry is the top form.
 * Showing, hiding and destroying a form edit that list and tell the host, which looks after the
 * picture, the cursor and the program's end. Paints are found by walking the same list, so a
 * hidden form gets none.
 */
#include "platform/loop/form_order.h"

#include <algorithm>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace platform {

FormOrder::~FormOrder() { ReleaseAll(); }

void FormOrder::Adopt(std::unique_ptr<Form> form) {
  // Once Forget has cleared main_, the next form adopted becomes the main form.
  if (!main_) main_ = form.get();
  forms_.push_back(std::move(form));
}

void FormOrder::ReleaseAll() { forms_.clear(); }

std::vector<Form*> FormOrder::Visible() const { return std::vector<Form*>(z_order_.rbegin(), z_order_.rend()); }

void FormOrder::PlaceOnTop(Form& form) {
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), &form), z_order_.end());
  // A form that stays on top stays above every other form shown after it.
  auto at = z_order_.end();
  // With A, B and a stay-on-top S in the list, placing A gives B, A, S; with no such S the search
  // ends at end(), the very top.
  if (!form.stay_on_top_) at = std::find_if(z_order_.begin(), z_order_.end(), [](Form* f) { return f->stay_on_top_; });
  z_order_.insert(at, &form);
}

void FormOrder::Forget(Form& form) {
  // Told for a hidden form too; only the order's change below depends on its having been visible.
  host_.Leaving(form);
  if (main_ == &form) main_ = nullptr;
  const auto shown = std::find(z_order_.begin(), z_order_.end(), &form);
  if (shown == z_order_.end()) return;
  z_order_.erase(shown);
  host_.OrderChanged();
}

void FormOrder::Show(Form& form) {
  // A form already visible is only raised: no show handler, fill or transition.
  if (form.visible_) {
    PlaceOnTop(form);
    host_.OrderChanged();
    return;
  }
  // Comes before the form enters the order and is filled, while the old picture still stands.
  host_.BeforeShowing();
  form.visible_ = true;
  PlaceOnTop(form);
  form.canvas_.Fill(form.client_color_);
  form.paint_pending_ = true;
  host_.OrderChanged();
  // An exception in the show handler travels on to whoever showed the form; the form is
  // showing all the same, with its transition, which the handler may have picked.
  try {
    form.FormShow();
  } catch (...) {
    host_.Shown(form);
    throw;
  }
  host_.Shown(form);
}

void FormOrder::Hide(Form& form) {
  if (!form.visible_) return;
  form.visible_ = false;
  form.paint_pending_ = false;
  // A press or capture left over would otherwise still be held when the form shows again.
  form.pressed_ = false;
  form.captured_ = nullptr;
  z_order_.erase(std::remove(z_order_.begin(), z_order_.end(), &form), z_order_.end());
  host_.Leaving(form);
  host_.OrderChanged();
  // Runs last, so the handler finds the form already out of the order.
  form.FormHide();
}

void FormOrder::Close(Form& form) {
  // An exception here leaves the form showing and, for the main form, the program running.
  form.FormClose();
  Hide(form);
  if (&form == main_) host_.MainFormClosed();
}

bool FormOrder::PaintPending() const {
  for (const Form* form : z_order_) {
    if (form->paint_pending_) return true;
    for (const Control* control : form->controls_)
      if (control->PaintPending()) return true;
  }
  return false;
}

bool FormOrder::PaintOne() {
  for (auto it = z_order_.rbegin(); it != z_order_.rend(); ++it) {
    Form* form = *it;
    if (form->paint_pending_) {
      // Cleared before the handler runs, so a repaint asked for inside FormPaint stays pending for
      // a later call.
      form->paint_pending_ = false;
      host_.Repainted();
      host_.RunHandler([form] { form->FormPaint(); });
      return true;
    }
    for (Control* control : form->controls_) {
      if (control->PaintPending()) {
        host_.RunHandler([control] { control->PaintNow(); });
        // Returns after one handler, which may have changed the lists being walked.
        return true;
      }
    }
  }
  return false;
}

void FormOrder::TakeChanges(ChangedArea& screen) {
  const Form* top = Top();
  for (Form* form : z_order_) {
    if (form == top) screen.Add(form->changes_);
    form->changes_.Clear();
  }
}

}  // namespace platform
