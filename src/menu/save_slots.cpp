#include "menu/save_slots.h"

#include "menu/menu_screen.h"

namespace menu {

void TForm2::ListSlots() {}

void TForm2::SaveSlot() {}

void TForm2::LoadSlot() {}

void TForm2::ListBox1DblClick() {
  if (PanelState == 2) SaveSlot();
  if (PanelState == 1) LoadSlot();
}

void TForm2::ListBox1DrawItem(int index, const platform::Rect& rect, platform::ListBox::ItemState /*state*/) {
  platform::Canvas& canvas = ListBox1.GetCanvas();
  canvas.FillRect(rect);
  canvas.TextOut(rect.x, rect.y, ListBox1.Items()[index]);
}

}  // namespace menu
