#pragma once
#include <array>
#include <cstdint>

namespace mkdemo {

// Where the menu screen puts its pictures and where its click regions lie. The positions the
// game fixes are the fires', the title's, the panels' and the slot list's; the rest is the
// look of this content set.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

constexpr int kScreenW = 1024, kScreenH = 768;

constexpr std::array<Box, 4> kFireBoxes = {
    {{21, 94, 90, 130}, {284, 38, 90, 130}, {685, 31, 90, 130}, {490, 261, 96, 120}}};
constexpr int kFireFrames = 45;

// The title is drawn over the fires in the same tick, so it stays clear of fire 4 at x 490.
constexpr Box kTitleBox = {243, 249, 244, 106};
constexpr int kTitleFrames = 16;

constexpr Box kPanelBox = {633, 252, 250, 334};
constexpr int kPanelFrames = 16;
constexpr Box kListBox = {653, 344, 211, 181};
// The list copies 22 rows of its background for each 20-pixel row.
constexpr Box kListBackgroundSize = {0, 0, 211, 182};

// Mask colours (0x00BBGGRR) and the regions that carry them.
constexpr std::uint32_t kMaskNewGame = 0x000000;
constexpr std::uint32_t kMaskExit = 0x008080;
constexpr std::uint32_t kMaskLoad = 0x808080;
constexpr std::uint32_t kMaskSave = 0x000080;
constexpr std::uint32_t kMaskConfirm = 0x4080FF;
constexpr std::uint32_t kMaskNothing = 0xFFFFFF;

constexpr Box kNewGameButton = {118, 410, 300, 58};
constexpr Box kLoadButton = {118, 484, 300, 58};
constexpr Box kSaveButton = {118, 558, 300, 58};
constexpr Box kExitButton = {118, 632, 300, 58};
constexpr Box kConfirmButton = {678, 600, 160, 52};

// The game screen's scroll: its frames lie at (0, 618) over a strip 618 x 150.
constexpr int kScrollX = 0, kScrollY = 618, kScrollW = 618, kScrollH = 150;
constexpr int kScrollFrames = 16;
constexpr std::uint32_t kScrollOpen = 0xFF8000;   // opening control, acts when rolled up
constexpr std::uint32_t kScrollClose = 0x80FF00;  // closing control, acts when open
constexpr std::uint32_t kScrollBody = 0xFFFF80;   // the open parchment, swallows clicks
constexpr std::uint32_t kKeyColour = 0xFF00FF;
// In the scroll's own coordinates.
constexpr Box kScrollOpenControl = {566, 100, 46, 46};
constexpr Box kScrollCloseControl = {566, 6, 46, 46};
constexpr Box kScrollBodyArea = {0, 18, 548, 132};

// 0x00BBGGRR to the 0x00RRGGBB of pictures.
constexpr std::uint32_t ToRgb(std::uint32_t bgr) {
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

}  // namespace mkdemo
