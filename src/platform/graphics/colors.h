#pragma once
#include <cstdint>

namespace platform {

// A colour value as the game stores it: 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t RedOf(TColor c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(TColor c) { return (c >> 16) & 0xFF; }

// What a pixel read outside a picture yields: no pixel has it, and neither the game's
// colours nor the colour names give it. A level description can still write it as a
// number, so a read that meets described colours asks first whether the point lies on
// the picture.
constexpr TColor kInvalidColor = 0xFFFFFFFF;

// Sprites leave pixels of this colour undrawn.
constexpr TColor kSpriteKeyColor = RGB(255, 0, 255);

constexpr TColor kBlack = RGB(0, 0, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
// The desktop's button-face colour, the client colour of dialog-like forms.
constexpr TColor kButtonFace = RGB(240, 240, 240);
// The light and the dark line of a raised edge.
constexpr TColor kButtonHighlight = RGB(255, 255, 255);
constexpr TColor kButtonShadow = RGB(160, 160, 160);

}  // namespace platform
