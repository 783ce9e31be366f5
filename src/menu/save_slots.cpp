#include "menu/save_slots.h"

#include "menu/menu_screen.h"
#include "menu/slot_files.h"
#include "platform/loop/application.h"
#include "platform/system/dates.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/str_to_int_and_color.h"
#include "platform/system/translations.h"
#include "state/game_state.h"

namespace menu {
namespace {

constexpr platform::TColor kSelectedRowText = 0xADBFD1;
constexpr platform::TColor kRowText = 0x0E353A;
// Each row's copy of the list's background is two lines taller than the row.
constexpr int kRowBackgroundHeight = kListRowHeight + 2;

// The level a slot file was saved at, from its second line. A file that names no level
// from 1 to 15 is refused, before anything of the game state has changed.
std::int32_t SavedLevel(const std::vector<std::string>& lines, const std::string& path) {
  try {
    if (lines.size() < 2) throw platform::EStringListError(1);
    const std::int32_t level = platform::StrToInt(lines[1]);
    if (level < 1 || level > 15)
      throw platform::Exception(platform::Formatted(
          platform::Tr("The saved game is at level %d, which is none of the levels 1 to 15"), level));
    return level;
  } catch (platform::Exception& e) {
    e.SetFileName(SlotFileShownAs(path));
    throw;
  }
}

}  // namespace

void TForm2::ListSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const auto path = SlotFileToRead(slot);
    if (!path) continue;
    // A slot that cannot be read is reported and keeps its row empty; the others still show.
    try {
      const auto lines = ReadSlotLines(*path);
      if (lines.empty()) {
        platform::EStringListError error(0);
        error.SetFileName(SlotFileShownAs(*path));
        throw error;
      }
      ListBox1.SetItem(slot, lines[0]);
    } catch (const std::exception& e) {
      App().Errors().Report(e);
    }
  }
}

void TForm2::SaveSlot() {
  const int slot = ListBox1.ItemIndex();
  if (slot < 0) return;
  if (state::CurrentLevel == state::kNoGame || state::CurrentLevel == state::kGameFinished) return;
  const std::string date = platform::ShortDateString();
  std::vector<std::string> lines = {date, std::to_string(state::CurrentLevel)};
  if (state::LevelFoundFlags)
    for (bool found : state::LevelFoundFlags()) lines.push_back(found ? "1" : "2");
  WriteSlotLines(SlotFileToWrite(slot), lines);
  // Only a save that reached the disk shows its date.
  ListBox1.SetItem(slot, date);
}

void TForm2::LoadSlot() {
  const int slot = ListBox1.ItemIndex();
  if (slot < 0) return;
  const auto path = SlotFileToRead(slot);
  if (!path) return;
  const auto lines = ReadSlotLines(*path);
  const std::int32_t level = SavedLevel(lines, *path);
  // Flags beyond the 36 a level can have are ignored.
  for (std::size_t line = 2; line < lines.size() && line - 2 < state::RestoredFound.size(); ++line)
    state::RestoredFound[line - 2] = !lines[line].empty() && lines[line][0] == '1';
  state::CurrentLevel = level;
  state::RestorePending = true;
  ShowGameScreen();
}

void TForm2::ListBox1DblClick() {
  if (PanelState == 2) SaveSlot();
  if (PanelState == 1) LoadSlot();
}

void TForm2::ListBox1DrawItem(int index, const platform::Rect& rect, platform::ListBox::ItemState item_state) {
  platform::Canvas& canvas = ListBox1.GetCanvas();
  const auto previous = canvas.SetTextBackground(platform::Canvas::TextBackground::Transparent);
  // The block starts at the row's own corner in both pictures and is as wide as the row's
  // right edge.
  const platform::Rect block{rect.x, rect.y, rect.x + rect.width, kRowBackgroundHeight};
  canvas.CopyRect(block, ListBackground, block);
  canvas.font.color = item_state.selected ? kSelectedRowText : kRowText;
  canvas.font.points = 13;
  canvas.font.cell_height = 0;
  canvas.font.bold = true;
  canvas.TextOut(0, rect.y, ListBox1.Items()[index]);
  canvas.SetTextBackground(previous);
}

}  // namespace menu
