#pragma once
#include <string>

#include "platform/graphics/colors.h"

namespace platform {

// A font request as the game makes it: a face name and either a size in points
// (at the desktop's 96 dots per inch) or a character-cell height in pixels.
struct Font {
  std::string face;
  int points = 0;       // used when cell_height is 0
  int cell_height = 0;  // ascent + descent, in pixels
  TColor color = kBlack;
  bool bold = false;

  static Font Points(std::string face, int points, TColor color = kBlack) {
    Font f;
    f.face = std::move(face);
    f.points = points;
    f.color = color;
    return f;
  }
  static Font CellHeight(std::string face, int pixels, TColor color = kBlack) {
    Font f;
    f.face = std::move(face);
    f.cell_height = pixels;
    f.color = color;
    return f;
  }
};

// The face the game asks for by name for its captions and lists.
inline constexpr const char* kGameDisplayFace = "a_AlgeriusBrk";
// The face of dialog text and lists on the desktop.
inline constexpr const char* kDialogFace = "MS Sans Serif";

}  // namespace platform
