#pragma once
#include <deque>
#include <string>

#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/picture.h"

namespace platform {

// The error report: a small modal box drawn over the game picture with the message
// and an OK button. Messages that arrive while one shows wait their turn.
class ErrorBox {
 public:
  void Push(std::string utf8_message) { pending_.push_back(std::move(utf8_message)); }
  bool Showing() const { return !pending_.empty(); }
  const std::string& Message() const { return pending_.front(); }

  // A click on OK, Enter or Esc closes the box; other input is dropped. Returns whether
  // the input changed what shows.
  bool HandleInput(const InputEvent& event);
  // Draws the box over `frame`, under a caption with the application's title.
  void Draw(Picture& frame, const std::string& title_cp1251) const;

 private:
  struct Layout {
    Rect box;
    Rect caption;
    Rect button;
  };
  Layout Arrange() const;

  std::deque<std::string> pending_;
  bool pressed_on_button_ = false;
};

}  // namespace platform
