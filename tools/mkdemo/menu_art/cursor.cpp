/*
 * Draws a small pointing hand and packs it into the bytes of a Windows cursor, all in memory.
 * MakeHandCursor paints the hand on a canvas and passes it with its hotspot to EncodeCur. That
 * writes the directory, the bitmap header, the colour rows and the mask rows in this order. The
 * sizes in the headers are worked out before any pixel is written, so they must agree with what
 * the two pixel loops append.
 */
#include "menu_art/cursor.h"
#include "formats/little_endian.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mkdemo {

std::vector<std::uint8_t> EncodeCur(const Canvas& image, int hotspot_x, int hotspot_y) {
  const int w = image.Width(), h = image.Height();
  // One mask bit per pixel, with rows padded to whole groups of 4 bytes: a width of 32 takes 4
  // bytes, 33 takes 8. A 32 x 32 image thus has 4096 colour bytes and 128 mask bytes, and
  // image_size is 4264.
  const std::uint32_t mask_row = ((std::uint32_t(w) + 31) / 32) * 4;
  const std::uint32_t xor_size = std::uint32_t(w) * h * 4;
  const std::uint32_t image_size = 40 + xor_size + mask_row * h;
  std::vector<std::uint8_t> out;
  Put16(out, 0);                          // reserved
  Put16(out, 2);                          // cursor
  Put16(out, 1);                          // one image
  out.push_back(std::uint8_t(w & 0xFF));  // 256 is written as 0
  out.push_back(std::uint8_t(h & 0xFF));
  out.push_back(0);  // no palette
  out.push_back(0);
  Put16(out, std::uint32_t(hotspot_x));
  Put16(out, std::uint32_t(hotspot_y));
  Put32(out, image_size);
  // Where the image starts: after the 6-byte header and the single 16-byte directory entry.
  Put32(out, 6 + 16);
  // The image: a bitmap header whose height counts the colour and mask halves together.
  Put32(out, 40);
  Put32(out, std::uint32_t(w));
  Put32(out, std::uint32_t(h * 2));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, xor_size + mask_row * h);
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  // Finishes pending cairo drawing before the pixels are read directly.
  image.Flush();
  // Rows go from the bottom up, as a bitmap with a positive height expects; the mask below must
  // use the same order.
  for (int y = h - 1; y >= 0; --y) {
    const std::uint32_t* row = image.Row(y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t a = p >> 24;
      // Cairo stores colours multiplied by alpha, and this divides it out again: 64 at alpha 128
      // becomes 127. Fully transparent pixels give 0, which also avoids a division by zero.
      auto un = [&](int shift) {
        return a ? std::uint8_t(std::min<std::uint32_t>(255, ((p >> shift) & 0xFF) * 255 / a)) : 0;
      };
      out.push_back(un(0));
      out.push_back(un(8));
      out.push_back(un(16));
      out.push_back(std::uint8_t(a));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const std::uint32_t* row = image.Row(y);
    std::vector<std::uint8_t> bits(mask_row, 0);
    for (int x = 0; x < w; ++x)
      if ((row[x] >> 24) < 128) bits[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), bits.begin(), bits.end());
  }
  return out;
}

std::vector<std::uint8_t> MakeHandCursor() {
  Canvas c(32, 32);
  cairo_t* cr = c.Cr();
  const Rgb glove = Hex(0xFBF3E0), shade = Hex(0xD9C7A2), ink = Hex(0x3A2412);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Index finger, pointing up; its tip is the hotspot.
  auto finger = [&](double x, double top, double width, double bottom) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width / 2, top + width / 2, width / 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + width, bottom);
    cairo_line_to(cr, x, bottom);
    cairo_close_path(cr);
  };
  cairo_new_path(cr);
  // The fingers and the palm gather in one path, so that they are filled and outlined together.
  finger(9.5, 1.0, 5.5, 18);
  finger(14.5, 10.5, 4.5, 20);
  finger(18.5, 11.5, 4.5, 21);
  finger(22.5, 13.0, 4.0, 21);
  // Palm with the thumb folded along its left side.
  cairo_move_to(cr, 9.5, 15);
  cairo_line_to(cr, 6.5, 14.5);
  cairo_curve_to(cr, 4.0, 14.5, 3.5, 17.5, 5.0, 19.5);
  cairo_line_to(cr, 9.0, 26.5);
  cairo_curve_to(cr, 10.0, 29.5, 12.0, 30.5, 15.0, 30.5);
  cairo_line_to(cr, 22.0, 30.5);
  cairo_curve_to(cr, 25.5, 30.5, 26.5, 27.5, 26.5, 24.0);
  cairo_line_to(cr, 26.5, 17.0);
  cairo_line_to(cr, 9.5, 17.0);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 27, 0);
  AddStop(p, 0, glove);
  AddStop(p, 1, shade);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetColour(cr, ink);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Redraw the fingers on top so their separations show.
  for (auto [x, top, width, bottom] : {std::array<double, 4>{9.5, 1.0, 5.5, 18},
                                       {14.5, 10.5, 4.5, 20},
                                       {18.5, 11.5, 4.5, 21},
                                       {22.5, 13.0, 4.0, 21}}) {
    // These four outlines repeat the numbers of the finger calls above; change both together, or
    // the first outlines will show beside the second.
    cairo_new_path(cr);
    finger(x, top, width, bottom);
    SetColour(cr, glove);
    cairo_fill_preserve(cr);
    SetColour(cr, ink);
    cairo_stroke(cr);
  }
  // A golden cuff, to suit the game.
  cairo_rectangle(cr, 11.5, 27.0, 13.5, 4.0);
  SetColour(cr, Hex(0xC8962E));
  cairo_fill_preserve(cr);
  SetColour(cr, ink);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The index finger spans x 9.5 to 15 and starts at y 1, which puts its tip at about (12, 1).
  return EncodeCur(c, 12, 1);
}

}  // namespace mkdemo
