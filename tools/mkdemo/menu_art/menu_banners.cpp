/*
 * Builds the frames of the title banner, which opens sideways from its middle, and of the two slot
 * scrolls, which open downwards. The open picture is drawn once; each frame then starts as a fresh
 * crop of the menu background, uncovers part of that picture through a clip and puts rollers on
 * the moving edges. The load and save panels share this path and differ in heading, ink and
 * folder. The background has to be finished first, since its pixels are baked into the frames.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "art/art_kit.h"
#include "formats/bmp_writer.h"
#include "menu_art/menu_pictures.h"
#include "menu_layout.h"

namespace mkdemo {

namespace {

// Runs from 0 to 1 with no speed at either end, so motion starts and stops gently: 1/15 gives
// about 0.013, 0.5 gives 0.5. Expects t within 0 to 1.
double Ease(double t) { return t * t * (3 - 2 * t); }

void VerticalRoller(cairo_t* cr, double x, double y0, double y1, double r) {
  cairo_save(cr);
  cairo_translate(cr, x, 0);
  // The quarter turn sends the roller's length down the screen, so y0 and y1 become its top and
  // bottom ends and x its axis.
  cairo_rotate(cr, M_PI / 2);
  Roller(cr, y0, y1, 0, r);
  cairo_restore(cr);
}

// A soft leather-brown field with a faint grain, the ground of the slot rows.
void LeatherRect(Canvas& canvas, int x, int y, int w, int h, Rgb tone, std::uint32_t seed) {
  // Pixels are written directly below, so pending cairo drawing must be flushed first and the
  // surface marked dirty afterwards.
  canvas.Flush();
  for (int py = y; py < y + h; ++py) {
    std::uint32_t* row = canvas.Row(py);
    for (int px = x; px < x + w; ++px) {
      double n = Fractal(seed, px / 30.0, py / 30.0, 3) - 0.5;
      // Dividing x by 2.5 and y by 18 stretches this noise into upright streaks about seven times
      // as tall as wide.
      double streak = ValueNoise(seed + 5, px / 2.5, py / 18.0) - 0.5;
      Rgb c = Scale(tone, 1 + 0.12 * n + 0.04 * streak);
      row[px] =
          0xFF000000u | (std::uint32_t(c.r * 255) << 16) | (std::uint32_t(c.g * 255) << 8) | std::uint32_t(c.b * 255);
    }
  }
  canvas.MarkDirty();
}

// The slot scroll fully open, on a transparent ground.
Canvas OpenSlotScroll(const char* heading, Rgb ink) {
  Canvas open(kPanelBox.w, kPanelBox.h);
  ParchmentRect(open, 16, 18, 218, 284, Hex(0xE2C897), Seed32("slot parchment"));
  cairo_t* cr = open.Cr();
  TextStyle style{"Old Standard TT", 25, true, false};
  TextSize size = MeasureText(cr, heading, style);
  // A heading 250 wide at size 25 is reduced to size 20, which fits the 218-pixel parchment.
  if (size.width > 200) style.size *= 200 / size.width;
  DrawCentredText(cr, heading, style, 125, 52, ink, Hex(0xF4E6C4), 3);
  // Flourishes under the heading.
  SetColour(cr, ink, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 40, 74);
  cairo_curve_to(cr, 80, 66, 100, 82, 125, 74);
  cairo_curve_to(cr, 150, 66, 170, 82, 210, 74);
  cairo_stroke(cr);
  cairo_arc(cr, 125, 74, 3, 0, 2 * M_PI);
  cairo_fill(cr);
  // The rows' ground: the same for both panels, so one list background serves both.
  const int lx = kListBox.x - kPanelBox.x, ly = kListBox.y - kPanelBox.y;
  LeatherRect(open, lx, ly, kListBackgroundSize.w, kListBackgroundSize.h, Hex(0x966E42), Seed32("slot leather"));
  // The half-pixel offset puts the one-pixel line on whole pixels, just outside the leather, so
  // the list background cropped from there holds no border.
  cairo_rectangle(cr, lx - 1.5, ly - 1.5, kListBackgroundSize.w + 3, kListBackgroundSize.h + 3);
  SetColour(cr, Hex(0x3A2410));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, lx - 4.5, ly - 4.5, kListBackgroundSize.w + 9, kListBackgroundSize.h + 9);
  SetColour(cr, Hex(0x6A4A28), 0.7);
  cairo_stroke(cr);
  return open;
}

std::vector<ArchiveEntry> ScrollFramesOf(const Canvas& background, const Canvas& open, const std::string& folder) {
  std::vector<ArchiveEntry> out;
  for (int n = 0; n < kPanelFrames; ++n) {
    Canvas frame = background.Crop(kPanelBox.x, kPanelBox.y, kPanelBox.w, kPanelBox.h);
    if (n > 0) {
      // The lower roller travels from 38 to 300; frame 5 has it at about 106. The 15.0 is the
      // index of the last of 16 frames and must follow the frame count.
      double bottom = 38 + (300 - 38) * Ease(n / 15.0);
      cairo_t* cr = frame.Cr();
      // The scroll unrolls over the rolled-up one of the background.
      cairo_save(cr);
      cairo_rectangle(cr, 0, 18, kPanelBox.w, bottom - 18);
      cairo_clip(cr);
      frame.Paint(open, 0, 0);
      // The clip has to end here, because the shadow lies below the uncovered part.
      cairo_restore(cr);
      // Shadow under the lower roller.
      cairo_rectangle(cr, 16, bottom + 6, 218, 8);
      cairo_pattern_t* shadow = cairo_pattern_create_linear(0, bottom + 6, 0, bottom + 14);
      AddStop(shadow, 0, Rgb{}, 0.45);
      AddStop(shadow, 1, Rgb{}, 0);
      cairo_set_source(cr, shadow);
      cairo_fill(cr);
      cairo_pattern_destroy(shadow);
      Roller(cr, 16, 234, 18, 7);
      Roller(cr, 16, 234, bottom, 8);
    }
    out.push_back({folder + "\\" + std::to_string(n) + ".bmp", EncodeBmp24(frame)});
  }
  return out;
}

}  // namespace

std::vector<ArchiveEntry> TitleFrames(const Canvas& background) {
  const int w = kTitleBox.w, h = kTitleBox.h;
  Canvas open(w, h);
  ParchmentRect(open, 8, 16, w - 16, h - 32, Hex(0xEBD3A2), Seed32("title parchment"));
  cairo_t* ocr = open.Cr();
  TextStyle style{"Old Standard TT", 44, true, false};
  TextSize size = MeasureText(ocr, "Корвельна", style);
  if (size.width > w - 52) style.size *= (w - 52) / size.width;
  DrawCentredText(ocr, "Корвельна", style, w / 2.0 + 1.5, h / 2.0 + 1.5, Hex(0x2A0A02), Rgb{}, 0);
  DrawCentredText(ocr, "Корвельна", style, w / 2.0, h / 2.0, Hex(0x8A1E0E), Hex(0xF0D890), 2.5);
  SetColour(ocr, Hex(0x7A4A1A), 0.7);
  cairo_set_line_width(ocr, 1.2);
  for (double ly : {26.0, h - 26.0}) {
    cairo_move_to(ocr, 40, ly);
    cairo_line_to(ocr, w - 40, ly);
  }
  cairo_stroke(ocr);

  std::vector<ArchiveEntry> out;
  for (int n = 0; n < kTitleFrames; ++n) {
    Canvas frame = background.Crop(kTitleBox.x, kTitleBox.y, w, h);
    cairo_t* cr = frame.Cr();
    // In a box 244 wide the half-width grows from 9 to 110. Frame 0 thus already shows two rollers
    // side by side, and the last frame has them at 12 and 232, over the parchment's ends.
    double half = 9 + (w / 2.0 - 21) * Ease(n / 15.0);
    double cx = w / 2.0;
    cairo_save(cr);
    cairo_rectangle(cr, cx - half, 0, 2 * half, h);
    cairo_clip(cr);
    frame.Paint(open, 0, 0);
    cairo_restore(cr);
    VerticalRoller(cr, cx - half, 12, h - 12, 8);
    VerticalRoller(cr, cx + half, 12, h - 12, 8);
    out.push_back({"men\\" + std::to_string(n) + ".bmp", EncodeBmp24(frame)});
  }
  return out;
}

std::vector<ArchiveEntry> PanelFrames(const Canvas& background) {
  Canvas load = OpenSlotScroll("Загрузить игру", Hex(0x1E4A22));
  Canvas save = OpenSlotScroll("Сохранить игру", Hex(0x6A1410));
  std::vector<ArchiveEntry> out = ScrollFramesOf(background, load, "Loader");
  for (auto& e : ScrollFramesOf(background, save, "saves")) out.push_back(std::move(e));
  Canvas list =
      load.Crop(kListBox.x - kPanelBox.x, kListBox.y - kPanelBox.y, kListBackgroundSize.w, kListBackgroundSize.h);
  out.push_back({"svitok.bmp", EncodeBmp24(list)});
  return out;
}

}  // namespace mkdemo
