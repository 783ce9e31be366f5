#pragma once
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/error_box.h"
#include "platform/graphics/picture.h"
#include "platform/loop/input.h"

namespace platform {

// The application's error report: a modal box the engine draws over the picture (a system
// message box would hide behind a full-screen window), one line on standard error for every
// report, and the once-only reports of broken files the game meets again and again by itself.
class ErrorReport {
 public:
  // `changed` is called whenever what the box shows changes.
  explicit ErrorReport(std::function<void()> changed) : changed_(std::move(changed)) {}

  // Shows what an exception says, and the file it is about where it names one.
  void Report(const std::exception& e);
  // `file` (optional) names the file the message is about, shown beneath it.
  void Show(const std::string& utf8_message, const std::string& file = "");
  // The same for a broken file the game meets again and again by itself (a sound at every
  // find, the music at every showing of the menu): a report the same as one shown before
  // (message and file) goes to standard error only, so it is shown once and not in a box at
  // every meeting. What the player asked for (a save, a load) is always reported in full.
  void ReportOnce(const std::exception& e);
  void ShowOnce(const std::string& utf8_message, const std::string& file = "");

  bool Showing() const { return box_.Showing(); }
  // Every message shown since the start, oldest first.
  const std::vector<std::string>& Log() const { return log_; }
  // The file each report of Log named beneath its message; empty where it named none.
  const std::vector<std::string>& Files() const { return files_; }

  // The report on show is done with, as by its OK button.
  void Acknowledge();
  // Input while a report shows goes to it alone, as to a message box over its owner windows.
  void HandleInput(const InputEvent& event);
  // Draws the report on show, if any, over `frame`, under a caption with the title.
  void Draw(Picture& frame, const std::string& title_cp1251) const { box_.Draw(frame, title_cp1251); }

 private:
  // One line on standard error for every report, shown in a box or not.
  static void WriteLine(const std::string& utf8_message, const std::string& file);

  std::function<void()> changed_;
  ErrorBox box_;
  std::vector<std::string> log_;
  std::vector<std::string> files_;
  std::set<std::string> shown_;  // message and file of every report shown
};

}  // namespace platform
