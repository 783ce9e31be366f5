/*
 * Carries each report to standard error and, unless ShowOnce finds it already shown, to the log
 * and the box as well. Show records message and file in shown_, which ShowOnce looks up, so a
 * report first made through Show counts too.
 */
#include "platform/loop/error_report.h"

#include <cstdio>

#include "platform/system/errors.h"

namespace platform {

namespace {
std::string FileOf(const std::exception& e) {
  // The cast gives null for exceptions of other types, and the report then names no file.
  const auto* about_file = dynamic_cast<const Exception*>(&e);
  return about_file ? about_file->FileName() : std::string();
}
}  // namespace

void ErrorReport::Report(const std::exception& e) { Show(e.what(), FileOf(e)); }

void ErrorReport::ReportOnce(const std::exception& e) { ShowOnce(e.what(), FileOf(e)); }

void ErrorReport::ShowOnce(const std::string& utf8_message, const std::string& file) {
  // The newline keeps the parts apart: "ab" with "c" and "a" with "bc" make different keys.
  if (shown_.count(utf8_message + '\n' + file)) {
    WriteLine(utf8_message, file);
    return;
  }
  Show(utf8_message, file);
}

void ErrorReport::Show(const std::string& utf8_message, const std::string& file) {
  WriteLine(utf8_message, file);
  shown_.insert(utf8_message + '\n' + file);
  log_.push_back(utf8_message);
  // Pushed even when empty, so that files_[i] belongs to log_[i].
  files_.push_back(file);
  box_.Push(utf8_message, file);
  changed_();
}

void ErrorReport::Acknowledge() {
  box_.Acknowledge();
  changed_();
}

void ErrorReport::HandleInput(const InputEvent& event) {
  if (box_.HandleInput(event)) changed_();
}

void ErrorReport::WriteLine(const std::string& utf8_message, const std::string& file) {
  if (file.empty())
    std::fprintf(stderr, "korvelna: %s\n", utf8_message.c_str());
  else
    std::fprintf(stderr, "korvelna: %s: %s\n", file.c_str(), utf8_message.c_str());
}

}  // namespace platform
