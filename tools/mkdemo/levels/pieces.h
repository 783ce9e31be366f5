#pragma once
#include <vector>

#include "art/canvas.h"
#include "menu_layout.h"
#include "things/thing.h"

namespace mkdemo {

// Room round an object for its sparkle; its frames are this much larger on each side.
constexpr int kSparkleMargin = 14;

enum class PieceKind { Object, Decoy, Cover };
// How a piece shades what lies under it: a soft spot at its foot, or its own shape cast aside.
enum class Shadow { None, Contact, Cast, Hung };

// One thing, decoy or cover, drawn on a transparent layer of its own, and where it lies.
struct Piece {
  PieceKind kind = PieceKind::Decoy;
  int object = -1;  // for an object, its index in the level's plan
  Canvas layer{1, 1};
  int x = 0, y = 0;  // the layer's top-left corner on the screen
  Box ink;           // what its solid pixels span, on the screen
  double z = 0;      // drawing order: a nearer piece has a larger z
  Shadow shadow = Shadow::None;
  double foot_x = 0, foot_y = 0;  // where it touches its place (a hung one: its hook)
};

// Solid enough to hide what is under it, and to be clicked.
constexpr std::uint32_t kSolidAlpha = 128;
inline bool Solid(std::uint32_t argb) { return (argb >> 24) >= kSolidAlpha; }

// The thing drawn `size` pixels across, turned by `angle`, on a layer of its own; `ink` gets
// what its solid pixels span on the layer.
Canvas ThingLayer(Thing thing, int tint, double size, double angle, Box& ink);
// What the solid pixels of a layer span; empty (w 0) when none is solid.
Box InkOf(const Canvas& layer);

// Lights the piece like the spot it lies on, so it belongs to the scene (and takes a moment
// to find): a touch of the surroundings' colour and brightness, by `blend`, and a veil of
// `haze` by `haze_amount`.
void BlendIntoScene(Piece& piece, const Canvas& plate, double light, double blend, Rgb haze, double haze_amount);

// The frame box of an object: its solid pixels with room for the sparkle.
Box FrameBox(const Piece& piece);

bool Overlaps(const Box& a, const Box& b);
Box Grown(const Box& b, int by);

}  // namespace mkdemo
