#pragma once
#include <functional>
#include <string>

#include "platform/colors.h"
#include "platform/cursor.h"
#include "platform/picture.h"

namespace platform {

class Application;

// Draws a show transition: `from` is the picture before the form showed, `to` the
// form's live picture, progress runs from 0 to 1 over the transition's time.
using TransitionEffect =
    std::function<void(const Picture& from, const Picture& to, double progress, Picture& out)>;

// A borderless 1024 x 768 top-level window. Game screens derive from it and override
// the handlers they need.
class Form {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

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
  // The transition played when the form is shown next; none shows it at once.
  void SetShowTransition(TransitionEffect effect) { show_transition_ = std::move(effect); }
  const TransitionEffect& ShowTransition() const { return show_transition_; }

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
  friend class Application;
  Application& app_;
  std::string name_;
  Picture canvas_;
  TColor client_color_ = kButtonFace;
  CursorId cursor_ = CursorId::Default;
  bool key_preview_ = false;
  bool stay_on_top_ = false;
  bool visible_ = false;
  bool paint_pending_ = false;
  bool pressed_ = false;  // a press began on this form, so its release is a click
  TransitionEffect show_transition_;
};

}  // namespace platform
