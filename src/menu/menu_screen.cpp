/*
 * Runs the menu from a few shared counters: a timer tick advances them and draws the frames they
 * select, while clicks set which panel is wanted and which way it moves. A click is identified by
 * the mask's colour under the last remembered mouse position. Pictures and counters are namespace
 * globals, which the picture loading and the slot code also use. Control passes to the game
 * through values in state, written before ShowGameScreen swaps the two screens.
 */
#include "menu/menu_screen.h"

#include "film/film_form.h"
#include "menu/save_slots.h"
#include "platform/forms/cursor.h"
#include "platform/loop/application.h"
#include "platform/loop/input.h"
#include "shell/shell_steps.h"
#include "sound/music.h"
#include "state/game_state.h"
#include "state/screen_transitions.h"

namespace menu {

std::array<std::array<platform::Picture, kFireFrameCount>, kFireCount> FireFrames;
platform::Picture MenuMask;
std::array<platform::Picture, kPanelFrameCount> LoadFrames;
std::array<platform::Picture, kPanelFrameCount> SaveFrames;
std::array<platform::Picture, kPanelFrameCount> MenuFrames;
platform::Picture MenuBackground;
platform::Picture ListBackground;

// Different starts keep the fires out of step. Each must lie in 0..44, since a tick adds one and
// then draws index counter - 1: 40 first draws index 40, and reaches 45 and wraps on the fifth
// tick.
std::array<std::int32_t, kFireCount> FireCounters = {0, 18, 34, 40};
std::int32_t MenuFrame = 0;
std::uint8_t PanelState = 0;
std::int32_t PanelFrame = 0;
std::int32_t PanelDir = 0;
std::int32_t MenuMouseX = 0;
std::int32_t MenuMouseY = 0;

TForm2* Form2 = nullptr;

namespace {

// The executable's directory with its separator, followed by the menu music's name.
std::string MenuMusicPath() { return state::WithSeparator(state::ProgramDir) + state::kMenuMusicName; }

}  // namespace

void ResetMenuState() {
  for (auto& fire : FireFrames)
    for (auto& frame : fire) frame = platform::Picture();
  MenuMask = platform::Picture();
  for (auto* frames : {&LoadFrames, &SaveFrames, &MenuFrames})
    for (auto& frame : *frames) frame = platform::Picture();
  MenuBackground = platform::Picture();
  ListBackground = platform::Picture();
  // The same values as at the definition; a change to one belongs in both, and in FormCreate.
  FireCounters = {0, 18, 34, 40};
  MenuFrame = 0;
  PanelState = 0;
  PanelFrame = 0;
  PanelDir = 0;
  MenuMouseX = MenuMouseY = 0;
  Form2 = nullptr;
}

TForm2::TForm2(platform::Application& application)
    : Form(application, "Form2"),
      ListBox1(*this),
      Timer1(application, 50, [this] { Timer1Timer(); }),
      TransitionList1(state::kScreenTransitions) {
  SetClientColor(platform::kButtonFace);
  SetCursor(platform::CursorId::HandPoint);
  ListBox1.SetBounds(kListBounds.x, kListBounds.y, kListBounds.width, kListBounds.height);
  ListBox1.SetItemHeight(kListRowHeight);
  // All the rows must exist before FormCreate runs ListSlots, which replaces them by index.
  ListBox1.SetItems(std::vector<std::string>(kSlotCount, kEmptySlotText));
  ListBox1.SetVisible(false);
  ListBox1.SetTabStop(false);
  ListBox1.SetCursor(platform::CursorId::HandPoint);
  ListBox1.font = platform::Font::Points(platform::kDialogFace, 8);  // the form's font
  ListBox1.OnDrawItem = [this](int index, const platform::Rect& rect, platform::ListBox::ItemState item_state) {
    ListBox1DrawItem(index, rect, item_state);
  };
  ListBox1.OnDblClick = [this] { ListBox1DblClick(); };
  ListBox1.OnKeyDown = [this](int& key) { ListBox1KeyDown(key); };
  // Ticks that come before the form is visible return at once in Timer1Timer.
  Timer1.SetEnabled(true);
}

void TForm2::FormCreate() {
  // The shell's steps; the form takes the keys whenever the list does not have the focus,
  // which is what making it a tab stop is for.
  const std::exception_ptr archive_error = shell::MenuCreationSteps(App());
  PanelState = 0;
  FireCounters[1] = 18;
  FireCounters[2] = 34;
  FireCounters[3] = 40;
  // The client area is 1024 x 768 from the form's construction.
  LoadPictures(archive_error);
  film::PlayFilm(*this, state::InProgramDir(state::kOpeningFilmName));
  ListSlots();
}

void TForm2::FormShow() {
  // The title unrolls again at each showing, over 15 ticks; an open panel stays as it was.
  MenuFrame = 0;
  ShowTransitionIndex = state::PickShowTransition(*this, TransitionList1);
  // Reported here: the menu is shown from inside other handlers (the end of the last level
  // among them), which must not be cut short by the menu's music.
  try {
    sound::PlayMusic(MenuMusicPath());
  } catch (const std::exception& e) {
    App().Errors().ReportOnce(e);
  }
}

// Paints the background alone; the fires, title and panel come back with the next tick.
void TForm2::FormPaint() { MenuBackground.Draw(Canvas(), 0, 0); }

void TForm2::FormClose() { shell::MenuCloseSteps(App()); }

void TForm2::FormMouseMove(int x, int y) {
  MenuMouseX = x;
  MenuMouseY = y;
}

void TForm2::Timer1Timer() {
  if (!Visible()) return;
  for (auto& counter : FireCounters) ++counter;
  if (MenuFrame != 15) ++MenuFrame;
  if (PanelFrame != 15 && PanelDir == 1) ++PanelFrame;
  if (PanelFrame != 0 && PanelDir == -1) --PanelFrame;
  // A closed panel gives way to the other one in the same tick. From fully open, the switch comes
  // on tick 15 and the new panel is open on tick 30, about 1.5 seconds in all.
  if (PanelFrame == 0 && PanelDir == -1) {
    PanelDir = 1;
    PanelState = PanelState == 2 ? 1 : 2;
  }
  ListBox1.SetVisible(PanelFrame == 15);
  platform::Picture& surface = Canvas();
  for (int i = 0; i < kFireCount; ++i)
    FireFrames[i][FireCounters[i] - 1].Draw(surface, FirePositions[i].x, FirePositions[i].y);
  MenuFrames[MenuFrame].Draw(surface, kTitlePosition.x, kTitlePosition.y);
  if (PanelState == 1) LoadFrames[PanelFrame].Draw(surface, kPanelPosition.x, kPanelPosition.y);
  if (PanelState == 2) SaveFrames[PanelFrame].Draw(surface, kPanelPosition.x, kPanelPosition.y);
  // Wrapping has to follow the drawing: 45 still shows the last frame, index 44, while a 0 there
  // would index -1.
  for (auto& counter : FireCounters)
    if (counter == kFireFrameCount) counter = 0;
}

void TForm2::FormClick() {
  const platform::TColor c = MenuMask.Pixel(MenuMouseX, MenuMouseY);
  if (c == kNewGameRegion) {
    state::CurrentLevel = state::kFirstLevel;
    ShowGameScreen();
  }
  if (c == kExitRegion) Close();
  if (c == kLoadRegion && PanelState == 0) {
    PanelState = 1;
    PanelFrame = 0;
    PanelDir = 1;
  }
  if (c == kSaveRegion && PanelState == 0) {
    PanelState = 2;
    PanelFrame = 0;
    PanelDir = 1;
  }
  // Asking for the other panel just starts the closing; Timer1Timer changes PanelState at frame 0.
  if (c == kLoadRegion && PanelState == 2) PanelDir = -1;
  if (c == kSaveRegion && PanelState == 1) PanelDir = -1;
  // PanelState alone decides, even while the panel is sliding; without a selected row both calls
  // do nothing.
  if (c == kConfirmRegion && PanelState == 2) SaveSlot();
  if (c == kConfirmRegion && PanelState == 1) LoadSlot();
}

void TForm2::FormKeyDown(int& key) {
  if (key != platform::vk::kEscape) return;
  if (state::CurrentLevel == state::kNoGame) {
    Close();
  } else {
    state::ResumeRequested = true;
    ShowGameScreen();
  }
}

// Lets Escape work while the list has the focus; other keys pass through unchanged.
void TForm2::ListBox1KeyDown(int& key) { FormKeyDown(key); }

void TForm2::ShowGameScreen() {
  if (state::GameScreen) state::GameScreen->Show();
  Hide();
}

}  // namespace menu
