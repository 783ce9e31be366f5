/*
 * Draws the opening and closing films and returns each as a named file. The two Make functions
 * paint a sky, mix the music and lay out the captions, then hand these to Render with an overlay
 * function for the moving parts. Render stacks backdrop, overlay, foreground, captions and a black
 * fade for each frame, so the still layers are painted once and only the overlay is drawn anew.
 * Picture and sound both take their length from kFilmSeconds, and times are seconds from the
 * film's start.
 */
#include "films/films.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/art_kit.h"
#include "audio/synth.h"
#include "formats/film_writer.h"
#include "levels/scene.h"
#include "rng.h"
#include "state/game_files.h"

namespace mkdemo {

namespace {

constexpr int kFilmW = 800, kFilmH = 600, kFps = 20;
constexpr double kFilmSeconds = 8.0;

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Smooth step with no slope at either end: 0.25 gives 0.0625 * 2.5, about 0.156. Input outside
// 0..1 is held at the ends, so callers may pass times before a fade begins or after it is over.
double Ease(double t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

void CastleSilhouette(cairo_t* cr, double x, double base, double s, Rgb colour, bool lit) {
  auto tower = [&](double tx, double w, double h) {
    cairo_rectangle(cr, tx, base - h, w, h);
    // Four battlements, each an eighth of the width. The margin of 2 keeps rounding from adding a
    // fifth beyond the right edge.
    for (double cx = tx; cx < tx + w - 2; cx += w / 4) cairo_rectangle(cr, cx, base - h - 8 * s, w / 8, 8 * s);
  };
  // Neighbouring towers overlap by 10 units and share one path, so a single fill joins them
  // without a seam.
  tower(x, 60 * s, 150 * s);
  tower(x + 50 * s, 160 * s, 90 * s);
  tower(x + 200 * s, 70 * s, 200 * s);
  tower(x + 260 * s, 120 * s, 110 * s);
  tower(x + 370 * s, 56 * s, 170 * s);
  SetColour(cr, colour);
  cairo_fill(cr);
  for (double tx : {x + 30 * s, x + 235 * s, x + 398 * s}) {  // pointed roofs
    // The height is chosen by comparing tx with the same expressions as in the loop's list, so the
    // two must be changed together. The roof at 235, for instance, stands on a tower 200 high and
    // comes to a point at 290.
    cairo_move_to(cr, tx - 36 * s, base - (tx == x + 235 * s ? 200 : tx == x + 30 * s ? 150 : 170) * s);
    cairo_line_to(cr, tx, base - (tx == x + 235 * s ? 290 : tx == x + 30 * s ? 210 : 240) * s);
    cairo_line_to(cr, tx + 36 * s, base - (tx == x + 235 * s ? 200 : tx == x + 30 * s ? 150 : 170) * s);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  if (lit) {
    for (auto [ox, oy] : {std::array<double, 2>{25, 110}, {228, 160}, {228, 110}, {300, 70}, {390, 120}, {110, 50}}) {
      double wx = x + ox * s, wy = base - oy * s;
      cairo_rectangle(cr, wx, wy, 8 * s, 14 * s);
      SetColour(cr, Hex(0xFFD070));
      cairo_fill(cr);
      Glow(cr, wx + 4 * s, wy + 7 * s, 18 * s, Hex(0xFFB040), 0.4);
    }
  }
}

Canvas NightSkyBackdrop(Rng& rng, bool moon) {
  Canvas c(kFilmW, kFilmH);
  cairo_t* cr = c.Cr();
  NightSky(cr, 0, 0, kFilmW, kFilmH, rng, false);
  if (moon) {
    Glow(cr, 690, 80, 160, Hex(0xC8D0FF), 0.25);
    cairo_arc(cr, 690, 80, 36, 0, 2 * M_PI);
    SetColour(cr, Hex(0xF8F4E0));
    cairo_fill(cr);
  }
  return c;
}

// The hills and the castle, on a transparent ground, drawn over the sky and its light.
Canvas CastleForeground() {
  Canvas c(kFilmW, kFilmH);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 0, kFilmH);
  for (double x = 0; x <= kFilmW; x += 10)
    cairo_line_to(cr, x, 430 - 40 * std::sin(x * 0.006) - 14 * std::sin(x * 0.02));
  cairo_line_to(cr, kFilmW, kFilmH);
  FillVertical(cr, 380, kFilmH, Hex(0x1A2040), Hex(0x0A0C18));
  // The castle is 426 units wide, 362 pixels at this scale, so a left edge of 219 centres it on
  // 400. The ridge is no lower than the base at 455 along that width, so no sky shows under the
  // walls.
  CastleSilhouette(cr, 219, 455, 0.85, Hex(0x0C0E1C), true);
  cairo_move_to(cr, 0, kFilmH);
  for (double x = 0; x <= kFilmW; x += 10) cairo_line_to(cr, x, 500 - 20 * std::sin(x * 0.01 + 1));
  cairo_line_to(cr, kFilmW, kFilmH);
  SetColour(cr, Hex(0x06070E));
  cairo_fill(cr);
  return c;
}

// A caption drawn once onto its own transparent layer; the frames only fade it in.
struct Caption {
  Canvas layer{1, 1};
  double x = 0, y = 0, appear = 0, fade = 1;
};

// The text is measured on a throwaway canvas first, because the layer's size depends on it. The
// padding leaves room for the glow, shadow and outline; `cx` and `cy` give the caption's centre in
// the film.
Caption MakeCaption(const char* text, double size, double cx, double cy, Rgb fill, double appear, double fade) {
  TextStyle style{"Old Standard TT", size, true, false};
  Canvas probe(1, 1);
  TextSize extent = MeasureText(probe.Cr(), text, style);
  const double pad = size * 1.2;
  Caption c{Canvas(int(extent.width + 2 * pad), int(extent.height + 2 * pad)), 0, 0, appear, fade};
  cairo_t* cr = c.layer.Cr();
  double lx = c.layer.Width() / 2.0, ly = c.layer.Height() / 2.0;
  // A soft oval of light behind the words, ending inside the layer so no edge shows.
  cairo_save(cr);
  cairo_translate(cr, lx, ly);
  // Stretches the circle of radius 0.95 * ly to 0.95 * lx sideways, which keeps it inside the
  // layer both ways.
  cairo_scale(cr, lx / ly, 1);
  Glow(cr, 0, 0, ly * 0.95, Hex(0xFFB040), 0.22);
  cairo_restore(cr);
  DrawCentredText(cr, text, style, lx + 2, ly + 3, Hex(0x000000), Rgb{}, 0);
  DrawCentredText(cr, text, style, lx, ly, fill, Hex(0x3A1A04), size * 0.08);
  c.x = cx - lx;
  c.y = cy - ly;
  return c;
}

using Overlay = void (*)(cairo_t*, double t, Rng& rng);

// Changes the caller's `sound`: it is scaled to its peak and faded at the ends here, after all
// mixing. `stills` may be null.
std::vector<std::uint8_t> Render(const Canvas& backdrop, const Canvas& foreground, Track& sound,
                                 const std::vector<Caption>& captions, Overlay overlay, std::uint64_t seed,
                                 std::vector<Canvas>* stills) {
  FilmWriter film(kFilmW, kFilmH, kFps);
  sound.Normalise(0.8);
  sound.FadeEnds(0.05, 0.6);
  // Must come before the first AddFrame, which already writes sound alongside the picture.
  film.SetSound(sound);
  const int frames = int(kFilmSeconds * kFps);
  Canvas frame(kFilmW, kFilmH);
  cairo_t* cr = frame.Cr();
  for (int f = 0; f < frames; ++f) {
    double t = double(f) / kFps;
    // A generator for each frame makes its random details depend on the seed and frame number, not
    // on what earlier frames drew.
    Rng rng(seed + std::uint64_t(f));
    cairo_set_source_surface(cr, backdrop.Surface(), 0, 0);
    // The one canvas serves every frame, so the backdrop replaces the old pixels outright; the
    // later layers need OVER to blend.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    overlay(cr, t, rng);
    cairo_set_source_surface(cr, foreground.Surface(), 0, 0);
    cairo_paint(cr);
    for (const Caption& c : captions) {
      // Zero until the caption's time has come, then eased up to 1. With appear 1.2 and fade 1.6
      // it is half visible at 2.0 s and full at 2.8 s.
      double alpha = Ease((t - c.appear) / c.fade);
      if (alpha <= 0) continue;
      cairo_set_source_surface(cr, c.layer.Surface(), c.x, c.y);
      cairo_paint_with_alpha(cr, alpha);
    }
    // Fade in from black and out to black.
    double dark = std::max(1 - Clamp01(t / 0.8), Clamp01((t - (kFilmSeconds - 1.2)) / 1.0));
    // Black clears over the first 0.8 s, and returns from 6.8 s to be complete at 7.8 s, so the
    // last few frames are wholly black.
    if (dark > 0) {
      cairo_set_source_rgba(cr, 0, 0, 0, dark);
      cairo_paint(cr);
    }
    film.AddFrame(frame);
    // With 160 frames this keeps numbers 20, 60, 100 and 140, the middle of each quarter. Crop
    // makes a separate picture, since `frame` is painted over next time.
    if (stills && f % (frames / 4) == frames / 8) stills->push_back(frame.Crop(0, 0, kFilmW, kFilmH));
  }
  return film.Finish();
}

void OpeningOverlay(cairo_t* cr, double, Rng& rng) {
  for (int i = 0; i < 24; ++i) {  // twinkling
    double x = rng.Uniform(0, kFilmW), y = rng.Uniform(0, 330);
    Glow(cr, x, y, rng.Uniform(2, 5), Hex(0xFFFFFF), rng.Uniform(0.2, 0.8));
  }
}

void ClosingOverlay(cairo_t* cr, double t, Rng&) {
  // Dawn: the sky warms from the horizon while the sun comes up behind the hills.
  double dawn = Ease(t / 5.0);
  cairo_save(cr);
  // Screen can only lighten what is below. The save and restore around it bring back OVER for the
  // sun and dragon.
  cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 520);
  AddStop(p, 0, Hex(0x4A70C0), 0.5 * dawn);
  AddStop(p, 0.75, Hex(0xFF9A50), 0.9 * dawn);
  AddStop(p, 1, Hex(0xFF9A50), 0.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, kFilmW, 520);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // The sun's centre climbs from 470 to 320 in five seconds. The foreground is painted after this
  // overlay and hides whatever is still behind the hills.
  double sun_y = 470 - 150 * dawn;
  Glow(cr, 250, sun_y, 200, Hex(0xFFC870), 0.6 * dawn);
  // The dragon flies off towards the sunrise, wings beating.
  double dx = 820 - 110 * t, dy = 250 + 30 * std::sin(t * 0.8);
  // A beat takes about 0.9 s. Positive values put the wing tips above the body and negative ones
  // below it, as y grows downwards.
  double flap = std::sin(t * 7);
  cairo_save(cr);
  cairo_translate(cr, dx, dy);
  cairo_scale(cr, 0.9, 0.9);
  cairo_move_to(cr, -40, 0);
  cairo_curve_to(cr, -10, -8, 20, -6, 40, 2);
  cairo_curve_to(cr, 20, 8, -10, 8, -40, 0);
  cairo_move_to(cr, -60, 4);
  cairo_line_to(cr, -40, 0);
  cairo_move_to(cr, -5, -2);
  cairo_line_to(cr, -20, -40 * flap);
  cairo_line_to(cr, 20, -30 * flap);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x101018));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

LooseFile MakeOpeningFilm(std::vector<Canvas>* stills) {
  Rng rng(SeedOf("opening film"));
  Canvas backdrop = NightSkyBackdrop(rng, true);
  Track sound(kFilmSeconds);
  // A low swell, then bells as the title appears.
  for (int note : {38, 45, 50, 57}) sound.Add(Pad(NoteFrequency(note), 7.5), 0.2, 0.25, note % 2 ? 0.3 : -0.3);
  // The drum has its own generator, so its noise does not depend on how many numbers the sky drew.
  Rng drum(SeedOf("opening drum"));
  sound.Add(Drum(55, 2.0, drum), 1.2, 0.7, 0);
  const int bells[] = {74, 77, 81, 86, 81, 84};
  // The bells enter from 1.3 s to 3.05 s, moving from left to right, pan -0.5 to 0.5.
  for (int i = 0; i < 6; ++i) sound.Add(BellTone(NoteFrequency(bells[i]), 2.2), 1.3 + i * 0.35, 0.3, -0.5 + 0.2 * i);
  sound.Add(Flute(NoteFrequency(74), 2.5, 0.006), 3.4, 0.25, 0.1);
  sound.Add(Flute(NoteFrequency(72), 1.5, 0.006), 5.4, 0.2, 0.1);
  sound.Reverb(0.45, 0.85, false);
  std::vector<Caption> captions;
  captions.push_back(MakeCaption("Корвельна", 96, kFilmW / 2.0, 110, Hex(0xF2C860), 1.2, 1.6));
  captions.push_back(MakeCaption("тайны старого замка", 30, kFilmW / 2.0, 188, Hex(0xE8DCC0), 3.2, 1.2));
  return {state::kOpeningFilmName,
          Render(backdrop, CastleForeground(), sound, captions, OpeningOverlay, SeedOf("opening frames"), stills)};
}

LooseFile MakeClosingFilm(std::vector<Canvas>* stills) {
  Rng rng(SeedOf("closing film"));
  Canvas backdrop = NightSkyBackdrop(rng, false);
  Track sound(kFilmSeconds);
  const int chords[][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {60, 64, 72}};
  for (int c = 0; c < 4; ++c)
    for (int k = 0; k < 3; ++k) {
      // Chords start 1.8 s apart and the pads last 2.2 s, so each overlaps the next by 0.4 s; the
      // last ends at 7.9 s, within the film. Pads sound an octave below the brass.
      sound.Add(Pad(NoteFrequency(chords[c][k] - 12), 2.2), 0.3 + c * 1.8, 0.2, -0.3 + 0.3 * k);
      sound.Add(Brass(NoteFrequency(chords[c][k]), 1.6), 0.3 + c * 1.8, 0.12, 0.2);
    }
  const int tune[] = {72, 74, 76, 79, 77, 76, 74, 72};
  for (int i = 0; i < 8; ++i) sound.Add(Flute(NoteFrequency(tune[i]), 0.85, 0.006), 0.6 + i * 0.85, 0.28, 0.1);
  sound.Reverb(0.4, 0.84, false);
  std::vector<Caption> captions;
  captions.push_back(MakeCaption("Конец", 90, kFilmW / 2.0, 110, Hex(0xF2C860), 1.5, 1.5));
  captions.push_back(MakeCaption("Спасибо за игру!", 34, kFilmW / 2.0, 190, Hex(0xF4E8D0), 3.0, 1.2));
  return {state::kClosingFilmName,
          Render(backdrop, CastleForeground(), sound, captions, ClosingOverlay, SeedOf("closing frames"), stills)};
}

}  // namespace mkdemo
