#pragma once
#include <array>

#include "menu_layout.h"

namespace mkdemo {

// What each level's scene keeps free of things: its open sky (outdoors, everything above
// sky_bottom) and its window panes or openings onto the sky (indoors). The painters draw the
// windows where these say; nothing is placed over them, and the tests hold the masks to it.
struct SceneBounds {
  int sky_bottom = 0;          // 0: no sky in the picture
  std::array<Box, 2> panes{};  // a pane of width 0 is none
};

// The forest's far hills stand on the horizon; above them is sky.
constexpr int kForestSkyBottom = 300;
constexpr Box kCottageWindow = {720, 394, 30, 28};
constexpr Box kCaveMouth = {540, 40, 440, 290};
constexpr Box kHallWindowLeft = {150, 70, 130, 230}, kHallWindowRight = {744, 70, 130, 230};
constexpr Box kLibraryWindow = {430, 80, 160, 250};
constexpr Box kThroneWindow = {452, 50, 120, 180};

constexpr SceneBounds BoundsOf(int level) {
  switch (level) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {kForestSkyBottom, {}};
    case 5:
      return {kForestSkyBottom, {kCottageWindow, Box{}}};
    case 6:
      return {0, {kCaveMouth, Box{}}};
    case 11:
      return {0, {kHallWindowLeft, kHallWindowRight}};
    case 12:
      return {0, {kLibraryWindow, Box{}}};
    case 15:
      return {0, {kThroneWindow, Box{}}};
    default:
      return {};
  }
}

}  // namespace mkdemo
