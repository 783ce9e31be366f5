/*
 * Shows queued error reports one at a time in a modal box over the game picture and decides which
 * input dismisses them. The front of pending_ is the report on show. Drawing and hit testing both
 * rebuild the layout from it through Arrange, so a click is tested against the same button that
 * Draw paints. Acknowledge drops the front report, and the next one in the queue, if there is one,
 * takes its place.
 */
#include "platform/forms/error_box.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/text_encoding.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

constexpr int kMargin = 20;
constexpr int kCaptionHeight = 24;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
constexpr int kMaxTextWidth = 900;

Font DialogFont(TColor color = kBlack) { return Font::Points(kDialogFace, 10, color); }

// getline yields nothing for an empty string, so one empty line is added and an empty message
// still takes a row. A final newline adds no row: "a\nb\n" gives two lines.
std::vector<std::string> LinesOf(const std::string& utf8) {
  std::vector<std::string> lines;
  std::istringstream in(utf8);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

// Message text is UTF-8; the drawing surface takes Windows-1251.
std::string ForDrawing(const std::string& utf8) { return Utf8ToCp1251(utf8).value_or(utf8); }

}  // namespace

// Reads the front of the queue unchecked, so callers must have tested Showing() first, as
// HandleInput and Draw do.
std::vector<std::string> ErrorBox::Lines() const {
  auto lines = LinesOf(Message());
  if (!pending_.front().file.empty()) lines.push_back(pending_.front().file);
  return lines;
}

ErrorBox::Layout ErrorBox::Arrange() const {
  const Font font = DialogFont();
  int text_width = 0;
  int line_height = Picture::TextHeight("", font);
  const auto lines = Lines();
  for (const auto& line : lines) text_width = std::max(text_width, Picture::TextWidth(ForDrawing(line), font));
  text_width = std::clamp(text_width, 240, kMaxTextWidth);
  const int text_height = line_height * static_cast<int>(lines.size());
  const int width = text_width + 2 * kMargin;
  // Two rows of 16 pixels give 24 + 20 + 32 + 20 + 26 + 20 = 142, which puts the button 96 pixels
  // below the top of the box, one margin under the text.
  const int height = kCaptionHeight + kMargin + text_height + kMargin + kButtonHeight + kMargin;
  Layout layout;
  layout.box = Rect{(kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height};
  layout.caption = Rect{layout.box.x, layout.box.y, width, kCaptionHeight};
  layout.button = Rect{layout.box.x + (width - kButtonWidth) / 2, layout.box.y + height - kMargin - kButtonHeight,
                       kButtonWidth, kButtonHeight};
  return layout;
}

void ErrorBox::Acknowledge() {
  if (!Showing()) return;
  // Cleared so that a press made on this report's button cannot carry over and dismiss the next
  // report.
  pressed_on_button_ = false;
  pending_.pop_front();
}

bool ErrorBox::HandleInput(const InputEvent& event) {
  if (!Showing()) return false;
  const Rect button = Arrange().button;
  switch (event.kind) {
    case InputKind::MouseDown:
    // A press delivered as a double click arms the button too, so quick clicks on OK can each
    // close a report.
    case InputKind::DoubleDown:
      pressed_on_button_ = button.Contains(event.x, event.y);
      return false;
    case InputKind::MouseUp:
      // Press and release must both fall on the button; dragging off it before the release cancels
      // the click.
      if (pressed_on_button_ && button.Contains(event.x, event.y)) {
        Acknowledge();
        return true;
      }
      pressed_on_button_ = false;
      return false;
    case InputKind::KeyDown:
      if (event.key == vk::kReturn || event.key == vk::kEscape || event.key == vk::kSpace) {
        Acknowledge();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void ErrorBox::Draw(Picture& frame, const std::string& title_cp1251) const {
  if (!Showing()) return;
  const Layout layout = Arrange();
  const Rect& box = layout.box;
  // One pixel larger on every side and filled first, so a thin border remains once the box covers
  // its middle.
  frame.FillRect(Rect{box.x - 1, box.y - 1, box.width + 2, box.height + 2}, RGB(64, 64, 64));
  frame.FillRect(box, kButtonFace);
  frame.FillRect(layout.caption, RGB(0, 51, 153));
  const Font font = DialogFont();
  frame.TextOut(box.x + 8, box.y + (kCaptionHeight - Picture::TextHeight("", font)) / 2, title_cp1251,
                DialogFont(kWhite));
  int y = box.y + kCaptionHeight + kMargin;
  // Lines() puts the file after the message, so an index at or past this count is the file's row
  // and is drawn grey.
  const std::size_t message_lines = LinesOf(Message()).size();
  const auto lines = Lines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    frame.TextOut(box.x + kMargin, y, ForDrawing(lines[i]), i < message_lines ? font : DialogFont(RGB(90, 90, 90)));
    y += Picture::TextHeight("", font);
  }
  const Rect& b = layout.button;
  frame.FillRect(Rect{b.x - 1, b.y - 1, b.width + 2, b.height + 2}, RGB(0, 120, 215));
  frame.FillRect(b, RGB(225, 225, 225));
  // TRANSLATORS: the button that closes the error box, as the system's message boxes say it.
  const std::string label = ForDrawing(Tr("OK"));
  const int label_width = Picture::TextWidth(label, font);
  frame.TextOut(b.x + (b.width - label_width) / 2, b.y + (b.height - Picture::TextHeight(label, font)) / 2, label,
                font);
}

}  // namespace platform
