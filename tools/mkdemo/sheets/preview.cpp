/*
 * Builds PNG mock-ups from generated archive entries: one of the menu with its panel and rows, and
 * one for each of levels 1, 7 and 15 with the scroll and its list. Bitmaps are looked up by name,
 * decoded into canvases and pasted onto a background; text then goes on top through the same
 * canvas's cairo context. That order matters, since later drawing covers earlier. A bitmap or
 * config name absent from the entries throws and ends the run, so both sets must be complete
 * beforehand.
 */
#include "sheets/preview.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "art/canvas.h"
#include "formats/bmp_writer.h"
#include "menu_layout.h"
#include "platform/system/text_encoding.h"
#include "sheets/contact_sheet.h"

namespace mkdemo {

namespace {

// The result refers into the given vector, so it holds only while that vector lives unchanged.
const ArchiveEntry& Entry(const std::vector<ArchiveEntry>& entries, const std::string& name) {
  for (const ArchiveEntry& e : entries)
    if (e.name == name) return e;
  throw std::logic_error("no entry " + name);
}

Canvas Picture(const std::vector<ArchiveEntry>& entries, const std::string& name) {
  return DecodeOwnBmp(Entry(entries, name).bytes);
}

// Draws a sprite: every pixel but the key colour.
void DrawSprite(Canvas& dest, const Canvas& sprite, int x, int y) {
  // The loop touches pixel memory directly, so pending cairo drawing has to land first, and
  // MarkDirty afterwards announces the change.
  dest.Flush();
  sprite.Flush();
  for (int sy = 0; sy < sprite.Height(); ++sy)
    for (int sx = 0; sx < sprite.Width(); ++sx) {
      std::uint32_t p = sprite.Row(sy)[sx];
      // The top byte is masked off, so only the colour decides whether a pixel is left out.
      if ((p & 0xFFFFFF) == ToRgb(kKeyColour)) continue;
      if (x + sx >= 0 && y + sy >= 0 && x + sx < dest.Width() && y + sy < dest.Height()) dest.Row(y + sy)[x + sx] = p;
    }
  dest.MarkDirty();
}

void Text(cairo_t* cr, const std::string& utf8, const TextStyle& style, double x, double y, Rgb colour) {
  cairo_new_path(cr);
  TextPath(cr, utf8, style, x, y);
  SetColour(cr, colour);
  cairo_fill(cr);
}

}  // namespace

void WritePreviews(const std::filesystem::path& dir, const std::vector<ArchiveEntry>& menu,
                   const std::vector<ArchiveEntry>& data) {
  std::filesystem::create_directories(dir);
  {
    Canvas screen = Picture(menu, "menuBack.bmp");
    // Both numbers follow from f: fire1\1, fire2\12, fire3\23, fire4\34.
    for (int f = 0; f < 4; ++f)
      screen.Paint(Picture(menu, "fire" + std::to_string(f + 1) + "\\" + std::to_string(1 + f * 11) + ".bmp"),
                   kFireBoxes[std::size_t(f)].x, kFireBoxes[std::size_t(f)].y);
    screen.Paint(Picture(menu, "men\\15.bmp"), kTitleBox.x, kTitleBox.y);
    screen.Paint(Picture(menu, "Loader\\15.bmp"), kPanelBox.x, kPanelBox.y);
    Canvas rows = Picture(menu, "svitok.bmp");
    cairo_t* cr = screen.Cr();
    // The rows as the slot list draws them: bold dialog text, the selected one pale.
    TextStyle style{"DejaVu Sans", 15, true, false};
    for (int r = 0; r < 9; ++r) {
      cairo_save(cr);
      cairo_rectangle(cr, kListBox.x, kListBox.y + r * 20, kListBox.w, 20);
      cairo_clip(cr);
      cairo_set_source_surface(cr, rows.Surface(), kListBox.x, kListBox.y);
      cairo_paint(cr);
      cairo_restore(cr);
      const char* text = r == 2 ? "12.03.2024" : r == 5 ? "14.03.2024" : "(пусто)";
      Text(cr, text, style, kListBox.x, kListBox.y + r * 20, r == 2 ? Hex(0xD1BFAD) : Hex(0x3A350E));
    }
    cairo_surface_write_to_png(screen.Surface(), (dir / "player-menu.png").string().c_str());
  }
  for (int level : {1, 7, 15}) {
    const std::string prefix = "lvl" + std::to_string(level) + "\\";
    Canvas screen = Picture(data, prefix + "BG.bmp");
    DrawSprite(screen, Picture(menu, "svitok\\15.bmp"), kScrollX, kScrollY);
    // The list, as the scroll writes it: one entry per object or group, wrapping at x 550.
    std::string config(Entry(data, prefix + "config.txt").bytes.begin(),
                       Entry(data, prefix + "config.txt").bytes.end());
    std::stringstream lines(platform::Cp1251ToUtf8(config));
    TextStyle style{"Old Standard TT", 13, false, false};
    cairo_t* cr = screen.Cr();
    double x = 10, y = 670;
    std::vector<std::string> groups;
    int index = 0;
    // The index counts lines read, including those skipped by a continue below.
    for (std::string line; std::getline(lines, line); ++index) {
      std::vector<std::string> f;
      std::stringstream fields(line);
      for (std::string s; std::getline(fields, s, '|');) f.push_back(s);
      // A trailing empty field is not produced by getline: "a|b|c|d|e|" gives five fields and is
      // skipped.
      if (f.size() < 6) continue;
      // A group is written once, with the text of its first line; "none" marks an object that
      // stands alone.
      if (f[5] != "none") {
        if (std::find(groups.begin(), groups.end(), f[5]) != groups.end()) continue;
        groups.push_back(f[5]);
      }
      std::string t = f[4] + " ";
      double w = MeasureText(cr, t, style).width;
      // At x 500 a word 60 wide would reach 560, so it starts the next line at x 10, 15 lower.
      if (x + w > 550) {
        x = 10;
        y += 15;
      }
      // Found entries are dark; here the first three count as found.
      Text(cr, t, style, x, y, index < 3 ? Hex(0x473727) : Hex(0xD1BFAD));
      x += w;
    }
    cairo_surface_write_to_png(screen.Surface(),
                               (dir / ("player-level" + std::to_string(level) + ".png")).string().c_str());
  }
}

}  // namespace mkdemo
