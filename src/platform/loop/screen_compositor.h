#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/changed_area.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/screen_size.h"
#include "platform/transitions/transitions.h"

namespace platform {

class Backend;
class ErrorReport;
class Form;
class FormOrder;

// The picture a player sees, composed from the form on top (or the show transition into it),
// the error report and the overlay over it, and handed to the desktop a changed area at a time.
class ScreenCompositor {
 public:
  static constexpr std::uint32_t kTransitionMs = 1000;

  // `title` is the application's, shown in the error report's caption.
  ScreenCompositor(Backend& desktop, FormOrder& forms, const ErrorReport& errors, const std::string& title);

  // The picture a player sees now, composed whole.
  void ComposeFrame(Picture& out);
  // Hands the desktop what changed on screen since the last frame, if anything did and the
  // desktop shows frames now (what changes meanwhile waits for the next). The loop does it
  // whenever it has handled what was pending.
  void PresentChanges();
  // Something beyond what the top form drew changed (a showing, a hiding, the report): the
  // whole screen is composed anew.
  void MarkChanged() { screen_changes_.AddAll(); }

  // A picture shown over the screen, the error report included, at `at` for `ms`
  // milliseconds; a new one replaces it.
  void ShowOverlay(Picture picture, Point at, std::uint32_t ms);

  // A form is about to show: what a player sees now, which its show transition may start from
  // (black where no form shows, as after the opening film).
  void KeepPictureBeforeShowing();
  // The form has shown: its show transition starts from the kept picture, if it has one and
  // still shows; the kept picture is let go either way.
  void StartShowTransition(Form& form);
  // A form hides or goes: a transition into it ends.
  void FormLeaves(const Form& form);
  // The show transition under way ends: the top form shows at once.
  void SkipShowTransition();
  // The names of the show transitions started since the start, oldest first.
  const std::vector<std::string>& StartedTransitions() const { return started_transitions_; }

  // When the loop must look again for the screen's sake (the next transition frame, the
  // overlay's end), whatever else happens.
  std::optional<std::uint64_t> NextDeadline();

 private:
  struct Transition {
    Form* form = nullptr;
    std::shared_ptr<const TransitionEffect> effect;
    std::uint64_t start_ms = 0;
  };
  bool TransitionShowing() const;
  void EndTransition();
  // The top form, or the show transition into it, without the report and the overlay.
  void ComposeScreen(Picture& out);
  // Composes into frame_ what changed: the running transition whole, otherwise the parts of
  // the top form drawn on since the last frame.
  void ComposeChanges();
  // The overlay's time ran out: what lies beneath it shows again.
  void ExpireOverlay();
  // Where the overlay lies; empty while none shows.
  Rect OverlayArea() const;
  void DrawOverlay(Picture& out);

  Backend& desktop_;
  FormOrder& forms_;
  const ErrorReport& errors_;
  const std::string& title_;

  Picture overlay_;
  Point overlay_at_;
  std::optional<std::uint64_t> overlay_until_;

  std::optional<Transition> transition_;
  Picture transition_from_;  // the picture the running transition starts from
  Picture snapshot_;         // the picture before a showing, which may become the above
  Picture transition_to_;    // a form's picture with its controls, when it has any showing
  std::vector<std::string> started_transitions_;

  // What must be composed anew beyond what the top form drew: showings, hidings, the report.
  ChangedArea screen_changes_{kScreenSize};
  Picture frame_;                           // the last frame handed to the desktop
  ChangedArea frame_changes_{kScreenSize};  // what changed of it since
};

}  // namespace platform
