#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace mkdemo {

// A colour in 0..1 channels; the art is written in these, the files in bytes.
struct Rgb {
  double r = 0, g = 0, b = 0;
};
constexpr Rgb Hex(std::uint32_t rrggbb) {
  return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);

// A cairo image surface (ARGB32) with its context: every picture of the content set is
// painted on one of these.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }

  // Direct pixel work: premultiplied 0xAARRGGBB words. Call Flush before reading and
  // MarkDirty after writing, so cairo and the raw words agree.
  void Flush() const;
  void MarkDirty();
  std::uint32_t* Row(int y);
  const std::uint32_t* Row(int y) const;

  Canvas Crop(int x, int y, int width, int height) const;
  void Paint(const Canvas& source, double x, double y, double alpha = 1.0);
  void Fill(Rgb colour, double alpha = 1.0);

 private:
  void Release();
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);
// Fills the current path with a vertical gradient from top to bottom colour.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve = false);
// A soft round glow of the colour, fading out at the radius.
void Glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Smooth value noise in [0, 1] and its fractal sum, both pure functions of their seed.
double ValueNoise(std::uint32_t seed, double x, double y);
double Fractal(std::uint32_t seed, double x, double y, int octaves);
// Fine grain of +-amount (0..1) over every opaque pixel, like paint on canvas.
void AddGrain(Canvas& canvas, double amount, std::uint32_t seed);
// Darkens or lightens by a fractal pattern of scale `scale` pixels, strength +-amount.
void AddMottle(Canvas& canvas, double scale, double amount, std::uint32_t seed);
// Darkens the edges of the picture.
void AddVignette(Canvas& canvas, double strength);

// Text through pango, UTF-8. The size is in pixels (the font's em).
struct TextStyle {
  std::string family = "Old Standard TT";
  double size = 24;
  bool bold = false;
  bool italic = false;
};
struct TextSize {
  double width = 0, height = 0;
};
TextSize MeasureText(cairo_t* cr, std::string_view utf8, const TextStyle& style);
// Adds the text's outline to the current path with its top-left corner at (x, y).
void TextPath(cairo_t* cr, std::string_view utf8, const TextStyle& style, double x, double y);
// Text centred on (cx, cy): a dark halo, then the fill.
void DrawCentredText(cairo_t* cr, std::string_view utf8, const TextStyle& style, double cx, double cy, Rgb fill,
                     Rgb halo, double halo_width);

}  // namespace mkdemo
