/*
 * Keeps the rows, one selected row and one focus row, and redraws just the rows that changed.
 * Clicks and movement keys go through Choose, which moves the selection with SetItemIndex and then
 * tells the owner; a direct SetItemIndex call stays silent. Changed rows gather in dirty_ until
 * Paint draws them, or draws every row when the whole surface is due.
 */
#include "platform/forms/list_box.h"

#include <algorithm>

#include "platform/loop/input.h"

namespace platform {

ListBox::ListBox(Form& parent) : Control(parent), canvas_(Surface()) {}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  item_index_ = -1;
  focus_index_ = 0;
  dirty_.clear();
  Invalidate();
}

void ListBox::SetItem(int index, std::string text) {
  if (index < 0 || index >= Count()) return;
  items_[index] = std::move(text);
  InvalidateItem(index);
}

void ListBox::SetItemIndex(int index) {
  // An index out of range clears the selection; the focus row stays where it was, so the keys can
  // start from it.
  if (index < -1 || index >= Count()) index = -1;
  if (index == item_index_) return;
  InvalidateItem(item_index_);
  item_index_ = index;
  if (index >= 0 && index != focus_index_) {
    InvalidateItem(focus_index_);
    focus_index_ = index;
  }
  InvalidateItem(index);
}

void ListBox::SetItemHeight(int height) {
  item_height_ = std::max(1, height);
  Invalidate();
}

Rect ListBox::ItemRect(int index) const { return Rect{0, index * item_height_, Bounds().width, item_height_}; }

int ListBox::ItemAt(int /*x*/, int y) const {
  if (items_.empty()) return -1;
  return std::clamp(y / item_height_, 0, Count() - 1);
}

void ListBox::SetColor(TColor color) {
  color_ = color;
  Invalidate();
}

void ListBox::MouseDown(int x, int y) {
  SetFocus();
  Choose(ItemAt(x, y));
}

void ListBox::DoubleDown(int x, int y) {
  SetFocus();
  Choose(ItemAt(x, y));
  if (OnDblClick) OnDblClick();
}

void ListBox::KeyDown(int& key) {
  if (OnKeyDown) OnKeyDown(key);
  // The owner's handler has run by now and may have set the key to 0 or emptied the list, so both
  // are tested here.
  if (key == 0 || items_.empty()) return;
  // With no row selected, the first move selects the row that has the focus.
  const int current = item_index_ >= 0 ? item_index_ : focus_index_;
  const int step = item_index_ >= 0 ? 1 : 0;
  // A list 160 pixels high with 16-pixel rows moves 9 rows a page; a list with room for one row
  // still moves 1.
  const int page = std::max(1, Bounds().height / item_height_ - 1);
  int target = current;
  switch (key) {
    case vk::kUp:
    case vk::kLeft:
      target = current - step;
      break;
    case vk::kDown:
    case vk::kRight:
      target = current + step;
      break;
    case vk::kPrior:
      target = current - page;
      break;
    case vk::kNext:
      target = current + page;
      break;
    case vk::kHome:
      target = 0;
      break;
    case vk::kEnd:
      target = Count() - 1;
      break;
    default:
      return;
  }
  Choose(std::clamp(target, 0, Count() - 1));
}

void ListBox::Choose(int index) {
  if (index < 0) return;
  // Compared before SetItemIndex overwrites item_index_; choosing the selected row again does not
  // call OnClick.
  const bool changed = index != item_index_;
  SetItemIndex(index);
  if (changed && OnClick) OnClick();
}

void ListBox::FocusChanged() { InvalidateItem(focus_index_); }

void ListBox::InvalidateItem(int index) {
  if (index < 0 || index >= Count()) return;
  if (std::find(dirty_.begin(), dirty_.end(), index) == dirty_.end()) dirty_.push_back(index);
  RequestPaint();
}

void ListBox::Paint(bool whole) {
  if (whole) {
    dirty_.clear();
    Surface().Fill(color_);
    for (int i = 0; i < Count(); ++i) dirty_.push_back(i);
  }
  // The rows are taken out first, so a row invalidated by the draw handler waits in dirty_ for the
  // next paint instead of changing the vector being walked.
  const std::vector<int> rows = std::move(dirty_);
  dirty_.clear();
  for (int index : rows) DrawItem(index);
}

void ListBox::DrawItem(int index) {
  if (index < 0 || index >= Count()) return;
  const Rect rect = ItemRect(index);
  if (rect.y >= Bounds().height) return;
  ItemState state;
  state.selected = index == item_index_;
  state.focused = Focused() && index == focus_index_;
  canvas_.font = font;
  canvas_.brush_color = color_;
  if (OnDrawItem) {
    OnDrawItem(index, rect, state);
  } else {
    canvas_.FillRect(rect);
    canvas_.TextOut(rect.x + 2, rect.y, items_[index]);
  }
  if (state.focused) canvas_.DrawFocusRect(rect);
}

}  // namespace platform
