#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/cursor.h"
#include "platform/graphics/changed_area.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"
#include "platform/transitions/transitions.h"

namespace platform {

class Application;
class Control;

// A borderless 1024 x 768 top-level window. Game screens derive from it and override
// the handlers they need.
class Form {
 public:
  Form(Application& app, std::string name);
  // A form may be destroyed while it shows (a film's form, released after its film); it
  // then leaves the screen without its handlers running.
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }
  Application& App() const { return app_; }

  void Show();
  void Hide();
  // Runs the close handler, hides the form; closing the main form ends the program.
  void Close();
  bool Visible() const { return visible_; }

  // Asks for a paint; the loop delivers it after input and posted messages.
  void Invalidate();

  // The window's pixels. Drawing here is drawing on the window.
  Picture& Canvas();
  const Picture& Canvas() const { return canvas_; }

  void SetClientColor(TColor color) { client_color_ = color; }
  TColor ClientColor() const { return client_color_; }
  void SetCursor(CursorId cursor) { cursor_ = cursor; }
  CursorId Cursor() const { return cursor_; }
  // A form that stays on top lies above every form that does not, whenever it shows.
  void SetStayOnTop(bool on) { stay_on_top_ = on; }
  bool StayOnTop() const { return stay_on_top_; }
  void SetKeyPreview(bool on) { key_preview_ = on; }
  bool KeyPreview() const { return key_preview_; }
  // The transition played when the form is shown, from the picture a player saw before;
  // none shows it at once. The show handler may set it for the showing under way.
  void SetShowTransition(std::shared_ptr<const TransitionEffect> effect) { show_transition_ = std::move(effect); }
  const std::shared_ptr<const TransitionEffect>& ShowTransition() const { return show_transition_; }

  // Child controls, later ones on top.
  const std::vector<Control*>& Controls() const { return controls_; }
  // The top visible control at a client point, or none.
  Control* ControlAt(int x, int y) const;
  // The control that has the keyboard focus; none when the form itself has it.
  Control* ActiveControl() const { return active_control_; }
  // The window as a player sees it: the form's picture with its visible controls over it;
  // only `area` of it where one is given.
  void DrawWindow(Picture& out) const;
  void DrawWindow(Picture& out, const Rect& area) const;
  bool HasVisibleControls() const;

  // Handlers.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormHide() {}
  virtual void FormPaint() {}
  virtual void FormClose() {}
  virtual void FormClick() {}
  virtual void FormDblClick() {}
  virtual void FormMouseDown(int /*x*/, int /*y*/) {}
  virtual void FormMouseUp(int /*x*/, int /*y*/) {}
  virtual void FormMouseMove(int /*x*/, int /*y*/) {}
  virtual void FormKeyDown(int& /*key*/) {}
  virtual void FormKeyPress(char& /*character*/) {}

 private:
  friend class FormOrder;
  friend class InputRouter;
  friend class Control;
  // A control's place or visibility changed: what showed in `area` shows anew.
  void ControlChanged(const Rect& area);

  Application& app_;
  std::string name_;
  Picture canvas_;
  // What was drawn on the window (its picture and its controls') since the screen last took it.
  ChangedArea changes_{kScreenSize};
  TColor client_color_ = kButtonFace;
  CursorId cursor_ = CursorId::Default;
  bool key_preview_ = false;
  bool stay_on_top_ = false;
  bool visible_ = false;
  bool paint_pending_ = false;
  bool pressed_ = false;  // a press began on this form, so its release is a click
  std::shared_ptr<const TransitionEffect> show_transition_;
  std::vector<Control*> controls_;
  Control* active_control_ = nullptr;
  Control* captured_ = nullptr;  // the control a press began on: it gets the release
};

}  // namespace platform
