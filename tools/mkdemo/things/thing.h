#pragma once
#include <cairo.h>

#include <cstdint>

#include "art/canvas.h"

namespace mkdemo {

// The things a level hides or strews about: each is drawn in a box of its own.
enum class Thing {
  // the wild: glade, pond, pine wood, harvest, cottage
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
  Ladybug,
  Hazelnut,
  Basket,
  Frog,
  Dragonfly,
  Float,
  Bucket,
  WaterLily,
  BirchLeaf,
  StrawHat,
  HuntingHorn,
  Boletus,
  Hedgehog,
  Flask,
  Whistle,
  Knife,
  BirdNest,
  Pumpkin,
  CornCob,
  Sunflower,
  Sickle,
  Rowan,
  Pouch,
  Cauldron,
  YarnBall,
  Mouse,
  Broom,
  // metal and treasure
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
  GoldenKey,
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
  // feathers of other birds
  GooseQuill,
  FirebirdFeather,
  PeacockFeather,
  // the cave: camp and forge
  Rope,
  Pickaxe,
  Torch,
  Map,
  Compass,
  Bat,
  Spyglass,
  Flint,
  Hammer,
  Tongs,
  Chain,
  Anvil,
  DragonScale,
  Bellows,
  Ingot,
  Poker,
  Shovel,
  // the grotto and the hoard
  Wand,
  CrystalBall,
  Ruby,
  Pearl,
  RuneStone,
  Star,
  Mirror,
  Mandrake,
  Casket,
  Necklace,
  Bracelet,
  OilLamp,
  Brooch,
  Vase,
  Scepter,
  // the nest and the feast
  EggShell,
  FishBone,
  Rat,
  Buckle,
  SpearHead,
  Claw,
  Fork,
  Plate,
  Bread,
  Cheese,
  Grapes,
  Ham,
  Lute,
  Pie,
  ChessKnight,
  // the library and the kitchen
  Inkwell,
  Scroll,
  Spectacles,
  Magnifier,
  Globe,
  Seal,
  Dividers,
  Astrolabe,
  Owl,
  Ladle,
  RollingPin,
  Onion,
  Garlic,
  Egg,
  Pan,
  HoneyPot,
  Cabbage,
  Pepper,
  Kettle,
  Cleaver,
  // the armoury and the throne room
  Mace,
  Quiver,
  Chainmail,
  Gauntlet,
  Spur,
  Pennant,
  Crossbow,
  Whetstone,
  Flail,
  Orb,
  Trumpet,
  Harp,
  Fan,
  Rose,
  Glove,
  Mask,
  Medal,
  Candlestick,
  Slipper,
};

// Draws the thing inside the box from (-50, -50) to (50, 50) of the current user space,
// with its own colours, shading and a dark outline; a thing that stands has its foot at the
// bottom of the box. `tint` varies colours where the thing comes in several (apples,
// potions, crystals); 0 gives the usual one.
void DrawThing(cairo_t* cr, Thing thing, int tint);

// Shared by the drawing files.
namespace shape {
void Shade(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1, bool preserve = true);
void Outline(cairo_t* cr, double width = 2.5);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Strokes the current path `width` wide in the colour, over a dark edge a little wider:
// handles, wire, rims.
void Edged(cairo_t* cr, double width, Rgb c);
// A straight stroke with a dark edge: shafts and handles.
void Rod(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb c);
// Each draws the things of its file and says whether `thing` was one of them.
bool DrawNature(cairo_t* cr, Thing thing, int tint);
bool DrawTreasure(cairo_t* cr, Thing thing, int tint);
bool DrawCurio(cairo_t* cr, Thing thing, int tint);
bool DrawWoodland(cairo_t* cr, Thing thing);
bool DrawCottage(cairo_t* cr, Thing thing);
bool DrawCave(cairo_t* cr, Thing thing);
bool DrawHoard(cairo_t* cr, Thing thing);
bool DrawFeast(cairo_t* cr, Thing thing);
bool DrawStudy(cairo_t* cr, Thing thing);
bool DrawCourt(cairo_t* cr, Thing thing);
}  // namespace shape

}  // namespace mkdemo
