#include "levels/level_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "formats/bmp_writer.h"
#include "levels/scene.h"
#include "platform/system/text_encoding.h"

namespace mkdemo {

namespace {

// Room around an object for its sparkle; the frames are this much larger on each side.
constexpr int kSparkleMargin = 14;
// Where objects must not go: under the scroll's strip (whose pixels come back from the
// clean background whenever the scroll is drawn) and under the caption at the top.
// The scroll strip with a margin, and the caption band at the top.
constexpr Box kKeepOut[] = {
    {game::kScrollStrip.x, game::kScrollStrip.y - 12, game::kScrollStrip.width + 14, game::kScrollStrip.height + 12},
    {0, game::kCaptionTop, kScreenW, 40}};

bool Overlaps(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Upright(Thing t) {
  switch (t) {
    case Thing::Candle:
    case Thing::Goblet:
    case Thing::Lantern:
    case Thing::Potion:
    case Thing::Jug:
    case Thing::Mug:
    case Thing::Mushroom:
    case Thing::Bell:
    case Thing::Crystal:
    case Thing::Hourglass:
    case Thing::Crown:
    case Thing::Flower:
    case Thing::Boot:
    case Thing::WizardHat:
    case Thing::DragonEgg:
      return true;
    default:
      return false;
  }
}

// An object drawn on its own transparent layer, with the box its pixels cover.
struct ObjectLayer {
  Canvas layer{1, 1};
  Box ink;  // in layer coordinates
};

ObjectLayer DrawLayer(const HiddenObject& o, double size, double angle) {
  int side = int(std::ceil(size * 1.5)) + 8;
  ObjectLayer out{Canvas(side, side), {}};
  cairo_t* cr = out.layer.Cr();
  cairo_translate(cr, side / 2.0, side / 2.0);
  cairo_rotate(cr, angle);
  cairo_scale(cr, size / 100.0, size / 100.0);
  DrawThing(cr, o.thing, o.tint);
  out.layer.Flush();
  int x0 = side, y0 = side, x1 = -1, y1 = -1;
  for (int y = 0; y < side; ++y) {
    const std::uint32_t* row = out.layer.Row(y);
    for (int x = 0; x < side; ++x)
      if ((row[x] >> 24) >= 128) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) throw std::logic_error("an object drew nothing");
  out.ink = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  return out;
}

// Lights the object like the spot it lies on, so it belongs to the scene (and takes a moment
// to find): a touch of the surroundings' colour and brightness.
void BlendIntoScene(Canvas& layer, const Canvas& plate, int left, int top, double light, double blend) {
  plate.Flush();
  double r = 0, g = 0, b = 0;
  int n = 0;
  for (int y = std::max(0, top); y < std::min(kScreenH, top + layer.Height()); y += 3) {
    const std::uint32_t* row = plate.Row(y);
    for (int x = std::max(0, left); x < std::min(kScreenW, left + layer.Width()); x += 3, ++n) {
      r += ((row[x] >> 16) & 0xFF) / 255.0;
      g += ((row[x] >> 8) & 0xFF) / 255.0;
      b += (row[x] & 0xFF) / 255.0;
    }
  }
  if (n == 0) return;
  r /= n;
  g /= n;
  b /= n;
  double lum = 0.3 * r + 0.59 * g + 0.11 * b;
  double bright = std::clamp(0.55 + lum * 0.8, 0.6, 1.05) * light;
  double kr = bright * (1 - blend + blend * r / std::max(lum, 0.05));
  double kg = bright * (1 - blend + blend * g / std::max(lum, 0.05));
  double kb = bright * (1 - blend + blend * b / std::max(lum, 0.05));
  layer.Flush();
  for (int y = 0; y < layer.Height(); ++y) {
    std::uint32_t* row = layer.Row(y);
    for (int x = 0; x < layer.Width(); ++x) {
      std::uint32_t p = row[x], a = p >> 24;
      auto ch = [&](int shift, double k) {
        return std::min<std::uint32_t>(a, std::uint32_t(((p >> shift) & 0xFF) * k));
      };
      row[x] = (a << 24) | (ch(16, kr) << 16) | (ch(8, kg) << 8) | ch(0, kb);
    }
  }
  layer.MarkDirty();
}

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

// A glint of the sparkle, in the frame's own coordinates.
struct Glint {
  double x, y, size, turn;
};

// Where an object went: its drawing, the box its frames cover (the object with room for
// the sparkle) and where the drawing's top-left corner lands on the screen.
struct Placement {
  ObjectLayer drawn;
  Box frame_box;
  int lx = 0, ly = 0;
};

// Finds a free spot in one of the scene's zones, shrinking the object a little whenever
// the scene is crowded.
std::optional<Placement> PlaceObject(const HiddenObject& o, const Scene& scene, double size,
                                     const std::vector<Box>& taken, Rng& rng) {
  Placement p;
  for (int attempt = 0; attempt < 1200; ++attempt) {
    if (attempt % 200 == 0) {
      double angle = Upright(o.thing) ? rng.Uniform(-0.15, 0.15) : rng.Uniform(-0.7, 0.7);
      p.drawn = DrawLayer(o, size, angle);
      size *= 0.92;
    }
    const Box& zone = scene.zones[std::size_t(rng.Int(0, int(scene.zones.size()) - 1))];
    Box box{0, 0, p.drawn.ink.w + 2 * kSparkleMargin, p.drawn.ink.h + 2 * kSparkleMargin};
    box.x = zone.x + rng.Int(0, std::max(0, zone.w - box.w));
    box.y = zone.y + rng.Int(0, std::max(0, zone.h - box.h));
    if (box.x < 0 || box.y < 0 || box.x + box.w > kScreenW || box.y + box.h > kScreenH) continue;
    bool free = true;
    for (const Box& k : kKeepOut) free = free && !Overlaps(box, k);
    for (const Box& t : taken) free = free && !Overlaps(box, {t.x - 6, t.y - 6, t.w + 12, t.h + 12});
    if (free) {
      p.frame_box = box;
      p.lx = box.x + kSparkleMargin - p.drawn.ink.x;
      p.ly = box.y + kSparkleMargin - p.drawn.ink.y;
      return p;
    }
  }
  return std::nullopt;
}

// A soft contact shadow, then the object.
void PaintObject(Canvas& picture, const Placement& p) {
  cairo_t* cr = picture.Cr();
  cairo_save(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_mask_surface(cr, p.drawn.layer.Surface(), p.lx + 3, p.ly + 4);
  cairo_restore(cr);
  picture.Paint(p.drawn.layer, p.lx, p.ly);
}

// The object's own pixels and two more all round (thin things are hard to hit otherwise),
// in its exact colour.
void MarkMask(PixelImage& mask, const Placement& p, std::uint32_t colour) {
  const Canvas& layer = p.drawn.layer;
  layer.Flush();
  for (int y = 0; y < layer.Height(); ++y) {
    for (int x = 0; x < layer.Width(); ++x) {
      bool ink = false;
      for (int dy = -2; dy <= 2 && !ink; ++dy)
        for (int dx = -2; dx <= 2 && !ink; ++dx) {
          int sx = x + dx, sy = y + dy;
          if (sx >= 0 && sy >= 0 && sx < layer.Width() && sy < layer.Height()) ink = (layer.Row(sy)[sx] >> 24) >= 100;
        }
      int mx = p.lx + x, my = p.ly + y;
      if (ink && mx >= 0 && my >= 0 && mx < kScreenW && my < kScreenH) mask.At(mx, my) = colour;
    }
  }
}

// The name ends with a blank: the caption of a find shows the name with its last character
// replaced by a blank, so the blank is what goes and the whole name flashes.
std::string DescriptionLine(const HiddenObject& o, const Box& frame_box) {
  char line[512];
  std::snprintf(line, sizeof line, "%d|%d|%s|%s|%s |%s|\r\n", frame_box.x, frame_box.y, o.colour_text.c_str(),
                o.sound.c_str(), o.name.c_str(), o.group.c_str());
  return line;
}

// One sparkle frame: the object lit up by `k` of five, with glints growing over it, over the
// scene as it is there, then cut out: anything barely touched stays the key colour and lets
// the screen show through.
PixelImage SparkleFrame(const Canvas& picture, const Placement& p, const std::vector<Glint>& glints, int k) {
  const Box& box = p.frame_box;
  Canvas sparkle_layer(box.w, box.h);
  cairo_t* cr = sparkle_layer.Cr();
  cairo_set_source_rgba(cr, 1, 0.92, 0.6, 0.12 * k);
  cairo_mask_surface(cr, p.drawn.layer.Surface(), p.lx - box.x, p.ly - box.y);
  for (int g = 0; g < k + 2 && g < int(glints.size()); ++g) {
    const Glint& gl = glints[std::size_t(g)];
    Star(cr, gl.x, gl.y, (4 + 2.2 * k) * gl.size, gl.turn + k * 0.25);
  }
  Canvas over = picture.Crop(box.x, box.y, box.w, box.h);
  over.Paint(sparkle_layer, 0, 0);
  PixelImage out = ToPixels(over);
  sparkle_layer.Flush();
  for (int y = 0; y < box.h; ++y)
    for (int x = 0; x < box.w; ++x) {
      if ((sparkle_layer.Row(y)[x] >> 24) < 24)
        out.At(x, y) = ToRgb(kKeyColour);
      else if (out.At(x, y) == ToRgb(kKeyColour))
        out.At(x, y) ^= 0x000100;
    }
  return out;
}

// Frames 1 to 5: a sparkle growing over the object; frame 0: the spot as it is without the
// object, which it leaves behind for good.
void AddFrames(std::vector<ArchiveEntry>& frames, const std::string& object_prefix, const Scene& scene,
               const Canvas& picture, const Placement& p, Rng sparkle) {
  const Box& box = p.frame_box;
  std::vector<Glint> glints;
  for (int g = 0; g < 7; ++g)
    glints.push_back({sparkle.Uniform(0.15, 0.85) * box.w, sparkle.Uniform(0.15, 0.85) * box.h,
                      sparkle.Uniform(0.6, 1.0), sparkle.Uniform(0, 1.5)});
  frames.push_back({object_prefix + "0.bmp", EncodeBmp24(scene.plate.Crop(box.x, box.y, box.w, box.h))});
  for (int k = 1; k <= 5; ++k)
    frames.push_back({object_prefix + std::to_string(k) + ".bmp", EncodeBmp24(SparkleFrame(picture, p, glints, k))});
}

}  // namespace

std::vector<ArchiveEntry> BuildLevel(const LevelPlan& plan) {
  Scene scene = PaintScene(plan);
  const std::string prefix = "lvl" + std::to_string(plan.number) + "\\";
  Canvas picture = scene.plate.Crop(0, 0, kScreenW, kScreenH);
  PixelImage mask(kScreenW, kScreenH, 0xFFFFFF);
  Rng rng(SeedOf("placement", std::uint64_t(plan.number)));
  std::vector<Box> taken;
  // Later levels hide their objects a little better: smaller, and more in the colours of
  // the spot they lie on.
  const double difficulty = (plan.number - 1) / 14.0;
  const double blend = 0.18 + 0.2 * difficulty;
  std::vector<ArchiveEntry> frames;
  std::string config;

  for (std::size_t i = 0; i < plan.objects.size(); ++i) {
    const HiddenObject& o = plan.objects[i];
    double size = scene.object_size * (1.08 - 0.25 * difficulty) * rng.Uniform(0.8, 1.15);
    std::optional<Placement> placed = PlaceObject(o, scene, size, taken, rng);
    if (!placed)
      throw std::runtime_error("level " + std::to_string(plan.number) + ": no room for object " + std::to_string(i));
    Placement& p = *placed;
    taken.push_back(p.frame_box);
    BlendIntoScene(p.drawn.layer, scene.plate, p.lx, p.ly, scene.light, blend);
    PaintObject(picture, p);
    MarkMask(mask, p, ToRgb(o.mask_colour));
    config += DescriptionLine(o, p.frame_box);
    AddFrames(frames, prefix + std::to_string(i) + "\\", scene, picture, p, rng.Fork(i));
  }

  std::vector<ArchiveEntry> entries;
  std::string text = Cp1251(config);
  entries.push_back({prefix + "config.txt", std::vector<std::uint8_t>(text.begin(), text.end())});
  entries.push_back({prefix + "BG.bmp", EncodeBmp24(picture)});
  entries.push_back({prefix + "mask.bmp", EncodeBmp8(mask)});
  for (auto& f : frames) entries.push_back(std::move(f));
  return entries;
}

}  // namespace mkdemo
