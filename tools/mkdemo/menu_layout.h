#pragma once
#include <array>
#include <cstdint>

#include "game/screen_layout.h"
#include "menu/menu_layout.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/screen_size.h"

namespace mkdemo {

// Where the menu screen and the game screen put the pictures of this content set and where
// their click regions lie. Positions and colours are the game's (menu/menu_layout.h,
// game/screen_layout.h); the sizes of the pictures and of the buttons are the look of this
// content set.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

constexpr int kScreenW = platform::kScreenWidth, kScreenH = platform::kScreenHeight;

constexpr Box FireBox(int fire, int w, int h) {
  return {menu::FirePositions[fire].x, menu::FirePositions[fire].y, w, h};
}
constexpr std::array<Box, menu::kFireCount> kFireBoxes = {
    {FireBox(0, 90, 130), FireBox(1, 90, 130), FireBox(2, 90, 130), FireBox(3, 96, 120)}};
constexpr int kFireFrames = menu::kFireFrameCount;

// The title is drawn over the fires in the same tick, so it stays clear of fire 4 at x 490.
constexpr Box kTitleBox = {menu::kTitlePosition.x, menu::kTitlePosition.y, 244, 106};
constexpr int kTitleFrames = menu::kPanelFrameCount;

constexpr Box kPanelBox = {menu::kPanelPosition.x, menu::kPanelPosition.y, 250, 334};
constexpr int kPanelFrames = menu::kPanelFrameCount;
constexpr Box kListBox = {menu::kListBounds.x, menu::kListBounds.y, menu::kListBounds.width, menu::kListBounds.height};
// The list copies 22 rows of its background for each 20-pixel row.
constexpr Box kListBackgroundSize = {0, 0, menu::kListBounds.width, menu::kListBounds.height + 1};

// Mask colours (0x00BBGGRR) and the regions that carry them.
constexpr std::uint32_t kMaskNewGame = menu::kNewGameRegion;
constexpr std::uint32_t kMaskExit = menu::kExitRegion;
constexpr std::uint32_t kMaskLoad = menu::kLoadRegion;
constexpr std::uint32_t kMaskSave = menu::kSaveRegion;
constexpr std::uint32_t kMaskConfirm = menu::kConfirmRegion;
constexpr std::uint32_t kMaskNothing = platform::kWhite;

constexpr Box kNewGameButton = {118, 410, 300, 58};
constexpr Box kLoadButton = {118, 484, 300, 58};
constexpr Box kSaveButton = {118, 558, 300, 58};
constexpr Box kExitButton = {118, 632, 300, 58};
constexpr Box kConfirmButton = {678, 600, 160, 52};

// The game screen's scroll: its frames lie over the scroll strip.
constexpr int kScrollX = game::kScrollStrip.x, kScrollY = game::kScrollStrip.y;
constexpr int kScrollW = game::kScrollStrip.width, kScrollH = game::kScrollStrip.height;
constexpr int kScrollFrames = game::kScrollFrameCount;
constexpr std::uint32_t kScrollOpen = game::kOpenControl;
constexpr std::uint32_t kScrollClose = game::kCloseControl;
constexpr std::uint32_t kScrollBody = game::kScrollBody;
constexpr std::uint32_t kKeyColour = platform::kSpriteKeyColor;
// In the scroll's own coordinates.
constexpr Box kScrollOpenControl = {566, 100, 46, 46};
constexpr Box kScrollCloseControl = {566, 6, 46, 46};
constexpr Box kScrollBodyArea = {0, 18, 548, 132};

// 0x00BBGGRR to the 0x00RRGGBB of pictures.
constexpr std::uint32_t ToRgb(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace mkdemo
