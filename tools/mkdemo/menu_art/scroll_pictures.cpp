#include "menu_art/scroll_pictures.h"

#include <cmath>
#include <string>

#include "art/art_kit.h"
#include "formats/bmp_writer.h"
#include "menu_layout.h"

namespace mkdemo {

namespace {

constexpr double kRollerRight = 548;
constexpr double kRolledY = 130, kOpenY = 24;

double Ease(double t) { return t * t * (3 - 2 * t); }

// Pixels a sprite shows or leaves out: no blending with the key colour, or the scene would
// get a pink fringe. Half-covered edge pixels are laid over a dark brown instead.
PixelImage ToSprite(const Canvas& canvas) {
  canvas.Flush();
  PixelImage out(canvas.Width(), canvas.Height(), ToRgb(kKeyColour));
  const Rgb edge = Hex(0x2A1A0C);
  for (int y = 0; y < canvas.Height(); ++y) {
    const std::uint32_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      std::uint32_t p = row[x];
      double a = (p >> 24) / 255.0;
      if (a < 0.5) continue;
      auto ch = [&](int shift, double e) {
        return std::uint32_t(std::lround(((p >> shift) & 0xFF) + (1 - a) * e * 255));
      };
      std::uint32_t c = (ch(16, edge.r) << 16) | (ch(8, edge.g) << 8) | ch(0, edge.b);
      // A picture pixel that happens to be the key colour would vanish; nudge it.
      if (c == ToRgb(kKeyColour)) c ^= 0x000100;
      out.At(x, y) = c;
    }
  }
  return out;
}

void Ribbon(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + 10, y0 + 4, x1 - 12, y1 - 10, x1, y1);
  SetColour(cr, Hex(0x8A1010));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

}  // namespace

std::vector<ArchiveEntry> ScrollEntries() {
  // The open parchment, drawn once and revealed frame by frame below the rising roller. It
  // is dark, aged vellum: the names still to find are written on it in pale beige.
  Canvas open(kScrollW, kScrollH);
  ParchmentRect(open, -30, kOpenY, kRollerRight + 30 + 8, kScrollH - kOpenY + 30, Hex(0x7A5434),
                Seed32("scroll parchment"));
  std::vector<ArchiveEntry> out;
  for (int n = 0; n < kScrollFrames; ++n) {
    double roller_y = kRolledY - (kRolledY - kOpenY) * Ease(n / 15.0);
    Canvas frame(kScrollW, kScrollH);
    cairo_t* cr = frame.Cr();
    if (n > 0) {
      cairo_save(cr);
      cairo_rectangle(cr, 0, roller_y, kRollerRight + 8, kScrollH - roller_y);
      cairo_clip(cr);
      frame.Paint(open, 0, 0);
      // The roller's shadow on the parchment.
      cairo_rectangle(cr, 0, roller_y, kRollerRight, 16);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, roller_y + 6, 0, roller_y + 22);
      AddStop(p, 0, Rgb{}, 0.5);
      AddStop(p, 1, Rgb{}, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
    }
    // The roller, thick with the parchment still wound on it while the scroll is rolled up.
    double radius = 8 + 6 * (1 - Ease(n / 15.0));
    Roller(cr, -20, kRollerRight, roller_y, radius);
    if (n == 0) {
      // Rolled up: tied with a ribbon, its seal is the control that unrolls it.
      Ribbon(cr, kRollerRight + 12, kRolledY, kScrollOpenControl.x + 10, kScrollOpenControl.y + 30);
      WaxSeal(cr, kScrollOpenControl.x + kScrollOpenControl.w / 2.0, kScrollOpenControl.y + kScrollOpenControl.h / 2.0,
              kScrollOpenControl.w / 2.0 - 2, Hex(0xB01818), "▲");
    }
    if (n == 15) {
      Ribbon(cr, kRollerRight + 12, kOpenY, kScrollCloseControl.x + 10, kScrollCloseControl.y + 18);
      WaxSeal(cr, kScrollCloseControl.x + kScrollCloseControl.w / 2.0,
              kScrollCloseControl.y + kScrollCloseControl.h / 2.0, kScrollCloseControl.w / 2.0 - 2, Hex(0xB01818), "▼");
    }
    out.push_back({"svitok\\" + std::to_string(n) + ".bmp", EncodeBmp24(ToSprite(frame))});
  }

  PixelImage mask(kScrollW, kScrollH, 0xFFFFFF);
  auto paint = [&](const Box& b, std::uint32_t colour) {
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) mask.At(x, y) = ToRgb(colour);
  };
  // The controls are the round seals drawn in frames 0 and 15, the disc inside their rim.
  auto disc = [&](const Box& b, std::uint32_t colour) {
    const double cx = b.x + b.w / 2.0 - 0.5, cy = b.y + b.h / 2.0 - 0.5, r = (b.w / 2.0 - 2) * 0.85;
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) mask.At(x, y) = ToRgb(colour);
  };
  paint(kScrollBodyArea, kScrollBody);
  disc(kScrollOpenControl, kScrollOpen);
  disc(kScrollCloseControl, kScrollClose);
  out.push_back({"svitok\\mask.bmp", EncodeBmp8(mask)});
  return out;
}

}  // namespace mkdemo
