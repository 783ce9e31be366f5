/*
 * Passes the screen's size and mode requests to the desktop, and picks the pointer's cursor from a
 * table kept by identifier. The choice is worked out anew from the top form and the pointer's
 * place, so a change to either or to the table shows only once UpdateCursor runs.
 */
#include "platform/loop/display_services.h"

#include "platform/backend.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/loop/form_order.h"
#include "platform/loop/input_router.h"

namespace platform {

Size DisplayServices::ScreenSize() { return desktop_.ScreenSize(); }

void DisplayServices::ChangeDisplaySettings(const DevMode& mode) {
  DisplayMode requested;
  // Fields whose flag is not set in dmFields keep the values DisplayMode starts with.
  if (mode.dmFields & DM_PELSWIDTH) requested.width = static_cast<int>(mode.dmPelsWidth);
  if (mode.dmFields & DM_PELSHEIGHT) requested.height = static_cast<int>(mode.dmPelsHeight);
  if (mode.dmFields & DM_BITSPERPEL) requested.bits = static_cast<int>(mode.dmBitsPerPel);
  if (mode.dmFields & DM_DISPLAYFREQUENCY) requested.refresh = static_cast<int>(mode.dmDisplayFrequency);
  desktop_.ChangeDisplayMode(requested);
}

void DisplayServices::InstallCursor(CursorId id, std::shared_ptr<const CursorImage> cursor) {
  cursors_[id] = std::move(cursor);
  UpdateCursor();
}

std::shared_ptr<const CursorImage> DisplayServices::InstalledCursor(CursorId id) const {
  auto it = cursors_.find(id);
  return it == cursors_.end() ? nullptr : it->second;
}

void DisplayServices::UpdateCursor() {
  const Form* top = forms_.Top();
  std::shared_ptr<const CursorImage> wanted;
  if (top) {
    const Point pointer = input_.Pointer();
    const Control* control = top->ControlAt(pointer.x, pointer.y);
    // A control that asks for Default does not fall back to its form's cursor: wanted stays null.
    const CursorId cursor = control ? control->Cursor() : top->Cursor();
    if (cursor != CursorId::Default) wanted = InstalledCursor(cursor);
  }
  // Compares pointers, so the desktop is called only when the image differs.
  if (wanted != shown_cursor_) {
    shown_cursor_ = wanted;
    desktop_.ShowCursorImage(wanted);
  }
}

}  // namespace platform
