#pragma once

// The nine save slots behind the menu's list. ListSlots, SaveSlot, LoadSlot and the list's
// double-click and draw-item handlers are methods of the menu form (menu_screen.h).
namespace menu {

// "(пусто)", "(empty)", in Windows-1251: the row of a slot never saved into.
inline constexpr const char* kEmptySlotText = "(\xEF\xF3\xF1\xF2\xEE)";

}  // namespace menu
