#pragma once
#include <array>

#include "platform/graphics/colors.h"
#include "platform/graphics/geometry.h"

// Where the game screen draws its scroll, the scroll's list and the caption of a find, and
// the colours of the scroll's mask. The game and the demo's pictures both take them from here.
namespace game {

// The scroll's frames are drawn at (0, kScrollTop), over a strip 618 x 150 at the bottom left.
constexpr int kScrollTop = 618;
constexpr platform::Rect kScrollStrip{0, kScrollTop, 618, 150};
constexpr int kScrollFrameCount = 16;  // frame 0 rolled up, frame 15 open
constexpr int kScrollOpenFrame = kScrollFrameCount - 1;

// Colours of the scroll's mask, read in the strip's own coordinates.
constexpr platform::TColor kOpenControl = 0xFF8000;   // R 0, G 128, B 255: opens a rolled-up scroll
constexpr platform::TColor kCloseControl = 0x80FF00;  // R 0, G 255, B 128: closes an open one
constexpr platform::TColor kScrollBody = 0xFFFF80;    // R 128, G 255, B 255: the open parchment

// The list of names on the open scroll: rows from (kListLeft, kListTop), wrapped before kListRight.
constexpr platform::TColor kFoundEntry = 0x273747;    // dark brown
constexpr platform::TColor kUnfoundEntry = 0xADBFD1;  // pale beige
constexpr int kListLeft = 10;
constexpr int kListTop = 670;
constexpr int kListRight = 550;
constexpr int kListFontHeight = 15;

// The caption of a find flashes at the top of the screen, centred, in these colours in turn.
constexpr int kCaptionTop = 0;
constexpr int kCaptionPoints = 14;
constexpr std::array<platform::TColor, 5> kCaptionColors = {
    0x0000FF,  // red
    0xFF0000,  // blue
    0x000000,  // black
    0x008000,  // green
    0xFFFFFF,  // white
};

}  // namespace game
