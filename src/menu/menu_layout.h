#pragma once
#include <array>

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"

// Where the menu draws its fires, its title, its panels and the slot list, and the colours of
// its click regions. The game and the demo's pictures both take them from here.
namespace menu {

constexpr int kFireCount = 4;
constexpr int kFireFrameCount = 45;
constexpr std::array<platform::Point, kFireCount> FirePositions = {{{21, 94}, {284, 38}, {685, 31}, {490, 261}}};

// The title unrolling and the two panels sliding open: frame 0 closed, the last one open.
constexpr int kPanelFrameCount = 16;
constexpr platform::Point kTitlePosition{243, 249};
constexpr platform::Point kPanelPosition{633, 252};

// The slot list on an open panel: nine rows of 20 pixels.
constexpr platform::Rect kListBounds{653, 344, 211, 181};
constexpr int kListRowHeight = 20;
constexpr int kSlotCount = 9;

// Colours of the click regions in the menu's mask.
constexpr platform::TColor kNewGameRegion = 0x000000;
constexpr platform::TColor kExitRegion = 0x008080;
constexpr platform::TColor kLoadRegion = 0x808080;
constexpr platform::TColor kSaveRegion = 0x000080;
constexpr platform::TColor kConfirmRegion = 0x4080FF;

}  // namespace menu
