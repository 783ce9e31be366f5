#pragma once
#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "menu/menu_layout.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "platform/loop/timer.h"
#include "platform/transitions/transitions.h"

// The menu screen: fires, the title, the load and save panels with the slot list, and the
// click regions that start, resume, load, save and end the game.
namespace menu {

// Every picture the menu decodes at creation: 180 fire frames, the mask, 48 panel and
// title frames, the background and the list's background.
constexpr int kMenuPictureCount = kFireCount * kFireFrameCount + 1 + 3 * kPanelFrameCount + 2;

// Pictures, decoded once while the menu is created and kept to the end.
extern std::array<std::array<platform::Picture, kFireFrameCount>, kFireCount> FireFrames;
extern platform::Picture MenuMask;  // the click regions, one flat colour each; never drawn
extern std::array<platform::Picture, kPanelFrameCount> LoadFrames;
extern std::array<platform::Picture, kPanelFrameCount> SaveFrames;
extern std::array<platform::Picture, kPanelFrameCount> MenuFrames;  // the title unrolling
extern platform::Picture MenuBackground;
extern platform::Picture ListBackground;  // under the slot list's rows

// The frame number (1..45 while drawn, 0..44 between ticks) each fire shows.
extern std::array<std::int32_t, kFireCount> FireCounters;
extern std::int32_t MenuFrame;  // the title's frame, 0..15
// 0 no panel, 1 the load panel, 2 the save panel.
extern std::uint8_t PanelState;
extern std::int32_t PanelFrame;  // 0 closed .. 15 open
extern std::int32_t PanelDir;    // +1 opening or open, -1 closing, 0 before the first panel
// The last mouse position over the form (not over the list).
extern std::int32_t MenuMouseX;
extern std::int32_t MenuMouseY;

// Every menu picture with its archive entry, in the order creation loads them.
std::vector<std::pair<std::string, platform::Picture*>> MenuPictureEntries();

// Back to the values a fresh process starts with (tests start many games in one process).
void ResetMenuState();

// The menu screen, the main form: closing it ends the program.
class TForm2 : public platform::Form {
 public:
  explicit TForm2(platform::Application& application);

  platform::ListBox ListBox1;  // the nine save slots
  platform::Timer Timer1;      // the animation, 50 ms, running from creation to the end
  platform::TransitionList TransitionList1;
  // The place in TransitionList1 of the show transition picked at the last showing, 0..11.
  std::int32_t ShowTransitionIndex = 0;

  void FormCreate() override;
  void FormShow() override;
  void FormPaint() override;
  void FormClose() override;
  void FormMouseMove(int x, int y) override;
  void FormClick() override;
  void FormKeyDown(int& key) override;
  void Timer1Timer();
  void ListBox1KeyDown(int& key);

  // The save slots (save_slots.cpp).
  void ListSlots();
  void SaveSlot();
  void LoadSlot();
  void ListBox1DblClick();
  void ListBox1DrawItem(int index, const platform::Rect& rect, platform::ListBox::ItemState state);

  // Every menu picture, as creation loads them; those that fail are reported together,
  // once. archive_error: why the menu archive did not open, if it did not.
  void LoadPictures(std::exception_ptr archive_error);

 private:
  // Shows the game screen and hides the menu.
  void ShowGameScreen();
};

extern TForm2* Form2;

}  // namespace menu
