// The loop hands the desktop only what changed of each frame. The desktop's picture, built up
// from those parts frame after frame, must be the whole frame composed afresh, at every step of
// a game's way through its screens: the menu's fires and panels, the slot list, the error
// report, the show transitions, a level with its scroll, a find's animation and caption.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_screen.h"
#include "menu/menu_screen.h"
#include "support/game_fixture.h"

namespace {

std::optional<platform::Point> PointOf(const platform::Picture& mask, platform::TColor color) {
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      if (mask.Pixel(x, y) == color) return platform::Point{x + 2, y + 2};
  return std::nullopt;
}

std::string ClickAt(platform::Point p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y); }

class PresentedFrame : public ::testing::Test {
 protected:
  PresentedFrame() : game_(std::string(KORVELNA_GAME_DIR)) {}

  // Runs a line, then compares what was presented with the frame composed whole.
  void Step(const std::string& line, int times = 1) {
    for (int i = 0; i < times; ++i) {
      game_.Do(line);
      ++steps_;
      Compare(line);
    }
  }

  void Compare(const std::string& step) {
    platform::Picture& whole = whole_;
    game_.session.application.Compositor().ComposeFrame(whole);
    const platform::Picture& presented = game_.session.desktop.PresentedFrame();
    ASSERT_EQ(presented.Width(), whole.Width()) << "after \"" << step << "\" (step " << steps_ << ")";
    ASSERT_EQ(presented.Height(), whole.Height());
    for (int y = 0; y < whole.Height(); ++y) {
      const auto* shown = reinterpret_cast<const std::uint32_t*>(presented.Row(y));
      const auto* composed = reinterpret_cast<const std::uint32_t*>(whole.Row(y));
      for (int x = 0; x < whole.Width(); ++x) {
        if (((shown[x] ^ composed[x]) & 0xFFFFFFu) == 0) continue;  // the fourth byte is not shown
        std::ostringstream where;
        where << std::hex << "at (" << std::dec << x << ", " << y << ") the desktop shows " << std::hex
              << presented.Pixel(x, y) << " where the whole frame has " << whole.Pixel(x, y);
        FAIL() << "after \"" << step << "\" (step " << steps_ << ") " << where.str();
      }
    }
  }

  fixture::Game game_;
  platform::Picture whole_;
  int steps_ = 0;
};

TEST_F(PresentedFrame, EveryFrameBuiltFromItsChangedPartsEqualsTheWholeFrame) {
  game_.Start();
  Step("wait 50", 30);  // the title unrolls, the fires burn
  const auto load = PointOf(menu::MenuMask, menu::kLoadRegion);
  const auto save = PointOf(menu::MenuMask, menu::kSaveRegion);
  const auto new_game = PointOf(menu::MenuMask, menu::kNewGameRegion);
  ASSERT_TRUE(load && save && new_game);
  Step(ClickAt(*load));
  Step("wait 50", 20);  // the load panel unrolls; the slot list shows
  const platform::Rect list = menu::kListBounds;
  Step(ClickAt({list.x + 20, list.y + menu::kListRowHeight + 5}));
  Step("key down");
  Step("wait 50", 3);
  Step(ClickAt(*save));
  Step("wait 50", 35);  // the load panel rolls up, the save panel unrolls

  game_.session.application.Errors().Show("A report over the menu", "some/file.bmp");
  Step("wait 50", 3);
  Step("key esc");
  Step("wait 50", 2);

  Step(ClickAt(*new_game));
  Step("wait 50", 25);   // the transition into the first level
  Step("click 20 640");  // the scroll's seal
  Step("wait 50", 20);   // the scroll unrolls
  ASSERT_GT(game::ObjectCount, 0);
  const auto object = PointOf(game::SceneMask, game::LevelObjects[0].MaskColor);
  ASSERT_TRUE(object);
  Step(ClickAt(*object));
  Step("wait 50", 20);  // the find's animation and caption
  Step("key esc");
  Step("wait 50", 25);  // back to the menu
  Step("key esc");
  Step("wait 50", 25);  // and to the game again
}

}  // namespace
