#pragma once
#include <cairo.h>

#include <cstdint>

#include "art/canvas.h"

namespace mkdemo {

// The things hidden in the scenes.
enum class Thing {
  // nature
  Feather,
  Mushroom,
  Acorn,
  PineCone,
  MapleLeaf,
  Apple,
  Pear,
  Butterfly,
  Snail,
  Flower,
  Carrot,
  Fish,
  Spider,
  Shell,
  // treasure and tools of metal
  Key,
  Coin,
  Ring,
  Horseshoe,
  Goblet,
  Candle,
  Potion,
  Sword,
  Dagger,
  Shield,
  Crown,
  Crystal,
  Hourglass,
  Amulet,
  Bell,
  Lantern,
  // curios
  Book,
  Letter,
  Skull,
  Bone,
  DragonEgg,
  Axe,
  Arrow,
  Helmet,
  Jug,
  Mug,
  Spoon,
  Die,
  WizardHat,
  Boot,
  Tooth,
};

// Draws the thing inside the box from (-50, -50) to (50, 50) of the current user space,
// with its own colours, shading and a dark outline. `tint` varies colours where the thing
// comes in several (apples, potions, crystals); 0 gives the usual one.
void DrawThing(cairo_t* cr, Thing thing, int tint);

// Shared by the drawing files.
namespace shape {
void Shade(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, bool preserve = true);
void Outline(cairo_t* cr, double width = 2.5);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void DrawNature(cairo_t* cr, Thing thing, int tint);
void DrawTreasure(cairo_t* cr, Thing thing, int tint);
void DrawCurio(cairo_t* cr, Thing thing, int tint);
}  // namespace shape

}  // namespace mkdemo
