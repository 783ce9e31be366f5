/*
 * Paints one of five castle interiors onto the scene's plate and records where objects may go.
 * PaintCastle lays the wall and the floor, hands over to the routine for the chosen room, then
 * darkens the edges and completes the list of surfaces. While they paint, the room routines append
 * places that can hold an object to scene.surfaces, and boxes that must stay free to
 * scene.keep_clear. The steps that vary share one random generator, so an added, dropped or moved
 * draw alters what is painted after it.
 */
#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "levels/castle_furniture.h"
#include "levels/scene.h"
#include "levels/scene_bounds.h"

namespace mkdemo {

namespace {

using namespace scenery;
using namespace castle;

// Flagstones in perspective (the kitchen and the armoury) or boards (the rest).
void CastleFloor(cairo_t* cr, int variant, double floor_y, Rng& rng) {
  if (variant == 2 || variant == 3) {
    cairo_rectangle(cr, 0, floor_y, kScreenW, kScreenH - floor_y);
    FillVertical(cr, floor_y, kScreenH, Hex(0x5A4E44), Hex(0x3A322C));
    SetColour(cr, Hex(0x1A1410), 0.5);
    cairo_set_line_width(cr, 2);
    // The gap between courses widens towards the viewer: with floor_y at 500 the first joints fall
    // at 520, 539 and about 561.
    for (double fy = floor_y + 20; fy < kScreenH; fy += 16 + (fy - floor_y) * 0.15) {
      cairo_move_to(cr, 0, fy);
      cairo_line_to(cr, kScreenW, fy);
    }
    // These joints fan out, 70 apart at the wall and 150 apart at the foot of the picture, which
    // gives the depth. They join the courses in one path, so the single half-transparent stroke
    // doesn't darken the crossings.
    for (int i = -14; i <= 14; ++i) {
      cairo_move_to(cr, 512 + i * 70, floor_y);
      cairo_line_to(cr, 512 + i * 150, kScreenH);
    }
    cairo_stroke(cr);
  } else {
    WoodPlanks(cr, 0, floor_y, kScreenW, kScreenH - floor_y, Hex(0x7A5230), 26, true, rng);
  }
  // Painted last, the band runs from 8 above the floor line to 4 below it and covers the seam
  // between wall and floor.
  cairo_rectangle(cr, 0, floor_y - 8, kScreenW, 12);
  FillVertical(cr, floor_y - 8, floor_y + 4, Hex(0x4A3E34), Hex(0x1E1814));
}

// A carpet running from the foot of the picture up to the far wall.
void Runner(cairo_t* cr, double near_left, double far_left, double far_right, double near_right, double far_y,
            double floor_y, Rgb top, Rgb bottom) {
  cairo_move_to(cr, near_left, kScreenH);
  cairo_line_to(cr, far_left, far_y);
  cairo_line_to(cr, far_right, far_y);
  cairo_line_to(cr, near_right, kScreenH);
  cairo_close_path(cr);
  FillVertical(cr, floor_y, kScreenH, top, bottom);
}

constexpr double kFloorY = 500;

// Furniture hides the floor behind it: nothing on the floor may show through its body.
void StandsBefore(Scene& scene, const Box& body) { scene.keep_clear.push_back({body, kOnGround | kOnWall}); }

void GreatHall(Scene& scene, Rng& rng) {
  cairo_t* cr = scene.plate.Cr();
  Window(cr, kHallWindowLeft, rng, false);
  Window(cr, kHallWindowRight, rng, false);
  for (double x : {296.0, 600.0}) {
    scene.surfaces.push_back(Dresser(cr, x, 300, 128, kFloorY));
    scene.surfaces.push_back(DresserTop(x + 4, 300, 120));
    // The box overlaps the dresser by 6 on either side, x - 6 to x + 134 for a width of 128, and
    // its height is reckoned so that it ends on the floor line.
    StandsBefore(scene, {int(x) - 6, 292, 140, int(kFloorY) - 292});
  }
  Banner(cr, 440, 40, 60, 220, Hex(0x8A1A1A));
  Banner(cr, 524, 40, 60, 220, Hex(0x1A3A8A));
  for (double x : {20.0, 884.0}) scene.surfaces.push_back(Rail(cr, x, 250, 120));
  Runner(cr, 300, 440, 584, 724, kFloorY, kFloorY, Hex(0x8A2020), Hex(0x5A1010));
  scene.surfaces.push_back(Table(cr, 330, 470, 360, Hex(0xE8E0C8)));
  StandsBefore(scene, {320, 452, 380, 148});
  Chandelier(cr, 512, 150);
}

void Library(Scene& scene, Rng& rng) {
  cairo_t* cr = scene.plate.Cr();
  for (double sx : {20.0, 700.0}) {
    cairo_rectangle(cr, sx, 40, 300, 460);
    FillVertical(cr, 40, 500, Hex(0x5A3A20), Hex(0x2A1A0E));
    for (double sy = 140; sy < 500; sy += 110) scene.surfaces.push_back(Shelf(cr, sx + 10, sy, 280, rng, true));
  }
  Window(cr, kLibraryWindow, rng, true);
  scene.surfaces.push_back(Table(cr, 360, 480, 300, Rgb{}));
  StandsBefore(scene, {350, 462, 320, 148});
  for (double cx : {400.0, 620.0}) {
    cairo_rectangle(cr, cx - 5, 430, 10, 32);
    SetColour(cr, Hex(0xF0E8D0));
    cairo_fill(cr);
    Glow(cr, cx, 422, 26, Hex(0xFFD080), 0.95);
    LightSpill(cr, cx, 430, 220, 0.25);
    // The table's box bars only ground and wall objects, so each candle gets a box of its own,
    // centred on it and reaching from above its flame to just below its foot.
    scene.keep_clear.push_back({{int(cx) - 14, 400, 28, 64}});
  }
}

void Kitchen(Scene& scene, Rng& rng) {
  cairo_t* cr = scene.plate.Cr();
  scene.surfaces.push_back(Fireplace(cr, 380, 300, rng));
  scene.keep_clear.push_back({{410, 330, 200, 172}});
  for (double sy : {170.0, 290.0}) {
    scene.surfaces.push_back(Shelf(cr, 40, sy, 280, rng, false));
    scene.surfaces.push_back(Shelf(cr, 720, sy, 270, rng, false));
  }
  for (int i = 0; i < 10; ++i) {  // pots and jars on the shelves
    // Pots 0 to 4 go left and 5 to 9 right, alternating between the two shelves: pot 7 stands at x
    // 844 on the shelf at 170. The last pots end at 302 and 982, inside shelves that end at 320
    // and 990.
    double sx = (i < 5 ? 60 : 740) + (i % 5) * 52, sy = (i % 2 ? 170 : 290);
    double h = rng.Uniform(26, 44);
    cairo_rectangle(cr, sx, sy - h, 34, h);
    FillVertical(cr, sy - h, sy, Mix(Hex(0xB06A3A), Hex(0x6A8AA0), rng.Unit()), Hex(0x3A2A1E));
  }
  for (int i = 0; i < 6; ++i) {  // herbs drying from a beam, and hooks between them
    double hx = 90 + i * 160;
    cairo_move_to(cr, hx, 30);
    cairo_line_to(cr, hx, 70);
    SetColour(cr, Hex(0x3A2A1A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Bush(cr, hx, 100, 22, Hex(0x5A7A3A), rng);
    // A hook is a point, hence the box without width or height. It hangs midway between two
    // bunches, so six bunches make five hooks.
    if (i < 5) scene.surfaces.push_back({kOnWall, {int(hx) + 80, 58, 0, 0}, 0.8, 0.8, {}});
  }
  // The beam is painted after the strings to cover their upper ends, which start at 30.
  cairo_rectangle(cr, 0, 20, kScreenW, 16);
  FillVertical(cr, 20, 36, Hex(0x6A4424), Hex(0x2A1A0C));
  scene.surfaces.push_back(Table(cr, 640, 560, 300, Rgb{}));
  StandsBefore(scene, {630, 542, 320, 148});
}

void Armoury(Scene& scene) {
  cairo_t* cr = scene.plate.Cr();
  for (int i = 0; i < 5; ++i) {
    double sx = 110 + i * 200;
    cairo_arc(cr, sx, 180, 46, 0, 2 * M_PI);
    FillVertical(cr, 134, 226, i % 2 ? Hex(0x8A1A1A) : Hex(0x1A3A7A), Hex(0x1A1010));
    cairo_arc(cr, sx, 180, 46, 0, 2 * M_PI);
    SetColour(cr, Hex(0xC8A040));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = -1; k <= 1; k += 2) {  // crossed spears behind each shield
      cairo_move_to(cr, sx - 70 * k, 90);
      cairo_line_to(cr, sx + 70 * k, 300);
      SetColour(cr, Hex(0x5A3A1E));
      cairo_set_line_width(cr, 5);
      cairo_stroke(cr);
    }
  }
  scene.surfaces.push_back(Rail(cr, 30, 318, 964));
  for (int i = 0; i < 4; ++i) {
    scene.surfaces.push_back(Crate(cr, 80 + i * 260, kFloorY + 60));
    StandsBefore(scene, {80 + i * 260, int(kFloorY) - 30, 90, 90});
  }
  Chandelier(cr, 512, 120);
}

void Throne(Scene& scene) {
  cairo_t* cr = scene.plate.Cr();
  for (int s = 0; s < 3; ++s) {  // the steps
    // Each step is 60 narrower than the one below and shifted by 30, so all stay centred on 512:
    // 380 to 644, 410 to 614, 440 to 584. A rise of 18 against a height of 20 leaves no gap
    // between them.
    const double x = 380 + s * 30, top = kFloorY - 10 - s * 18, w = 264 - s * 60;
    cairo_rectangle(cr, x, top, w, 20);
    FillVertical(cr, top, top + 20, Hex(0xB0A494), Hex(0x6A6054));
    // Only the two lower steps take objects; the topmost belongs to the throne.
    if (s < 2) scene.surfaces.push_back({kOnRaised, {int(x + 6), int(top - 2), int(w - 12), 4}, 0.8, 0.8, {}});
  }
  cairo_move_to(cr, 452, kFloorY - 60);
  cairo_line_to(cr, 452, 250);
  cairo_curve_to(cr, 452, 200, 572, 200, 572, 250);
  cairo_line_to(cr, 572, kFloorY - 60);
  cairo_close_path(cr);
  FillVertical(cr, 200, kFloorY - 60, Hex(0xE0B040), Hex(0x8A5A10));
  cairo_rectangle(cr, 466, 270, 92, 150);
  FillVertical(cr, 270, 420, Hex(0xB02030), Hex(0x5A0A10));
}

void ThroneRoom(Scene& scene, Rng& rng) {
  cairo_t* cr = scene.plate.Cr();
  for (double px : {140.0, 340.0, 684.0, 884.0}) {
    cairo_rectangle(cr, px - 34, 0, 68, kFloorY);
    cairo_pattern_t* p = cairo_pattern_create_linear(px - 34, 0, px + 34, 0);
    // Running dark, light, dark from left to right, with the light at 40 per cent, makes the flat
    // strip look round.
    AddStop(p, 0, Hex(0x6A6058));
    AddStop(p, 0.4, Hex(0xB8AC9E));
    AddStop(p, 1, Hex(0x4A423C));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Window(cr, kThroneWindow, rng, false);
  SunRays(cr, 512, 120, Hex(0xFFF0C0), 0.07, rng);
  // The carpet goes 20 above the floor line; the steps, painted next, hide its far end.
  Runner(cr, 380, 470, 554, 644, kFloorY - 20, kFloorY, Hex(0xA02020), Hex(0x601010));
  Throne(scene);
  scene.keep_clear.push_back({{452, 200, 120, 240}, kOnGround | kOnWall});
  Banner(cr, 230, 40, 56, 200, Hex(0x6A1A6A));
  Banner(cr, 738, 40, 56, 200, Hex(0x6A1A6A));
  for (double x : {190.0, 734.0}) {
    scene.surfaces.push_back(SideTable(cr, x, 420, 100, kFloorY));
    StandsBefore(scene, {int(x) - 6, 406, 112, int(kFloorY) - 406});
  }
}

}  // namespace

void PaintCastle(Scene& scene, int variant, Rng& rng) {
  Canvas& c = scene.plate;
  cairo_t* cr = c.Cr();
  // variant must lie in 0 to 4, because it indexes this table and the list of floor covers.
  const Rgb walls[] = {Hex(0x7A6E62), Hex(0x6A5E50), Hex(0x8A6A52), Hex(0x5E5A58), Hex(0x7A6A5A)};
  StoneWall(cr, 0, 0, kScreenW, kFloorY, walls[variant], variant == 2 ? 30 : 44, rng);
  CastleFloor(cr, variant, kFloorY, rng);
  switch (variant) {
    case 0:
      GreatHall(scene, rng);
      break;
    case 1:
      Library(scene, rng);
      break;
    case 2:
      Kitchen(scene, rng);
      break;
    case 3:
      Armoury(scene);
      break;
    default:
      ThroneRoom(scene, rng);
      break;
  }
  AddVignette(c, 0.55);
  const Cover raised = variant == 1 ? Cover::Books : Cover::Cloth;
  // Replaces whatever covers the raised surfaces came with. The ground surface is added afterwards
  // and brings its own.
  for (Surface& s : scene.surfaces)
    if (s.kind == kOnRaised) s.covers = {raised};
  const Cover floor[] = {Cover::Pot, Cover::Books, Cover::Sack, Cover::Sack, Cover::Pot};
  // The floor surface starts 12 below the floor line, and the scale of things on it runs from 0.74
  // at the back to 1.08 at the front.
  scene.surfaces.push_back({kOnGround, {20, int(kFloorY) + 12, kScreenW - 40, 246}, 0.74, 1.08, {floor[variant]}});
  scene.object_size = 64;
  scene.light = 0.95;
  scene.stone = Hex(0x7A6E62);
}

}  // namespace mkdemo
