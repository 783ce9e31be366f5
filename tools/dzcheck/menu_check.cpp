// The menu: the 231 pictures its creation loads, the click regions of its mask, and the loose
// files it plays (the films, the menu's music) and installs (the hand cursor).
#include "check_context.h"
#include "mask_census.h"
#include "menu/menu_layout.h"
#include "menu/menu_screen.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"
#include "state/game_files.h"

namespace dzcheck {
namespace {

// Compared with the names in the menu's own picture list, so the spelling has to match that list
// exactly, capitals included; otherwise the region check would never run.
constexpr char kMenuMaskEntry[] = "men\\menMask.bmp";

struct MenuRegion {
  platform::TColor colour;
  // Only marked for translation here, because the table is a compile-time constant; CheckRegions
  // translates it when the finding is made.
  const char* missing;  // the finding, with %s for the colour: what the player cannot do without it
};
constexpr MenuRegion kMenuRegions[] = {
    {menu::kNewGameRegion,
     platform::TrLater("no new game region, in colour %s, on the screen: no game can be started")},
    {menu::kExitRegion,
     platform::TrLater("no exit region, in colour %s, on the screen: the menu cannot end the program")},
    {menu::kLoadRegion, platform::TrLater("no load region, in colour %s, on the screen: the load panel never opens")},
    {menu::kSaveRegion, platform::TrLater("no save region, in colour %s, on the screen: the save panel never opens")},
    {menu::kConfirmRegion,
     platform::TrLater("no confirm region, in colour %s, on the screen: no slot can be saved or loaded with a click")},
};

void CheckRegions(CheckContext& context, const platform::Picture& mask) {
  // The two bands are empty because only the presence of a colour matters here. The reach is the
  // screen, so a region that lies wholly outside it counts as missing.
  const MaskCensus census(mask, platform::kScreenRect, platform::Rect{}, platform::Rect{});
  for (const MenuRegion& region : kMenuRegions) {
    if (census.Find(region.colour)) continue;
    context.findings.Add(Severity::Error, std::nullopt, Shown(kMenuMaskEntry),
                         platform::Formatted(platform::Tr(region.missing), ColourText(region.colour)));
  }
}

}  // namespace

void CheckMenuPictures(CheckContext& context) {
  // One picture is reused for every entry. A failed load skips the rest of the turn, so the mask
  // check never sees the pixels of an earlier entry.
  platform::Picture picture;
  for (const auto& entry : menu::MenuPictureEntries()) {
    const std::string& name = entry.first;
    if (!CheckPicture(context, context.menu, std::nullopt, name, picture)) continue;
    if (name == kMenuMaskEntry) CheckRegions(context, picture);
  }
}

void CheckMenuFiles(CheckContext& context) {
  // The cursor, each film and the music are checked independently of one another, so one run
  // reports all that fail. None belongs to a level, hence the nullopt.
  if (auto fault = CursorFault(context.InFolder(state::kHandCursorName)))
    context.findings.Add(Severity::Error, std::nullopt, state::kHandCursorName, *fault);
  for (const char* film : {state::kOpeningFilmName, state::kClosingFilmName})
    if (auto fault = FilmFault(context.InFolder(film)))
      context.findings.Add(Severity::Error, std::nullopt, film, *fault);
  if (auto fault = MusicFault(context.InFolder(state::kMenuMusicName)))
    context.findings.Add(Severity::Error, std::nullopt, state::kMenuMusicName, *fault);
}

}  // namespace dzcheck
