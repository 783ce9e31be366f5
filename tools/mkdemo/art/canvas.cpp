/*
 * Wraps a cairo image surface and its context in a movable Canvas, and adds the colour, gradient,
 * noise and text helpers that paint on it. Drawing goes through the cairo context, while the grain
 * and mottle effects change pixels directly through Row, between Flush and MarkDirty. The noise is
 * computed from a seed and coordinates alone, so equal arguments give equal texture. Text is laid
 * out by Pango and turned into a cairo path, which is then stroked and filled.
 */
#include "art/canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace mkdemo {

// Linear blend: t = 0 gives a, t = 1 gives b. Nothing is clamped, so a t outside that range
// overshoots.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// Multiplies the brightness and clamps each channel: 0.8 scaled by 1.5 gives 1.0, not 1.2. Clamped
// channels shift the hue of strongly lightened colours.
Rgb Scale(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)};
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(platform::Formatted(platform::Tr("cannot create a picture of %d x %d"), width, height));
  cr_ = cairo_create(surface_);
}
Canvas::~Canvas() { Release(); }
// The source is left with null pointers so that its destructor frees nothing. It may then only be
// destroyed or assigned to.
Canvas::Canvas(Canvas&& o) noexcept
    : width_(o.width_),
      height_(o.height_),
      surface_(std::exchange(o.surface_, nullptr)),
      cr_(std::exchange(o.cr_, nullptr)) {}
Canvas& Canvas::operator=(Canvas&& o) noexcept {
  if (this != &o) {
    Release();
    width_ = o.width_;
    height_ = o.height_;
    surface_ = std::exchange(o.surface_, nullptr);
    cr_ = std::exchange(o.cr_, nullptr);
  }
  return *this;
}
// Nulling the pointers makes a second call harmless.
void Canvas::Release() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
  cr_ = nullptr;
  surface_ = nullptr;
}

// Call before touching pixels through Row, so that pending cairo drawing has reached memory; call
// MarkDirty afterwards, so that cairo does not go on using stale copies.
void Canvas::Flush() const { cairo_surface_flush(surface_); }
void Canvas::MarkDirty() { cairo_surface_mark_dirty(surface_); }
// The stride is in bytes and may exceed four times the width, so the offset is added to the byte
// pointer before the cast. y is not checked.
std::uint32_t* Canvas::Row(int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                          y * cairo_image_surface_get_stride(surface_));
}
const std::uint32_t* Canvas::Row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                y * cairo_image_surface_get_stride(surface_));
}

// Shifting the source by (-x, -y) puts its pixel (x, y) at the new canvas's origin. Parts of the
// rectangle outside this canvas come out transparent. OVER is set again at the end because the
// returned canvas keeps this context for later drawing.
Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  cairo_set_source_surface(out.cr_, surface_, -x, -y);
  cairo_set_operator(out.cr_, CAIRO_OPERATOR_SOURCE);
  cairo_paint(out.cr_);
  cairo_set_operator(out.cr_, CAIRO_OPERATOR_OVER);
  return out;
}

void Canvas::Paint(const Canvas& source, double x, double y, double alpha) {
  cairo_save(cr_);
  cairo_set_source_surface(cr_, source.surface_, x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Canvas::Fill(Rgb colour, double alpha) {
  cairo_save(cr_);
  SetColour(cr_, colour, alpha);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }
void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Fills the current path. Above y0 and below y1 the end colours simply continue. With preserve the
// path stays for a following stroke or clip.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours can be dropped at once.
  cairo_pattern_destroy(p);
}

void Glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  AddStop(p, 0, c, alpha);
  // Falls off faster than a straight ramp: with alpha 0.8 it is 0.36 at 40% of the radius, where a
  // linear fade would still have 0.48.
  AddStop(p, 0.4, c, alpha * 0.45);
  AddStop(p, 1, c, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Adds to the current path without drawing. The new sub-path avoids a stray line from the previous
// point, and cairo_arc itself adds the straight edges between the corners. r should not exceed
// half the shorter side, or the arcs cross.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

namespace {
// Mixes seed and position into 32 well-spread bits. The arithmetic is unsigned, so overflow wraps
// predictably. Changing a constant changes every texture.
std::uint32_t Hash(std::uint32_t seed, std::int32_t x, std::int32_t y) {
  std::uint32_t h = seed * 0x9E3779B1u ^ std::uint32_t(x) * 0x85EBCA77u ^ std::uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}
// Eases 0..1 with a flat slope at both ends (0.25 gives about 0.16), so no creases show where
// noise cells meet.
double Smooth(double t) { return t * t * (3 - 2 * t); }
}  // namespace

// Blends the hashed values of the four surrounding grid points, giving a result in 0..1. floor
// matters for negative input: -0.3 lies in cell -1 at fraction 0.7, whereas a plain cast would put
// it in cell 0.
double ValueNoise(std::uint32_t seed, double x, double y) {
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = std::int32_t(fx), iy = std::int32_t(fy);
  double tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto v = [&](int dx, int dy) { return (Hash(seed, ix + dx, iy + dy) & 0xFFFF) / 65535.0; };
  double a = v(0, 0) + (v(1, 0) - v(0, 0)) * tx;
  double b = v(0, 1) + (v(1, 1) - v(0, 1)) * tx;
  return a + (b - a) * ty;
}

// Sums octaves of half the strength and about twice the detail each. Dividing by the summed
// weights, 0.9375 for four octaves, keeps the result in 0..1. octaves must be at least 1, or this
// divides zero by zero.
double Fractal(std::uint32_t seed, double x, double y, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * ValueNoise(seed + i * 101u, x, y);
    norm += amp;
    amp *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}

namespace {
// Adds delta (-1..1 of full scale) to a premultiplied pixel, keeping it valid.
std::uint32_t Shift(std::uint32_t px, double delta) {
  int a = px >> 24;
  if (a == 0) return px;
  // Scaled by alpha because the channels are premultiplied. With alpha 128 and delta 0.1 the step
  // is 13, so a channel at 120 would reach 133 and is held at 128; no channel may exceed alpha.
  int d = int(std::lround(delta * a));
  auto ch = [&](int shift) { return std::clamp(int((px >> shift) & 0xFF) + d, 0, a); };
  return (std::uint32_t(a) << 24) | (std::uint32_t(ch(16)) << 16) | (std::uint32_t(ch(8)) << 8) | std::uint32_t(ch(0));
}
}  // namespace

void AddGrain(Canvas& canvas, double amount, std::uint32_t seed) {
  canvas.Flush();
  for (int y = 0; y < canvas.Height(); ++y) {
    std::uint32_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      double n = (Hash(seed, x, y) & 0xFFFF) / 65535.0 - 0.5;
      // n runs from -0.5 to 0.5, so doubling it makes amount the largest change in either
      // direction.
      row[x] = Shift(row[x], n * 2 * amount);
    }
  }
  canvas.MarkDirty();
}

void AddMottle(Canvas& canvas, double scale, double amount, std::uint32_t seed) {
  canvas.Flush();
  for (int y = 0; y < canvas.Height(); ++y) {
    std::uint32_t* row = canvas.Row(y);
    for (int x = 0; x < canvas.Width(); ++x) {
      // scale is the size in pixels of the coarsest blotches and must not be zero.
      double n = Fractal(seed, x / scale, y / scale, 4) - 0.5;
      row[x] = Shift(row[x], n * 2 * amount);
    }
  }
  canvas.MarkDirty();
}

void AddVignette(Canvas& canvas, double strength) {
  cairo_t* cr = canvas.Cr();
  double w = canvas.Width(), h = canvas.Height();
  cairo_save(cr);
  // The middle stays clear up to 35% of the shorter side, and full strength lies beyond the
  // corners. At 400 x 300 the radii are 105 and 300 while a corner is 250 from the centre, so it
  // gets about 74% of strength.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.35, w / 2, h / 2, std::hypot(w, h) * 0.6);
  AddStop(p, 0, Rgb{}, 0);
  AddStop(p, 1, Rgb{}, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

namespace {
// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* MakeLayout(cairo_t* cr, std::string_view utf8, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Hinting and metrics off: the outlines then depend on the font alone, not on the
  // surface they are drawn to.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  // The layout has to be told that its context's font options changed, or it could keep results
  // computed with the old ones.
  pango_layout_context_changed(layout);
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, style.family.c_str());
  // An absolute size is in device units rather than points, so the screen resolution does not
  // affect it.
  pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
  pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  // The length is passed because a string_view need not end in a NUL.
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  return layout;
}
}  // namespace

TextSize MeasureText(cairo_t* cr, std::string_view utf8, const TextStyle& style) {
  PangoLayout* layout = MakeLayout(cr, utf8, style);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  g_object_unref(layout);
  // The logical box is used, not the ink, so the height does not depend on which letters occur.
  // Pango counts in units of 1/PANGO_SCALE.
  return {logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
}

// (x, y) is the top-left corner of the layout, not the baseline. The outlines join the current
// path, and the caller strokes or fills them.
void TextPath(cairo_t* cr, std::string_view utf8, const TextStyle& style, double x, double y) {
  PangoLayout* layout = MakeLayout(cr, utf8, style);
  cairo_move_to(cr, x, y);
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
}

void DrawCentredText(cairo_t* cr, std::string_view utf8, const TextStyle& style, double cx, double cy, Rgb fill,
                     Rgb halo, double halo_width) {
  TextSize size = MeasureText(cr, utf8, style);
  cairo_save(cr);
  // Drops leftover path pieces, which would otherwise be stroked and filled with the text.
  cairo_new_path(cr);
  TextPath(cr, utf8, style, cx - size.width / 2, cy - size.height / 2);
  // The stroke is centred on the outlines and drawn first, so the fill covers its inner half: a
  // halo_width of 6 shows as 3 around the letters. The path is preserved for that fill.
  if (halo_width > 0) {
    SetColour(cr, halo, 0.85);
    cairo_set_line_width(cr, halo_width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace mkdemo
