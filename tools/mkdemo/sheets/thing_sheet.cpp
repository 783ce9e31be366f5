/*
 * Draws the whole catalogue into a PNG grid, 14 to a row in catalogue order, with each name in a
 * strip below its cell.
 */
#include "sheets/thing_sheet.h"

#include <stdexcept>

#include "art/canvas.h"
#include "platform/system/translations.h"
#include "things/catalogue.h"

namespace mkdemo {

void WriteThingSheet(const std::filesystem::path& png) {
  const std::vector<ThingInfo>& things = Catalogue();
  const int columns = 14, cell = 110, label = 14;
  const int rows = int((things.size() + columns - 1) / columns);
  Canvas sheet(columns * cell, rows * (cell + label));
  sheet.Fill(Hex(0x8A8070));
  cairo_t* cr = sheet.Cr();
  for (std::size_t i = 0; i < things.size(); ++i) {
    const double x = double(i % columns) * cell, y = double(i / columns) * (cell + label);
    cairo_save(cr);
    // DrawThing works in a box centred on the origin, so the origin moves to the middle of the
    // cell.
    cairo_translate(cr, x + cell / 2.0, y + cell / 2.0);
    // A size of 1 makes the 100-unit box 60 pixels wide (scale 0.6), and 1.5 makes it 90, still
    // inside the 110-pixel cell.
    const double size = 60 * things[i].size;
    cairo_scale(cr, size / 100, size / 100);
    DrawThing(cr, things[i].thing, 0);
    cairo_restore(cr);
    cairo_new_path(cr);
    TextPath(cr, things[i].name, TextStyle{"DejaVu Sans", 10, false, false}, x + 3, y + cell);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  std::filesystem::create_directories(png.parent_path());
  if (cairo_surface_write_to_png(sheet.Surface(), png.string().c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(png.string() + ": " + platform::Tr("cannot write the sheet of things"));
}

}  // namespace mkdemo
