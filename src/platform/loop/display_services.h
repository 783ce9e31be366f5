#pragma once
#include <map>
#include <memory>

#include "platform/forms/cursor.h"
#include "platform/forms/display_mode_record.h"
#include "platform/graphics/geometry.h"

namespace platform {

class Backend;
class FormOrder;
class InputRouter;

// The display the forms show on, as the original's screen object had it: its size, its mode,
// and the cursors installed under identifiers, of which the one the control or form under the
// pointer asks for shows.
class DisplayServices {
 public:
  DisplayServices(Backend& desktop, const FormOrder& forms, const InputRouter& input)
      : desktop_(desktop), forms_(forms), input_(input) {}

  Size ScreenSize();
  void ChangeDisplaySettings(const DevMode& mode);

  // The cursor installed under an identifier; null removes it (the default arrow shows).
  void InstallCursor(CursorId id, std::shared_ptr<const CursorImage> cursor);
  std::shared_ptr<const CursorImage> InstalledCursor(CursorId id) const;
  // The pointer moved, or what lies under it changed: the cursor it asks for shows.
  void UpdateCursor();

 private:
  Backend& desktop_;
  const FormOrder& forms_;
  const InputRouter& input_;
  std::map<CursorId, std::shared_ptr<const CursorImage>> cursors_;
  std::shared_ptr<const CursorImage> shown_cursor_;
};

}  // namespace platform
