/*
 * Decodes encoded bitmaps back into canvases and lays them out as a labelled PNG grid.
 * WriteContactSheet decodes everything first, because the tallest scaled picture sets the height
 * of every row. A second pass then draws each canvas and its name.
 */
#include "sheets/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include "art/canvas.h"
#include "platform/system/translations.h"

namespace mkdemo {

namespace {
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

}  // namespace

Canvas DecodeOwnBmp(const std::vector<std::uint8_t>& bmp) {
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') throw std::runtime_error("not a bitmap");
  int w = int(Read32(bmp, 18)), h = int(Read32(bmp, 22));
  int bits = bmp[28] | (bmp[29] << 8);
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes, and (15 + 3) &
  // ~3 gives 16.
  std::uint32_t offset = Read32(bmp, 10), row_bytes = (std::uint32_t(w) * std::uint32_t(bits / 8) + 3) & ~3u;
  Canvas c(w, h);
  c.Flush();
  for (int y = 0; y < h; ++y) {
    // Rows are stored bottom up, so y = 0 reads the last one in the file.
    const std::uint8_t* src = bmp.data() + offset + std::size_t(h - 1 - y) * row_bytes;
    std::uint32_t* row = c.Row(y);
    for (int x = 0; x < w; ++x) {
      // An 8-bit pixel indexes the palette, whose 4-byte entries follow the 54 bytes of headers;
      // both cases yield blue, green, red.
      const std::uint8_t* px = bits == 8 ? bmp.data() + 54 + 4 * src[x] : src + 3 * x;
      row[x] = 0xFF000000u | (std::uint32_t(px[2]) << 16) | (std::uint32_t(px[1]) << 8) | px[0];
    }
  }
  // Cairo must be told that the pixels were changed behind its back, as Flush came before the
  // direct writes.
  c.MarkDirty();
  return c;
}

void WriteContactSheet(const std::filesystem::path& png, const std::vector<const ArchiveEntry*>& pictures, int columns,
                       int cell_width) {
  std::vector<Canvas> decoded;
  int cell_height = 0;
  for (const ArchiveEntry* e : pictures) {
    decoded.push_back(DecodeOwnBmp(e->bytes));
    const Canvas& c = decoded.back();
    // Wide pictures shrink to the cell and narrow ones keep their size: 800 x 600 in a 200-wide
    // cell scales by 0.25 to a height of 150.
    cell_height = std::max(cell_height, int(c.Height() * std::min(1.0, double(cell_width) / c.Width())));
  }
  const int label = 16, gap = 6;
  // Rounds up so a part-filled row counts: 7 pictures in 3 columns give 9 / 3 = 3 rows.
  int rows = int((pictures.size() + columns - 1) / columns);
  Canvas sheet(columns * (cell_width + gap) + gap, rows * (cell_height + label + gap) + gap);
  sheet.Fill(Hex(0x404040));
  cairo_t* cr = sheet.Cr();
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    const Canvas& c = decoded[i];
    double k = std::min(1.0, double(cell_width) / c.Width());
    double x = gap + double(i % columns) * (cell_width + gap),
           y = gap + double(i / columns) * (cell_height + label + gap);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, c.Surface(), 0, 0);
    // The filter belongs to the current source pattern, so it has to follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    TextPath(cr, pictures[i]->name, TextStyle{"DejaVu Sans", 11, false, false}, x, y + c.Height() * k + 1);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  std::filesystem::create_directories(png.parent_path());
  if (cairo_surface_write_to_png(sheet.Surface(), png.string().c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() + ": " + platform::Tr("cannot write the contact sheet"));
}

}  // namespace mkdemo
