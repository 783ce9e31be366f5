/*
 * Rolls the scroll open and shut and draws the list of names on it. ScrollClick sets ScrollDir and
 * starts the SvitokTime timer, whose handler moves ScrollFrame by one and redraws until the scroll
 * reaches either end.
 */
#include "game/game_screen.h"
#include "game/list_layout.h"
#include "game/screen_layout.h"
#include "platform/loop/application.h"

namespace game {
bool TForm1::ScrollClick() {
  // The mask covers only the strip, so a click at y 700 reads its row 82.
  const platform::TColor c = ScrollMask.Pixel(GameMouseX, GameMouseY - kScrollTop);
  if (c == kScrollBody && ScrollFrame == kScrollOpenFrame) return true;
  if (c == kOpenControl && ScrollFrame == 0) {
    ScrollDir = 1;
    SvitokTime.SetEnabled(true);
  }
  if (c == kCloseControl && ScrollFrame == kScrollOpenFrame) {
    ScrollDir = -1;
    SvitokTime.SetEnabled(true);
  }
  return false;
}

void TForm1::SvitokTimeTimer() {
  // Tested before the step: the tick that goes from 14 to 15, or from 1 to 0, is the last.
  if ((ScrollFrame == 14 && ScrollDir == 1) || (ScrollFrame == 1 && ScrollDir == -1)) SvitokTime.SetEnabled(false);
  ScrollFrame += ScrollDir;
  DrawSvitok(true);
}

void TForm1::DrawSvitok(bool restoreStrip) {
  // Puts the background back first, so that the previous frame does not show around the new one.
  if (restoreStrip) BackBuffer.CopyRect(kScrollStrip, SceneBackground, kScrollStrip);
  ScrollFrames[ScrollFrame].DrawSprite(BackBuffer, 0, kScrollTop);
  if (ScrollFrame == kScrollOpenFrame) shovText();
  Canvas().CopyRect(platform::kScreenRect, BackBuffer, platform::kScreenRect);
}

void TForm1::shovText() {
  platform::Font font = ListFont();
  for (const ListEntry& entry : LayOutList(std::span(LevelObjects.data(), ObjectCount))) {
    font.color = DDBoll(entry.object) ? kFoundEntry : kUnfoundEntry;
    BackBuffer.TextOut(entry.box.x, entry.box.y, entry.text, font);
  }
}

bool TForm1::DDText(std::int32_t index) const { return HasOwnListEntry(LevelObjects, index); }

bool TForm1::DDBoll(std::int32_t index) const {
  const std::string& key = LevelObjects[index].GroupKey;
  if (key == "none") return LevelObjects[index].Found;
  // A group counts as found only when all its members are, although its entry shows just the first
  // one's name.
  for (std::int32_t j = 0; j < ObjectCount; ++j)
    if (LevelObjects[j].GroupKey == key && !LevelObjects[j].Found) return false;
  return true;
}

}  // namespace game
