#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "platform/loop/input.h"

namespace platform {

// The error report: a small modal box drawn over the game picture with the message
// and an OK button. Messages that arrive while one shows wait their turn.
class ErrorBox {
 public:
  void Push(std::string utf8_message, std::string file = "") {
    pending_.push_back(Report{std::move(utf8_message), std::move(file)});
  }
  bool Showing() const { return !pending_.empty(); }
  const std::string& Message() const { return pending_.front().message; }

  // The report on show is done with, as by its OK button.
  void Acknowledge();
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

  struct Report {
    std::string message;
    std::string file;  // shown beneath the message where it does not name its file
  };
  // The lines drawn in the box: the message's, then the file's.
  std::vector<std::string> Lines() const;

  std::deque<Report> pending_;
  bool pressed_on_button_ = false;
};

}  // namespace platform
