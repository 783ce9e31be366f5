/*
 * Paints the still picture of the menu hall and the click mask that goes with it. The picture is
 * built from back to front on one canvas: wall and floor, window and banner, fire holders and
 * their light, then the buttons and the rolled-up scroll, with the texture passes last. Later
 * drawing covers earlier drawing, so the order of the calls matters. Picture and mask take the
 * buttons from the same layout boxes, which keeps what is drawn and what can be clicked in step.
 */
#include <cmath>

#include "art/art_kit.h"
#include "formats/bmp_writer.h"
#include "menu_art/menu_pictures.h"
#include "menu_layout.h"

namespace mkdemo {

namespace {

// The flame of each fire stands on this point, near the bottom of its frame.
void FlameBase(int fire, double& x, double& y) {
  // For the 96 by 120 box of fire 3 this gives a point 48 pixels from the left and 106 from the
  // top.
  const Box& b = kFireBoxes[fire];
  x = b.x + b.w / 2.0;
  y = b.y + b.h - 14.0;
}

void Brazier(cairo_t* cr, double x, double y) {
  // Tripod legs down to the floor.
  SetColour(cr, Hex(0x1C1816));
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The factors on dx grow from 0.5 to 1.6, so the outer legs spread from 17 to about 54 pixels
  // while the middle one stays straight.
  for (double dx : {-34.0, 0.0, 34.0}) {
    cairo_move_to(cr, x + dx * 0.5, y + 24);
    cairo_curve_to(cr, x + dx * 0.7, y + 120, x + dx * 1.2, y + 200, x + dx * 1.6, y + 262);
    cairo_stroke(cr);
  }
  // Y grows downwards in cairo, so 0 to pi is the lower half of the circle.
  cairo_arc(cr, x, y + 130, 22, 0, M_PI);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // The bowl.
  cairo_move_to(cr, x - 46, y - 4);
  cairo_curve_to(cr, x - 44, y + 26, x + 44, y + 26, x + 46, y - 4);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(x - 46, 0, x + 46, 0);
  AddStop(p, 0, Hex(0x1A1614));
  AddStop(p, 0.4, Hex(0x7A6656));
  AddStop(p, 1, Hex(0x151210));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_rectangle(cr, x - 48, y - 8, 96, 6);
  SetColour(cr, Hex(0x4E4238));
  cairo_fill(cr);
  // Embers in the bowl.
  for (int i = 0; i < 9; ++i) {
    cairo_arc(cr, x - 32 + i * 8, y - 8 + (i % 3), 5, M_PI, 2 * M_PI);
    SetColour(cr, i % 2 ? Hex(0x8A2A08) : Hex(0x3A1A0C));
    cairo_fill(cr);
  }
}

// The slot scroll hanging rolled up where the panels open.
void ClosedSlotScroll(cairo_t* cr) {
  // The rollers sit at 18 and 38 with radii 7 and 8, the values ScrollFramesOf starts from; change
  // them together or the scroll jumps as it begins to open.
  const double x = kPanelBox.x, y = kPanelBox.y;
  cairo_move_to(cr, x + 125, y + 1);
  cairo_line_to(cr, x + 60, y + 16);
  cairo_move_to(cr, x + 125, y + 1);
  cairo_line_to(cr, x + 190, y + 16);
  SetColour(cr, Hex(0x3A2A1A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, x + 125, y + 3, 4, 0, 2 * M_PI);
  SetColour(cr, Hex(0x8A7A60));
  cairo_fill(cr);
  Roller(cr, x + 16, x + 234, y + 18, 7);
  cairo_rectangle(cr, x + 16, y + 24, 218, 10);
  FillVertical(cr, y + 24, y + 34, Hex(0xB08A58), Hex(0x6A4A28));
  Roller(cr, x + 16, x + 234, y + 38, 8);
}

}  // namespace

Canvas PaintMenuBackground() {
  Canvas c(kScreenW, kScreenH);
  cairo_t* cr = c.Cr();
  Rng rng(SeedOf("menu background"));
  StoneWall(cr, 0, 0, kScreenW, 660, Hex(0x5C524A), 46, rng);
  // Flagstone floor in perspective.
  cairo_rectangle(cr, 0, 660, kScreenW, 108);
  FillVertical(cr, 660, 768, Hex(0x3A322C), Hex(0x5A4C40));
  SetColour(cr, Hex(0x1A1410), 0.6);
  cairo_set_line_width(cr, 2);
  // The gaps widen by 6 pixels towards the viewer: 12, 18, 24, 30.
  for (double fy : {672.0, 690.0, 714.0, 744.0}) {
    cairo_move_to(cr, 0, fy);
    cairo_line_to(cr, kScreenW, fy);
  }
  // Joints are 60 pixels apart at the wall and 130 at the bottom edge, so they point back to one
  // spot near (512, 567).
  for (int i = -12; i <= 12; ++i) {
    cairo_move_to(cr, 512 + i * 60, 660);
    cairo_line_to(cr, 512 + i * 130, 768);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 652, kScreenW, 10);
  FillVertical(cr, 652, 662, Hex(0x51463C), Hex(0x231C16));

  ArchWindow(cr, 430, 48, 150, 176, rng, true, Hex(0x8A7E70));
  // A hanging banner on the right wall below fire 3.
  cairo_move_to(cr, 920, 60);
  cairo_line_to(cr, 1000, 60);
  cairo_line_to(cr, 1000, 330);
  cairo_line_to(cr, 960, 300);
  cairo_line_to(cr, 920, 330);
  cairo_close_path(cr);
  FillVertical(cr, 60, 330, Hex(0x7A1A1A), Hex(0x3E0A0C));
  DrawCentredText(cr, "❦", TextStyle{"DejaVu Sans", 40, false, false}, 960, 150, Hex(0xD8B050), Hex(0x2A0606), 2);
  Roller(cr, 918, 1002, 58, 5);

  for (int fire = 0; fire < 3; ++fire) {
    double x, y;
    FlameBase(fire, x, y);
    TorchHolder(cr, x, y, 1.0);
  }
  double bx, by;
  FlameBase(3, bx, by);
  Brazier(cr, bx, by + 4);

  // A separate pass, so that the light falls over the finished holders and brazier but not on the
  // buttons drawn next.
  for (int fire = 0; fire < 4; ++fire) {
    double x, y;
    FlameBase(fire, x, y);
    LightSpill(cr, x, y - 40, fire == 3 ? 260 : 190, 0.38);
  }

  Plaque(cr, kNewGameButton.x, kNewGameButton.y, kNewGameButton.w, kNewGameButton.h, "Новая игра", 30);
  Plaque(cr, kLoadButton.x, kLoadButton.y, kLoadButton.w, kLoadButton.h, "Загрузить", 30);
  Plaque(cr, kSaveButton.x, kSaveButton.y, kSaveButton.w, kSaveButton.h, "Сохранить", 30);
  Plaque(cr, kExitButton.x, kExitButton.y, kExitButton.w, kExitButton.h, "Выход", 30);
  // The chains the signboard hangs from.
  SetColour(cr, Hex(0x2A2622));
  cairo_set_line_width(cr, 3);
  for (double cx : {kNewGameButton.x + 40.0, kNewGameButton.x + kNewGameButton.w - 40.0}) {
    // With the button's top at 410 this draws links at 380, 389, 398 and 407; they are 10 tall, so
    // neighbours overlap by a pixel.
    for (double cy = 380; cy < kNewGameButton.y; cy += 9) {
      cairo_save(cr);
      cairo_translate(cr, cx, cy + 4);
      cairo_scale(cr, 0.6, 1);
      cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
      // Restoring before the stroke keeps the oval path but drops the squeeze, so the line is
      // equally thick all round.
      cairo_restore(cr);
      cairo_stroke(cr);
    }
  }
  ClosedSlotScroll(cr);
  Plaque(cr, kConfirmButton.x, kConfirmButton.y, kConfirmButton.w, kConfirmButton.h, "Выбрать", 26);

  AddMottle(c, 90, 0.06, Seed32("menu mottle"));
  AddVignette(c, 0.7);
  AddGrain(c, 0.025, Seed32("menu grain"));
  return c;
}

std::vector<std::uint8_t> MenuMaskBmp() {
  PixelImage mask(kScreenW, kScreenH, ToRgb(kMaskNothing));
  // The far edges are excluded: a box at x 118, 300 wide, fills columns 118 to 417. Nothing is
  // clipped here, so a box has to lie inside the screen.
  auto paint = [&](const Box& b, std::uint32_t colour) {
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) mask.At(x, y) = ToRgb(colour);
  };
  paint(kNewGameButton, kMaskNewGame);
  paint(kLoadButton, kMaskLoad);
  paint(kSaveButton, kMaskSave);
  paint(kExitButton, kMaskExit);
  paint(kConfirmButton, kMaskConfirm);
  return EncodeBmp8(mask);
}

}  // namespace mkdemo
