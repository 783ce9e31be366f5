#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/graphics/changed_area.h"

namespace platform {

class Form;

// The application's forms and their order on screen: which show, which lies on top, their
// showing, hiding and closing, and the paints they ask for. The first form adopted is the main
// form: closing it ends the program.
class FormOrder {
 public:
  // What the forms' comings and goings ask of the screen around them.
  class Host {
   public:
    virtual ~Host() = default;
    // A form is about to show: what a player sees now is kept for its show transition.
    virtual void BeforeShowing() = 0;
    // The form has shown, whether its show handler ran through or raised.
    virtual void Shown(Form& form) = 0;
    // A form hides or goes.
    virtual void Leaving(const Form& form) = 0;
    // The forms' order changed: the screen is composed anew and the cursor of what lies
    // under the pointer shows.
    virtual void OrderChanged() = 0;
    // A form repainted itself whole.
    virtual void Repainted() = 0;
    // Runs a handler, reporting what leaves it.
    virtual void RunHandler(const std::function<void()>& handler) = 0;
    // The main form closed: the program ends.
    virtual void MainFormClosed() = 0;
  };

  explicit FormOrder(Host& host) : host_(host) {}
  ~FormOrder();
  FormOrder(const FormOrder&) = delete;
  FormOrder& operator=(const FormOrder&) = delete;

  void Adopt(std::unique_ptr<Form> form);
  // Destroys every form, while the rooms their timers and controls reach still live.
  void ReleaseAll();

  Form* Main() const { return main_; }
  // Visible forms, top first.
  std::vector<Form*> Visible() const;
  Form* Top() const { return z_order_.empty() ? nullptr : z_order_.back(); }

  // Runs the show handler, then the show transition from the picture a player saw before.
  void Show(Form& form);
  void Hide(Form& form);
  // Runs the close handler and hides the form; the main form's close ends the program.
  void Close(Form& form);
  // A form is being destroyed: it leaves the screen without a handler running.
  void Forget(Form& form);

  // Whether a visible form or one of its controls asks for a paint.
  bool PaintPending() const;
  // Delivers one paint, the top form's first and a form's before its controls', which lie
  // over it; false when none was pending.
  bool PaintOne();
  // Adds what the top form drew since the last frame to `screen` and forgets what the others
  // drew: they show whole when they come up.
  void TakeChanges(ChangedArea& screen);

 private:
  // Puts a form showing at the top of the visible forms, or beneath those that stay on top.
  void PlaceOnTop(Form& form);
  Host& host_;
  std::vector<std::unique_ptr<Form>> forms_;
  std::vector<Form*> z_order_;  // visible forms, bottom first
  Form* main_ = nullptr;
};

}  // namespace platform
