#include "levels/level_builder.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "formats/bmp_writer.h"
#include "levels/composition.h"
#include "levels/placing.h"
#include "levels/scene.h"
#include "platform/system/text_encoding.h"

namespace mkdemo {

namespace {

// A four-pointed glint.
void Star(cairo_t* cr, double x, double y, double r, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  cairo_move_to(cr, 0, -r);
  cairo_curve_to(cr, r * 0.12, -r * 0.12, r * 0.12, -r * 0.12, r, 0);
  cairo_curve_to(cr, r * 0.12, r * 0.12, r * 0.12, r * 0.12, 0, r);
  cairo_curve_to(cr, -r * 0.12, r * 0.12, -r * 0.12, r * 0.12, -r, 0);
  cairo_curve_to(cr, -r * 0.12, -r * 0.12, -r * 0.12, -r * 0.12, 0, -r);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 0.97, 0.75, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  Glow(cr, x, y, r * 0.9, Hex(0xFFE9A0), 0.6);
}

std::string Cp1251(const std::string& utf8) {
  auto text = platform::Utf8ToCp1251(utf8);
  if (!text) throw std::logic_error("not representable in Windows-1251: " + utf8);
  return *text;
}

// The name ends with a blank: the caption of a find shows the name with its last character
// replaced by a blank, so the blank is what goes and the whole name flashes.
std::string DescriptionLine(const HiddenObject& o, const Box& frame_box) {
  char line[512];
  std::snprintf(line, sizeof line, "%d|%d|%s|%s|%s |%s|\r\n", frame_box.x, frame_box.y, o.colour_text.c_str(),
                o.sound.c_str(), o.name.c_str(), o.group.c_str());
  return line;
}

// A glint of the sparkle, in the frame's own coordinates.
struct Glint {
  double x, y, size, turn;
};

// The part of the object that shows, on a layer the size of its frame box.
Canvas VisiblePart(const Piece& object, std::size_t index, const std::vector<std::uint16_t>& owner, const Box& box) {
  Canvas visible(box.w, box.h);
  visible.Flush();
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      const int sx = box.x + x, sy = box.y + y;
      if (owner[std::size_t(sy) * kScreenW + std::size_t(sx)] != index + 1) continue;
      visible.Row(y)[x] = object.layer.Row(sy - object.y)[sx - object.x];
    }
  visible.MarkDirty();
  return visible;
}

// One sparkle frame: the object's visible part lit up by `k` of five, with glints growing
// over it, over the scene as it is there, then cut out: anything barely touched stays the key
// colour and lets the screen show through.
PixelImage SparkleFrame(const Canvas& picture, const Canvas& visible, const Box& box, const std::vector<Glint>& glints,
                        int k) {
  Canvas sparkle(box.w, box.h);
  cairo_t* cr = sparkle.Cr();
  cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.12 * k);
  cairo_mask_surface(cr, visible.Surface(), 0, 0);
  for (int g = 0; g < k + 2 && g < int(glints.size()); ++g) {
    const Glint& gl = glints[std::size_t(g)];
    Star(cr, gl.x, gl.y, (4 + 2.2 * k) * gl.size, gl.turn + k * 0.25);
  }
  Canvas over = picture.Crop(box.x, box.y, box.w, box.h);
  over.Paint(sparkle, 0, 0);
  PixelImage out = ToPixels(over);
  sparkle.Flush();
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      if ((sparkle.Row(y)[x] >> 24) < 24)
        out.At(x, y) = ToRgb(kKeyColour);
      else if (out.At(x, y) == ToRgb(kKeyColour))
        out.At(x, y) ^= 0x000100;
    }
  return out;
}

// Frame 0: the spot as it is without the object, which it leaves behind for good; frames 1 to
// 5: a sparkle growing over the object.
void AddFrames(std::vector<ArchiveEntry>& frames, const std::string& prefix, const Scene& scene,
               const Placement& placement, std::size_t piece, const Canvas& picture,
               const std::vector<std::uint16_t>& owner, Rng sparkle) {
  const Box box = FrameBox(placement.pieces[piece]);
  std::vector<Glint> glints;
  for (int g = 0; g < 7; ++g)
    glints.push_back({sparkle.Uniform(0.15, 0.85) * box.w, sparkle.Uniform(0.15, 0.85) * box.h,
                      sparkle.Uniform(0.6, 1.0), sparkle.Uniform(0, 1.5)});
  Canvas without(box.w, box.h);
  PaintPieces(without, scene.plate, placement.pieces, box, piece);
  frames.push_back({prefix + "0.bmp", EncodeBmp24(without)});
  const Canvas visible = VisiblePart(placement.pieces[piece], piece, owner, box);
  for (int k = 1; k <= 5; ++k)
    frames.push_back(
        {prefix + std::to_string(k) + ".bmp", EncodeBmp24(SparkleFrame(picture, visible, box, glints, k))});
}

LevelLayout LayoutOf(const Placement& placement, const std::vector<std::uint16_t>& owner) {
  LevelLayout layout;
  layout.shows.resize(owner.size());
  for (std::size_t p = 0; p < owner.size(); ++p) {
    if (owner[p] == 0) continue;
    const Piece& piece = placement.pieces[owner[p] - 1u];
    layout.shows[p] = piece.kind == PieceKind::Object  ? std::uint16_t(piece.object + 1)
                      : piece.kind == PieceKind::Decoy ? LevelLayout::kDecoy
                                                       : LevelLayout::kCover;
  }
  for (const Piece& piece : placement.pieces) layout.decoys += piece.kind == PieceKind::Decoy;
  for (std::size_t index : placement.objects) {
    const Piece& piece = placement.pieces[index];
    std::vector<int> shape;
    for (int y = piece.ink.y; y < piece.ink.y + piece.ink.h; ++y)
      for (int x = piece.ink.x; x < piece.ink.x + piece.ink.w; ++x)
        if (Solid(piece.layer.Row(y - piece.y)[x - piece.x])) shape.push_back(y * kScreenW + x);
    layout.shapes.push_back(std::move(shape));
  }
  return layout;
}

}  // namespace

BuiltLevel BuildLevel(const LevelPlan& plan) {
  Scene scene = PaintScene(plan);
  const Placement placement = PlaceThings(plan, scene);
  Canvas picture(kScreenW, kScreenH);
  PaintPieces(picture, scene.plate, placement.pieces, {0, 0, kScreenW, kScreenH});
  const std::vector<std::uint16_t> owner = OwnerMap(placement.pieces);

  // The mask: each object's visible pixels, exactly, in its colour.
  PixelImage mask(kScreenW, kScreenH, 0xFFFFFF);
  for (std::size_t p = 0; p < owner.size(); ++p) {
    if (owner[p] == 0) continue;
    const Piece& piece = placement.pieces[owner[p] - 1u];
    if (piece.kind == PieceKind::Object) mask.pixels[p] = ToRgb(plan.objects[std::size_t(piece.object)].mask_colour);
  }

  const std::string prefix = "lvl" + std::to_string(plan.number) + "\\";
  std::vector<ArchiveEntry> frames;
  std::string config;
  for (std::size_t i = 0; i < plan.objects.size(); ++i) {
    const std::size_t piece = placement.objects[i];
    config += DescriptionLine(plan.objects[i], FrameBox(placement.pieces[piece]));
    AddFrames(frames, prefix + std::to_string(i) + "\\", scene, placement, piece, picture, owner,
              Rng(SeedOf("sparkle", std::uint64_t(plan.number) * 100 + i)));
  }

  BuiltLevel built;
  const std::string text = Cp1251(config);
  built.entries.push_back({prefix + "config.txt", std::vector<std::uint8_t>(text.begin(), text.end())});
  built.entries.push_back({prefix + "BG.bmp", EncodeBmp24(picture)});
  built.entries.push_back({prefix + "mask.bmp", EncodeBmp8(mask)});
  for (auto& f : frames) built.entries.push_back(std::move(f));
  built.layout = LayoutOf(placement, owner);
  return built;
}

}  // namespace mkdemo
