#include <algorithm>
#include <cmath>

#include "art/art_kit.h"
#include "levels/scene.h"

namespace mkdemo {

namespace {

using namespace scenery;

void Shelf(cairo_t* cr, double x, double y, double w, Rng& rng, bool books) {
  cairo_rectangle(cr, x, y, w, 12);
  FillVertical(cr, y, y + 12, Hex(0x8A5A30), Hex(0x3A2412));
  cairo_rectangle(cr, x, y + 12, w, 6);
  SetColour(cr, Rgb{}, 0.35);
  cairo_fill(cr);
  if (!books) return;
  static const Rgb spines[] = {Hex(0x7A1E1E), Hex(0x1E3A7A), Hex(0x2A5A2A),
                               Hex(0x6A4A1A), Hex(0x4A2A5A), Hex(0x8A6A2A)};
  for (double bx = x + 6; bx < x + w - 16;) {
    double bw = rng.Uniform(10, 18), bh = rng.Uniform(44, 70);
    if (rng.Chance(0.12)) {
      bx += bw * 2;
      continue;
    }
    Rgb c = spines[rng.Int(0, 5)];
    cairo_rectangle(cr, bx, y - bh, bw, bh);
    cairo_pattern_t* p = cairo_pattern_create_linear(bx, 0, bx + bw, 0);
    AddStop(p, 0, Scale(c, 1.3));
    AddStop(p, 1, Scale(c, 0.6));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, bx + 2, y - bh + 8, bw - 4, 3);
    cairo_rectangle(cr, bx + 2, y - 14, bw - 4, 3);
    SetColour(cr, Hex(0xD8B050), 0.8);
    cairo_fill(cr);
    bx += bw + 1;
  }
}

void Table(cairo_t* cr, double x, double y, double w, Rgb cloth) {
  for (double lx : {x + 20, x + w - 36}) {
    cairo_rectangle(cr, lx, y, 16, 130);
    FillVertical(cr, y, y + 130, Hex(0x6A4222), Hex(0x2A180A));
  }
  cairo_rectangle(cr, x - 10, y - 18, w + 20, 22);
  FillVertical(cr, y - 18, y + 4, Hex(0xA0703E), Hex(0x5A3A1A));
  if (cloth.r + cloth.g + cloth.b > 0) {
    cairo_move_to(cr, x + w * 0.2, y - 18);
    cairo_line_to(cr, x + w * 0.8, y - 18);
    cairo_line_to(cr, x + w * 0.84, y + 40);
    cairo_line_to(cr, x + w * 0.16, y + 40);
    cairo_close_path(cr);
    FillVertical(cr, y - 18, y + 40, cloth, Scale(cloth, 0.6));
  }
}

void Banner(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w, y);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x + w / 2, y + h - w * 0.35);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  FillVertical(cr, y, y + h, c, Scale(c, 0.5));
  DrawCentredText(cr, "⚜", TextStyle{"DejaVu Sans", w * 0.55, false, false}, x + w / 2, y + h * 0.4, Hex(0xE0C060),
                  Scale(c, 0.4), 2);
  Roller(cr, x - 4, x + w + 4, y, 4);
}

void Fireplace(cairo_t* cr, double x, double y, Rng& rng) {
  cairo_rectangle(cr, x, y, 260, 200);
  FillVertical(cr, y, y + 200, Hex(0x8A7A6A), Hex(0x4A4038));
  cairo_rectangle(cr, x - 20, y - 20, 300, 26);
  FillVertical(cr, y - 20, y + 6, Hex(0xA89A88), Hex(0x5A4E44));
  cairo_move_to(cr, x + 40, y + 200);
  cairo_line_to(cr, x + 40, y + 80);
  cairo_curve_to(cr, x + 40, y + 30, x + 220, y + 30, x + 220, y + 80);
  cairo_line_to(cr, x + 220, y + 200);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x140C08));
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) {
    double fx = x + 80 + i * 25, fh = rng.Uniform(50, 90);
    cairo_move_to(cr, fx - 18, y + 190);
    cairo_curve_to(cr, fx - 20, y + 190 - fh * 0.6, fx - 4, y + 190 - fh * 0.8, fx, y + 190 - fh);
    cairo_curve_to(cr, fx + 6, y + 190 - fh * 0.7, fx + 18, y + 190 - fh * 0.5, fx + 18, y + 190);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 190 - fh, 0, y + 190);
    AddStop(p, 0, Hex(0xFFE080), 0.9);
    AddStop(p, 1, Hex(0xE04A10), 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  LightSpill(cr, x + 130, y + 150, 360, 0.4);
}

void Chandelier(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, 0);
  cairo_line_to(cr, x, y);
  SetColour(cr, Hex(0x2A2420));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, 90, 0, 2 * M_PI);
  cairo_restore(cr);
  SetColour(cr, Hex(0x3A302A));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double cx = x - 80 + i * 32, cy = y - 10;
    cairo_rectangle(cr, cx - 4, cy - 22, 8, 22);
    SetColour(cr, Hex(0xF0E8D0));
    cairo_fill(cr);
    Glow(cr, cx, cy - 28, 22, Hex(0xFFD080), 0.9);
  }
  LightSpill(cr, x, y, 320, 0.25);
}

void Window(cairo_t* cr, double x, double y, double w, double h, Rng& rng, bool night) {
  ArchWindow(cr, x, y, w, h, rng, night, Hex(0x8A7E70));
}

// Flagstones in perspective (the kitchen and the armoury) or boards (the rest).
void CastleFloor(cairo_t* cr, int variant, double floor_y, Rng& rng) {
  if (variant == 2 || variant == 3) {
    cairo_rectangle(cr, 0, floor_y, kScreenW, kScreenH - floor_y);
    FillVertical(cr, floor_y, kScreenH, Hex(0x5A4E44), Hex(0x3A322C));
    SetColour(cr, Hex(0x1A1410), 0.5);
    cairo_set_line_width(cr, 2);
    for (double fy = floor_y + 20; fy < kScreenH; fy += 16 + (fy - floor_y) * 0.15) {
      cairo_move_to(cr, 0, fy);
      cairo_line_to(cr, kScreenW, fy);
    }
    for (int i = -14; i <= 14; ++i) {
      cairo_move_to(cr, 512 + i * 70, floor_y);
      cairo_line_to(cr, 512 + i * 150, kScreenH);
    }
    cairo_stroke(cr);
  } else {
    WoodPlanks(cr, 0, floor_y, kScreenW, kScreenH - floor_y, Hex(0x7A5230), 26, true, rng);
  }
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

void GreatHall(cairo_t* cr, double floor_y, Rng& rng) {
  Window(cr, 150, 70, 130, 230, rng, false);
  Window(cr, 744, 70, 130, 230, rng, false);
  Banner(cr, 440, 40, 60, 220, Hex(0x8A1A1A));
  Banner(cr, 524, 40, 60, 220, Hex(0x1A3A8A));
  Runner(cr, 300, 440, 584, 724, floor_y, floor_y, Hex(0x8A2020), Hex(0x5A1010));
  Table(cr, 330, 470, 360, Hex(0xE8E0C8));
  Chandelier(cr, 512, 150);
}

void Library(cairo_t* cr, Rng& rng) {
  for (double sx : {20.0, 700.0}) {
    cairo_rectangle(cr, sx, 40, 300, 460);
    FillVertical(cr, 40, 500, Hex(0x5A3A20), Hex(0x2A1A0E));
    for (double sy = 140; sy < 500; sy += 110) Shelf(cr, sx + 10, sy, 280, rng, true);
  }
  Window(cr, 430, 80, 160, 250, rng, true);
  Table(cr, 360, 480, 300, Rgb{});
  for (double cx : {400.0, 620.0}) {
    cairo_rectangle(cr, cx - 5, 430, 10, 32);
    SetColour(cr, Hex(0xF0E8D0));
    cairo_fill(cr);
    Glow(cr, cx, 422, 26, Hex(0xFFD080), 0.95);
    LightSpill(cr, cx, 430, 220, 0.25);
  }
}

void Kitchen(cairo_t* cr, Rng& rng) {
  Fireplace(cr, 380, 300, rng);
  for (double sy : {170.0, 290.0}) {
    Shelf(cr, 40, sy, 280, rng, false);
    Shelf(cr, 720, sy, 270, rng, false);
  }
  for (int i = 0; i < 10; ++i) {  // pots and jars on the shelves
    double sx = (i < 5 ? 60 : 740) + (i % 5) * 52, sy = (i % 2 ? 170 : 290);
    double h = rng.Uniform(26, 44);
    cairo_rectangle(cr, sx, sy - h, 34, h);
    FillVertical(cr, sy - h, sy, Mix(Hex(0xB06A3A), Hex(0x6A8AA0), rng.Unit()), Hex(0x3A2A1E));
  }
  for (int i = 0; i < 6; ++i) {  // herbs drying from a beam
    double hx = 90 + i * 160;
    cairo_move_to(cr, hx, 30);
    cairo_line_to(cr, hx, 70);
    SetColour(cr, Hex(0x3A2A1A));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Bush(cr, hx, 100, 22, Hex(0x5A7A3A), rng);
  }
  cairo_rectangle(cr, 0, 20, kScreenW, 16);
  FillVertical(cr, 20, 36, Hex(0x6A4424), Hex(0x2A1A0C));
  Table(cr, 640, 560, 300, Rgb{});
}

void Armoury(cairo_t* cr, double floor_y) {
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
  for (int i = 0; i < 4; ++i) {  // barrels and crates
    double bx = 80 + i * 260, by = floor_y + 60;
    cairo_rectangle(cr, bx, by - 90, 90, 90);
    FillVertical(cr, by - 90, by, Hex(0x8A5A30), Hex(0x4A2A12));
    SetColour(cr, Hex(0x3A3030));
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, bx, by - 70);
    cairo_line_to(cr, bx + 90, by - 70);
    cairo_move_to(cr, bx, by - 20);
    cairo_line_to(cr, bx + 90, by - 20);
    cairo_stroke(cr);
  }
  Chandelier(cr, 512, 120);
}

void Throne(cairo_t* cr, double floor_y) {
  for (int s = 0; s < 3; ++s) {  // the steps
    cairo_rectangle(cr, 380 + s * 30, floor_y - 10 - s * 18, 264 - s * 60, 20);
    FillVertical(cr, floor_y - 10 - s * 18, floor_y + 10 - s * 18, Hex(0xB0A494), Hex(0x6A6054));
  }
  cairo_move_to(cr, 452, floor_y - 60);
  cairo_line_to(cr, 452, 250);
  cairo_curve_to(cr, 452, 200, 572, 200, 572, 250);
  cairo_line_to(cr, 572, floor_y - 60);
  cairo_close_path(cr);
  FillVertical(cr, 200, floor_y - 60, Hex(0xE0B040), Hex(0x8A5A10));
  cairo_rectangle(cr, 466, 270, 92, 150);
  FillVertical(cr, 270, 420, Hex(0xB02030), Hex(0x5A0A10));
}

void ThroneRoom(cairo_t* cr, double floor_y, Rng& rng) {
  for (double px : {140.0, 340.0, 684.0, 884.0}) {
    cairo_rectangle(cr, px - 34, 0, 68, floor_y);
    cairo_pattern_t* p = cairo_pattern_create_linear(px - 34, 0, px + 34, 0);
    AddStop(p, 0, Hex(0x6A6058));
    AddStop(p, 0.4, Hex(0xB8AC9E));
    AddStop(p, 1, Hex(0x4A423C));
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  Window(cr, 452, 50, 120, 180, rng, false);
  SunRays(cr, 512, 120, Hex(0xFFF0C0), 0.07, rng);
  Runner(cr, 380, 470, 554, 644, floor_y - 20, floor_y, Hex(0xA02020), Hex(0x601010));
  Throne(cr, floor_y);
  Banner(cr, 230, 40, 56, 200, Hex(0x6A1A6A));
  Banner(cr, 738, 40, 56, 200, Hex(0x6A1A6A));
}

}  // namespace

void PaintCastle(Scene& scene, int variant, Rng& rng) {
  Canvas& c = scene.plate;
  cairo_t* cr = c.Cr();
  const double floor_y = 500;
  const Rgb walls[] = {Hex(0x7A6E62), Hex(0x6A5E50), Hex(0x8A6A52), Hex(0x5E5A58), Hex(0x7A6A5A)};
  StoneWall(cr, 0, 0, kScreenW, floor_y, walls[variant], variant == 2 ? 30 : 44, rng);
  CastleFloor(cr, variant, floor_y, rng);
  switch (variant) {
    case 0:
      GreatHall(cr, floor_y, rng);
      break;
    case 1:
      Library(cr, rng);
      break;
    case 2:
      Kitchen(cr, rng);
      break;
    case 3:
      Armoury(cr, floor_y);
      break;
    default:
      ThroneRoom(cr, floor_y, rng);
      break;
  }
  AddVignette(c, 0.55);
  scene.zones = {{20, int(floor_y) + 10, 984, kScreenH - int(floor_y) - 20}, {20, 60, 984, int(floor_y) - 60}};
  scene.object_size = 50;
  scene.light = 0.95;
}

}  // namespace mkdemo
