// The menu's animation: the fires, the title and the two panels with the slot list, tick
// by tick, on the picture a player sees.
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "menu/menu_screen.h"
#include "platform/graphics/colors.h"

namespace {

using fixture::FireFrameColor;
using fixture::LoadFrameColor;
using fixture::SaveFrameColor;
using fixture::TitleFrameColor;
using menu_fixture::FireSeen;
using menu_fixture::ListSeen;
using menu_fixture::MenuGame;
using menu_fixture::PanelSeen;
using menu_fixture::Ticks;
using menu_fixture::TitleSeen;

TEST(MenuAnimation, TheFirstTickShowsFireFrames1_19_35_41AndTitleFrame1) {
  MenuGame m;
  auto& game = m.game;
  game.Do("wait 0");  // the paint that follows the showing
  EXPECT_EQ(game.Pixel(2, 2), fixture::kMenuBackColor) << "the paint draws the background";
  EXPECT_EQ(FireSeen(game, 1), platform::kButtonFace) << "nothing more before the first tick";
  EXPECT_EQ(TitleSeen(game), platform::kButtonFace);

  Ticks(game, 1);
  EXPECT_EQ(FireSeen(game, 1), FireFrameColor(1, 1));
  EXPECT_EQ(FireSeen(game, 2), FireFrameColor(2, 19));
  EXPECT_EQ(FireSeen(game, 3), FireFrameColor(3, 35));
  EXPECT_EQ(FireSeen(game, 4), FireFrameColor(4, 41));
  EXPECT_EQ(TitleSeen(game), TitleFrameColor(1)) << "the title's frame 0 is never drawn";
  EXPECT_EQ(PanelSeen(game), platform::kButtonFace) << "no panel yet";
  EXPECT_FALSE(ListSeen(game));

  // Fire 4 reaches its last frame on the fifth tick and starts over on the sixth.
  Ticks(game, 4);
  EXPECT_EQ(FireSeen(game, 4), FireFrameColor(4, 45));
  EXPECT_EQ(menu::FireCounters[3], 0);
  Ticks(game, 1);
  EXPECT_EQ(FireSeen(game, 4), FireFrameColor(4, 1));

  // The title unrolls in fifteen ticks and stays; fire 1 goes round its 45 frames.
  Ticks(game, 9);
  EXPECT_EQ(TitleSeen(game), TitleFrameColor(15));
  Ticks(game, 30);
  EXPECT_EQ(TitleSeen(game), TitleFrameColor(15));
  EXPECT_EQ(FireSeen(game, 1), FireFrameColor(1, 45));
  Ticks(game, 1);
  EXPECT_EQ(FireSeen(game, 1), FireFrameColor(1, 1));
}

TEST(MenuAnimation, APanelOpenedFromNoneIsFirstDrawnAtFrame1AndTheListShowsOnceItIsOpen) {
  MenuGame m;
  auto& game = m.game;
  menu_fixture::Click(game, fixture::kMenuLoad);
  EXPECT_EQ(menu::PanelState, 1);
  EXPECT_EQ(PanelSeen(game), platform::kButtonFace) << "the click draws nothing";
  for (int frame = 1; frame <= 15; ++frame) {
    Ticks(game, 1);
    ASSERT_EQ(PanelSeen(game), LoadFrameColor(frame)) << "tick " << frame;
    EXPECT_EQ(ListSeen(game), frame == 15) << "tick " << frame;
    // The load region while its panel opens, or once it is open, does nothing.
    if (frame == 5 || frame == 15) menu_fixture::Click(game, fixture::kMenuLoad);
    EXPECT_EQ(menu::PanelState, 1);
    EXPECT_EQ(menu::PanelFrame, frame);
    EXPECT_EQ(menu::PanelDir, 1);
  }
  Ticks(game, 5);
  EXPECT_EQ(PanelSeen(game), LoadFrameColor(15));
  EXPECT_TRUE(ListSeen(game));
}

// The save panel open, then the load region: the list hides with the next tick, the save
// panel runs back from 15 to 0, the load panel's frame 0 comes in the tick that reaches 0,
// and 15 ticks later the load panel is open with its list. A save click meanwhile changes
// nothing.
TEST(MenuAnimation, SwitchingFromTheOpenSavePanelToTheLoadPanelTakesThirtyTicks) {
  MenuGame m;
  auto& game = m.game;
  menu_fixture::Click(game, fixture::kMenuSave);
  Ticks(game, 15);
  ASSERT_EQ(PanelSeen(game), SaveFrameColor(15));
  ASSERT_TRUE(ListSeen(game));

  menu_fixture::Click(game, fixture::kMenuLoad);
  EXPECT_TRUE(ListSeen(game)) << "until the next tick";
  for (int tick = 1; tick <= 30; ++tick) {
    Ticks(game, 1);
    if (tick < 15) {
      ASSERT_EQ(PanelSeen(game), SaveFrameColor(15 - tick)) << "tick " << tick;
    } else {
      ASSERT_EQ(PanelSeen(game), LoadFrameColor(tick - 15)) << "tick " << tick;
    }
    EXPECT_EQ(ListSeen(game), tick == 30) << "tick " << tick;
    if (tick == 7) {
      menu_fixture::Click(game, fixture::kMenuSave);
      menu_fixture::Click(game, fixture::kMenuLoad);
      EXPECT_EQ(menu::PanelDir, -1) << "the switch under way completes";
      EXPECT_EQ(menu::PanelState, 2);
    }
  }
  EXPECT_EQ(menu::PanelState, 1);
}

TEST(MenuAnimation, TheLoadPanelStillOpeningAtFrame5ClosesFromThereThenTheSavePanelOpens) {
  MenuGame m;
  auto& game = m.game;
  menu_fixture::Click(game, fixture::kMenuLoad);
  Ticks(game, 5);
  menu_fixture::Click(game, fixture::kMenuSave);
  const platform::TColor expected[] = {LoadFrameColor(4), LoadFrameColor(3), LoadFrameColor(2),
                                       LoadFrameColor(1), SaveFrameColor(0), SaveFrameColor(1)};
  for (platform::TColor colour : expected) {
    Ticks(game, 1);
    EXPECT_EQ(PanelSeen(game), colour);
  }
  EXPECT_EQ(menu::PanelState, 2);
  EXPECT_EQ(menu::PanelDir, 1);
}

TEST(MenuAnimation, TicksChangeNothingWhileTheMenuIsHidden) {
  MenuGame m;
  Ticks(m.game, 3);
  menu_fixture::Click(m.game, fixture::kMenuNewGame);
  const auto counters = menu::FireCounters;
  Ticks(m.game, 40);
  EXPECT_EQ(menu::FireCounters, counters);
  EXPECT_EQ(menu::MenuFrame, 3);
}

}  // namespace
