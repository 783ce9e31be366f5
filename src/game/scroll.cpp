#include "game/game_screen.h"
#include "platform/loop/application.h"

namespace game {
namespace {

constexpr int kScrollTop = 618;
constexpr platform::Rect kScrollStrip{0, kScrollTop, 618, 150};
constexpr platform::TColor kOpenControl = 0xFF8000;   // R 0, G 128, B 255
constexpr platform::TColor kCloseControl = 0x80FF00;  // R 0, G 255, B 128
constexpr platform::TColor kScrollBody = 0xFFFF80;    // R 128, G 255, B 255
constexpr platform::TColor kFoundEntry = 0x273747;    // dark brown
constexpr platform::TColor kUnfoundEntry = 0xADBFD1;  // pale beige
constexpr int kListLeft = 10;
constexpr int kListTop = 670;
constexpr int kListRight = 550;
constexpr int kListFontHeight = 15;

}  // namespace

bool TForm1::ScrollClick() {
  const platform::TColor c = ScrollMask.Pixel(GameMouseX, GameMouseY - kScrollTop);
  if (c == kScrollBody && ScrollFrame == 15) return true;
  if (c == kOpenControl && ScrollFrame == 0) {
    ScrollDir = 1;
    SvitokTime.SetEnabled(true);
  }
  if (c == kCloseControl && ScrollFrame == 15) {
    ScrollDir = -1;
    SvitokTime.SetEnabled(true);
  }
  return false;
}

void TForm1::SvitokTimeTimer() {
  if ((ScrollFrame == 14 && ScrollDir == 1) || (ScrollFrame == 1 && ScrollDir == -1)) SvitokTime.SetEnabled(false);
  ScrollFrame += ScrollDir;
  DrawSvitok(true);
}

void TForm1::DrawSvitok(bool restoreStrip) {
  if (restoreStrip) BackBuffer.CopyRect(kScrollStrip, SceneBackground, kScrollStrip);
  ScrollFrames[ScrollFrame].DrawSprite(BackBuffer, 0, kScrollTop);
  if (ScrollFrame == 15) shovText();
  Canvas().CopyRect(platform::Rect{0, 0, 1024, 768}, BackBuffer, platform::Rect{0, 0, 1024, 768});
}

void TForm1::shovText() {
  platform::Font font = platform::Font::CellHeight(platform::kGameDisplayFace, kListFontHeight);
  int x = kListLeft, y = kListTop;
  for (std::int32_t i = 0; i < ObjectCount; ++i) {
    if (!DDText(i)) continue;
    font.color = DDBoll(i) ? kFoundEntry : kUnfoundEntry;
    const std::string t = LevelObjects[i].DisplayName + " ";
    const platform::Size extent = platform::Picture::TextExtent(t, font);
    // Also for the first entry of a line: a name too wide for any line starts a new one.
    if (x + extent.width > kListRight) {
      x = kListLeft;
      y += extent.height;
    }
    BackBuffer.TextOut(x, y, t, font);
    x += extent.width;
  }
}

bool TForm1::DDText(std::int32_t index) const {
  const std::string& key = LevelObjects[index].GroupKey;
  if (key == "none" || index == 0) return true;
  for (std::int32_t j = 0; j < index; ++j)
    if (LevelObjects[j].GroupKey == key) return false;
  return true;
}

bool TForm1::DDBoll(std::int32_t index) const {
  const std::string& key = LevelObjects[index].GroupKey;
  if (key == "none") return LevelObjects[index].Found;
  for (std::int32_t j = 0; j < ObjectCount; ++j)
    if (LevelObjects[j].GroupKey == key && !LevelObjects[j].Found) return false;
  return true;
}

}  // namespace game
