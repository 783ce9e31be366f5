#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/graphics/canvas.h"

namespace platform {

// An owner-drawn list of rows of one fixed height, without border or scrolling: its owner
// draws each row through the draw-item handler, on the list's own canvas in the list's
// coordinates. A click selects the row under it and takes the keyboard focus; the arrow
// keys move the selection while the list has the focus; a double click selects and then
// calls the double-click handler. The list draws the dotted focus outline itself, over
// the row that has the focus, after its owner has drawn it.
class ListBox : public Control {
 public:
  struct ItemState {
    bool selected = false;
    bool focused = false;  // the row has the keyboard focus
  };
  // Row index, its rectangle in the list's coordinates, its state.
  using DrawItemHandler = std::function<void(int index, const Rect& rect, ItemState state)>;

  explicit ListBox(Form& parent);

  // Rows, Windows-1251.
  void SetItems(std::vector<std::string> items);
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  void SetItem(int index, std::string text);

  // The selected row, -1 for none.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

  void SetItemHeight(int height);
  int ItemHeight() const { return item_height_; }
  // A row's rectangle, in the list's coordinates.
  Rect ItemRect(int index) const;
  // The row at a point of the list; a point below the last row gives the last row.
  int ItemAt(int x, int y) const;

  // The list's background, where no row is drawn, and the brush each row starts with.
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  // The font each row starts with.
  Font font = Font::Points(kDialogFace, 8);
  // The surface the rows are drawn on; before each row its font and brush are the list's.
  Canvas& GetCanvas() { return canvas_; }

  DrawItemHandler OnDrawItem;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // Sees a key before the list: setting it to 0 keeps the list from acting on it.
  std::function<void(int& key)> OnKeyDown;

  void MouseDown(int x, int y) override;
  void DoubleDown(int x, int y) override;
  void KeyDown(int& key) override;

 protected:
  void Paint(bool whole) override;
  void FocusChanged() override;

 private:
  // Selects a row from the player's action; the owner hears of it through OnClick.
  void Choose(int index);
  void InvalidateItem(int index);
  void DrawItem(int index);

  std::vector<std::string> items_;
  int item_index_ = -1;
  int focus_index_ = 0;  // the row with the focus outline while the list has the focus
  int item_height_ = 16;
  TColor color_ = kWhite;
  Canvas canvas_;
  std::vector<int> dirty_;  // rows to draw at the next paint, in the order they changed
};

}  // namespace platform
