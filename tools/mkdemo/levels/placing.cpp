/*
 * Places the pieces of a level: first the objects, then covers for some of them, then decoys and
 * loose covers, and last sorts them far to near. A trial piece is built and tested without
 * touching those already there; Add is the one way in, and it counts the object pixels newly
 * hidden, blends the piece with the plate and stores it. The random choices come from one
 * generator seeded by the level number, so an added or reordered draw changes those that follow.
 */
#include "levels/placing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/cover.h"
#include "levels/scene_bounds.h"
#include "rng.h"

namespace mkdemo {

namespace {

// Where no object's frames may lie: under the scroll's strip (whose pixels come back from
// the clean scene whenever the scroll is drawn), with a margin, and under the caption.
constexpr Box kKeepOut[] = {
    {game::kScrollStrip.x, game::kScrollStrip.y - 12, game::kScrollStrip.width + 14, game::kScrollStrip.height + 12},
    {0, game::kCaptionTop, kScreenW, 40}};

// However much covers it, an object keeps at least this share of itself in view.
constexpr double kLeastVisible = 0.55;
// Below these, a thing is too small to make out.
constexpr double kSmallestObject = 34, kSmallestDecoy = 26;

Shadow ShadowOf(Cover cover) {
  switch (cover) {
    case Cover::Stones:
    case Cover::Coins:
    case Cover::Books:
    case Cover::Cloth:
    case Cover::Sack:
    case Cover::Pot:
      return Shadow::Contact;
    default:
      return Shadow::None;
  }
}

// Serves a single Run, which moves the pieces out. Surfaces are held as pointers into
// scene_.surfaces, so that vector must not change meanwhile. pieces_ and surfaces_ grow together,
// and the per-object vectors share the index of the plan's objects.
class Placer {
 public:
  Placer(const LevelPlan& plan, Scene& scene)
      : plan_(plan), scene_(scene), bounds_(BoundsOf(plan.number)), rng_(SeedOf("placement", plan.number)) {
    // A thing listed twice in the plan comes up twice as often.
    for (Thing t : plan.strewn) decoys_.push_back(&Info(t));
  }

  Placement Run();

 private:
  const Surface* ChooseSurface(const ThingInfo& info);
  std::optional<Piece> Put(Thing thing, int tint, PieceKind kind, const Surface& surface, double bx, double by,
                           double shrink);
  std::optional<Piece> PutAnywhere(Thing thing, int tint, PieceKind kind, const Surface& surface, double shrink);
  bool Fits(const Piece& piece, const Surface& surface) const;
  int NewlyHidden(const Piece& piece, std::size_t object, bool mark);
  bool KeepsObjectsInView(const Piece& piece);
  void Add(Piece piece, const Surface* surface);
  void PlaceObject(std::size_t index);
  void CoverObject(std::size_t index, double least, double most);
  std::optional<Piece> CoverPiece(Cover kind, const Piece& object, double w, double h);
  void StrewDecoys(int count);
  void StrewCovers(int count);
  void Hook(double x, double y);

  const LevelPlan& plan_;
  Scene& scene_;
  const SceneBounds bounds_;
  Rng rng_;
  std::vector<const ThingInfo*> decoys_;
  std::vector<Piece> pieces_;
  std::vector<const Surface*> surfaces_;  // each piece's place; none for covers
  // For each object: its piece, its place, and which of its solid pixels something hides.
  std::vector<std::size_t> object_pieces_;
  std::vector<const Surface*> object_surfaces_;
  std::vector<std::vector<std::uint8_t>> hidden_;
  // solid_ counts an object's solid pixels, covered_ those marked in hidden_; the two records of
  // hiding must change together, as they do in Add.
  std::vector<int> solid_, covered_;
};

// Places kept for the thing's family win over all others, whatever way it rests; failing those, an
// open surface is drawn by weight. Returns null when there is neither.
const Surface* Placer::ChooseSurface(const ThingInfo& info) {
  std::vector<const Surface*> open, kept;
  std::vector<double> weights;
  for (const Surface& s : scene_.surfaces) {
    if (!s.families.empty()) {
      if (std::find(s.families.begin(), s.families.end(), info.family) != s.families.end()) kept.push_back(&s);
      continue;
    }
    if (!(s.kind & info.rests)) continue;
    open.push_back(&s);
    // Tables, shelves and stumps gather more than their share: that is where things are put.
    weights.push_back(s.kind == kOnGround ? s.area.w * std::max(s.area.h, 1) / 240.0
                      : s.kind == kOnWall ? 1.5 * std::max(s.area.w, 40)
                                          : 2.5 * std::max(s.area.w, 40));
  }
  if (!kept.empty()) return kept[std::size_t(rng_.Int(0, int(kept.size()) - 1))];
  if (open.empty()) return nullptr;
  // Walks the weights until the draw is used up: with weights 400 and 250, a draw of 500 leaves
  // 100 after the first and ends on the second.
  double pick = rng_.Uniform(0, std::accumulate(weights.begin(), weights.end(), 0.0));
  for (std::size_t i = 0; i < open.size(); ++i)
    if ((pick -= weights[i]) <= 0) return open[i];
  return open.back();
}

// Builds a trial piece with its foot, or its hook, at (bx, by) and returns it only if it Fits.
// Nothing in the Placer but the generator changes, so a caller may drop the piece and try again.
std::optional<Piece> Placer::Put(Thing thing, int tint, PieceKind kind, const Surface& surface, double bx, double by,
                                 double shrink) {
  const ThingInfo& info = Info(thing);
  // Size follows depth: scales 0.6 and 1 give 0.8 halfway down the area. An area without height,
  // such as a rail, takes near_scale.
  const double t = surface.area.h > 0 ? std::clamp((by - surface.area.y) / surface.area.h, 0.0, 1.0) : 1.0;
  const double depth = surface.far_scale + (surface.near_scale - surface.far_scale) * t;
  const double smallest = kind == PieceKind::Object ? kSmallestObject : kSmallestDecoy;
  // The floor comes after all the factors, so neither depth nor shrink can undercut it: 56 pixels
  // at depth 0.5, the rest being 1, make 28, which a decoy keeps but an object raises to 34.
  const double size = std::max(
      smallest, scene_.object_size * plan_.difficulty.size * info.size * depth * shrink * rng_.Uniform(0.9, 1.1));
  const bool hung = surface.kind == kOnWall;
  Piece piece;
  piece.kind = kind;
  double angle = 0;
  if (hung) {
    angle = rng_.Uniform(-0.1, 0.1);
    piece.shadow = Shadow::Hung;
  } else if (info.pose == Pose::Stand && !rng_.Chance(0.12)) {
    angle = rng_.Uniform(-0.12, 0.12);
    piece.shadow = Shadow::Contact;
  } else {
    // Lying things lie at any turn; now and then a standing one has toppled.
    angle = info.pose == Pose::Stand ? (rng_.Chance(0.5) ? 1 : -1) * rng_.Uniform(1.3, 1.8) : rng_.Uniform(-1.1, 1.1);
    piece.shadow = Shadow::Cast;
  }
  Box ink;
  piece.layer = ThingLayer(thing, tint, size, angle, ink);
  const double middle = ink.x + ink.w / 2.0;
  if (hung) {
    piece.x = int(std::lround(bx - middle));
    // The ink starts 7 pixels below the hook and the cord drawn by Hook reaches 9, so the cord's
    // end is tucked behind the thing.
    piece.y = int(std::lround(by + 7 - ink.y));
  } else {
    const double sink = surface.kind == kOnGround ? ink.h * 0.06 : 1;
    piece.x = int(std::lround(bx - middle));
    piece.y = int(std::lround(by - (ink.y + ink.h) + sink));
  }
  piece.ink = {piece.x + ink.x, piece.y + ink.y, ink.w, ink.h};
  // A lower foot is nearer and gets a larger z; the tiny random part separates pieces on the same
  // line.
  piece.z = by + rng_.Uniform(0, 0.01);
  piece.foot_x = bx;
  piece.foot_y = by;
  if (!Fits(piece, surface)) return std::nullopt;
  return piece;
}

std::optional<Piece> Placer::PutAnywhere(Thing thing, int tint, PieceKind kind, const Surface& surface, double shrink) {
  const double bx = surface.area.x + rng_.Uniform(0, surface.area.w);
  const double by = surface.area.y + rng_.Uniform(0, surface.area.h);
  return Put(thing, tint, kind, surface, bx, by, shrink);
}

// Goes from the tests for any piece to those for objects alone. How much a piece hides is not
// judged here but in KeepsObjectsInView.
bool Placer::Fits(const Piece& piece, const Surface& surface) const {
  const Box& k = piece.ink;
  if (k.x < 0 || k.y < 0 || k.x + k.w > kScreenW || k.y + k.h > kScreenH) return false;
  if (bounds_.sky_bottom && k.y < bounds_.sky_bottom) return false;
  for (const Box& pane : bounds_.panes)
    if (pane.w && Overlaps(k, pane)) return false;
  // A place kept for a family skips this test, since it may lie in a blocked box, as lilies do on
  // water.
  if (surface.families.empty())
    for (const Clear& clear : scene_.keep_clear)
      if ((clear.blocks & surface.kind) && Overlaps(k, clear.box)) return false;
  if (piece.kind != PieceKind::Object) return true;
  // The frame must be on the screen too, which holds an object's ink 14 pixels from the edges.
  // With the gap of 4 asked below, the inks of two objects are at least 32 pixels apart, across or
  // down.
  const Box frame = FrameBox(piece);
  if (frame.x < 0 || frame.y < 0 || frame.x + frame.w > kScreenW || frame.y + frame.h > kScreenH) return false;
  for (const Box& out : kKeepOut)
    if (Overlaps(frame, out)) return false;
  // An object's frames cover its box whole, so no other object may show inside it.
  for (std::size_t i : object_pieces_)
    if (Overlaps(Grown(frame, 4), FrameBox(pieces_[i]))) return false;
  return true;
}

// Counts the object's solid pixels that the piece would hide and nothing hid before, so two covers
// over one pixel count once. With `mark` false it is a trial and leaves hidden_ as it was.
int Placer::NewlyHidden(const Piece& piece, std::size_t object, bool mark) {
  const Piece& o = pieces_[object_pieces_[object]];
  if (piece.z <= o.z || !Overlaps(piece.ink, o.ink)) return 0;
  const int x0 = std::max(piece.ink.x, o.ink.x), x1 = std::min(piece.ink.x + piece.ink.w, o.ink.x + o.ink.w);
  const int y0 = std::max(piece.ink.y, o.ink.y), y1 = std::min(piece.ink.y + piece.ink.h, o.ink.y + o.ink.h);
  std::vector<std::uint8_t>& hidden = hidden_[object];
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    // Taking off a layer's corner turns screen coordinates into its own: screen x 210 is column 10
    // of a layer at 200.
    const std::uint32_t* over = piece.layer.Row(y - piece.y);
    const std::uint32_t* under = o.layer.Row(y - o.y);
    for (int x = x0; x < x1; ++x) {
      const std::size_t at = std::size_t(y - o.y) * std::size_t(o.layer.Width()) + std::size_t(x - o.x);
      if (!Solid(under[x - o.x]) || hidden[at] || !Solid(over[x - piece.x])) continue;
      ++count;
      if (mark) hidden[at] = 1;
    }
  }
  return count;
}

// Guards all the objects, not just the one a cover is meant for. Of 1000 solid pixels 450 may go:
// with 300 hidden, a piece hiding 160 more is refused.
bool Placer::KeepsObjectsInView(const Piece& piece) {
  for (std::size_t i = 0; i < object_pieces_.size(); ++i)
    if (covered_[i] + NewlyHidden(piece, i, false) > (1 - kLeastVisible) * solid_[i]) return false;
  return true;
}

// Takes a piece that has passed its tests, as nothing here is undone later. A null surface marks a
// cover, which StrewDecoys then passes over as an anchor.
void Placer::Add(Piece piece, const Surface* surface) {
  for (std::size_t i = 0; i < object_pieces_.size(); ++i) covered_[i] += NewlyHidden(piece, i, true);
  // Haze is at full strength for a foot at y 300 or higher up, half at 450 and gone from 600 down.
  // Blending comes before Hook, so a hook does not colour the thing hanging on it.
  BlendIntoScene(piece, scene_.plate, scene_.light, plan_.difficulty.blend, scene_.haze,
                 scene_.haze_strength * std::clamp(1 - (piece.foot_y - 300) / 300.0, 0.0, 1.0));
  if (piece.shadow == Shadow::Hung) Hook(piece.foot_x, piece.foot_y);
  pieces_.push_back(std::move(piece));
  surfaces_.push_back(surface);
}

// A hook for a hung thing, with the loop of cord it hangs by.
void Placer::Hook(double x, double y) {
  cairo_t* cr = scene_.plate.Cr();
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x, y + 9);
  cairo_set_source_rgba(cr, 0.2, 0.14, 0.08, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
  SetColour(cr, Hex(0x3A2E26));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0xA89070), 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Must run for indexes 0, 1, 2 and so on in turn, as the per-object vectors are filled by
// push_back.
void Placer::PlaceObject(std::size_t index) {
  const HiddenObject& o = plan_.objects[index];
  const ThingInfo& info = Info(o.thing);
  // The shrink changes once in 100 tries, by whole-number division: 1 for the first hundred, 0.97
  // for the next, about 0.78 for the last.
  for (int attempt = 0; attempt < 900; ++attempt) {
    const Surface* surface = ChooseSurface(info);
    // The surfaces stay the same between tries, so trying again would not help.
    if (!surface) break;
    // A crowded scene takes a slightly smaller thing.
    std::optional<Piece> piece =
        PutAnywhere(o.thing, o.tint, PieceKind::Object, *surface, std::pow(0.97, attempt / 100));
    if (!piece) continue;
    piece->object = int(index);
    const Box ink = InkOf(piece->layer);
    int solid = 0;
    for (int y = ink.y; y < ink.y + ink.h; ++y)
      for (int x = ink.x; x < ink.x + ink.w; ++x) solid += Solid(piece->layer.Row(y)[x]);
    hidden_.emplace_back(std::size_t(piece->layer.Width() * piece->layer.Height()), 0);
    Add(std::move(*piece), surface);
    solid_.push_back(solid);
    covered_.push_back(0);
    // Registered only after Add, so the object is not tested against itself and the last index is
    // its own.
    object_pieces_.push_back(pieces_.size() - 1);
    object_surfaces_.push_back(surface);
    return;
  }
  throw std::runtime_error("level " + std::to_string(plan_.number) + ": no room for object " + std::to_string(index));
}

// Builds a cover with its foot a little below the object's and a z 0.5 larger, so it is drawn in
// front. Gives nothing when the layer has no solid pixel or the ink leaves the screen; CoverObject
// relies on that screen test, as it does not call Fits for these covers.
std::optional<Piece> Placer::CoverPiece(Cover kind, const Piece& object, double w, double h) {
  Piece piece;
  piece.kind = PieceKind::Cover;
  piece.shadow = ShadowOf(kind);
  int fx = 0, fy = 0;
  piece.layer = CoverLayer(kind, w, h, scene_, rng_, fx, fy);
  const Box ink = InkOf(piece.layer);
  if (ink.w == 0) return std::nullopt;
  piece.foot_x = object.foot_x + rng_.Uniform(-0.35, 0.35) * object.ink.w;
  piece.foot_y = object.foot_y + rng_.Uniform(1, 5);
  piece.x = int(std::lround(piece.foot_x - fx));
  piece.y = int(std::lround(piece.foot_y - fy));
  piece.ink = {piece.x + ink.x, piece.y + ink.y, ink.w, ink.h};
  piece.z = object.z + 0.5;
  const Box& k = piece.ink;
  if (k.x < 0 || k.y < 0 || k.x + k.w > kScreenW || k.y + k.h > kScreenH) return std::nullopt;
  return piece;
}

// Hides between `least` and `most` of the object behind a cover or a decoy in front of it.
void Placer::CoverObject(std::size_t index, double least, double most) {
  // This reference points into pieces_, which Add may reallocate, so the function returns straight
  // after Add.
  const Piece& object = pieces_[object_pieces_[index]];
  const Surface& surface = *object_surfaces_[index];
  if (surface.kind == kOnWall || surface.covers.empty()) return;
  // The first guess is a little over the middle of the range: 0.2 to 0.4 starts the cover at 0.38
  // of the object's height. Misses stretch it by 1.25 or shrink it by 0.8, and after 16 tries the
  // object stays as it is.
  double height = (least + most) / 2 + 0.08;
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::optional<Piece> cover;
    if (!decoys_.empty() && surface.families.empty() && rng_.Chance(0.3)) {
      const ThingInfo& info = *decoys_[std::size_t(rng_.Int(0, int(decoys_.size()) - 1))];
      if (!(surface.kind & info.rests)) continue;
      const double side = (rng_.Chance(0.5) ? 1 : -1) * rng_.Uniform(0.25, 0.6) * object.ink.w;
      cover = Put(info.thing, rng_.Int(0, 3), PieceKind::Decoy, surface, object.foot_x + side,
                  object.foot_y + rng_.Uniform(2, 8), 1.0);
      if (cover) cover->z = std::max(cover->z, object.z + 0.5);
    } else {
      const Cover kind = surface.covers[std::size_t(rng_.Int(0, int(surface.covers.size()) - 1))];
      cover = CoverPiece(kind, object, object.ink.w * rng_.Uniform(0.8, 1.3), object.ink.h * height);
    }
    if (!cover) continue;
    // Includes what earlier pieces hide: 100 pixels and 250 new ones of 1000 make 0.35.
    const double hidden = double(covered_[index] + NewlyHidden(*cover, index, false)) / solid_[index];
    if (hidden < least) {
      height *= 1.25;
      continue;
    }
    if (hidden > most) {
      height *= 0.8;
      continue;
    }
    if (!KeepsObjectsInView(*cover)) continue;
    const bool decoy = cover->kind == PieceKind::Decoy;
    Add(std::move(*cover), decoy ? &surface : nullptr);
    return;
  }
}

// Decoys lie about in heaps as much as alone: half of them go beside something already there.
void Placer::StrewDecoys(int count) {
  std::map<Thing, int> strewn;
  for (int d = 0; d < count && !decoys_.empty(); ++d)
    for (int attempt = 0; attempt < 40; ++attempt) {
      const ThingInfo& info = *decoys_[std::size_t(rng_.Int(0, int(decoys_.size()) - 1))];
      // Two of a kind at most: a scene of a dozen shields is no longer a scene.
      if (strewn[info.thing] >= 2) continue;
      std::optional<Piece> piece;
      const Surface* surface = nullptr;
      // Any earlier piece may be drawn, but a cover or a hung thing fails the test below, and the
      // decoy goes to a surface of its own.
      const std::size_t anchor = std::size_t(rng_.Int(0, int(pieces_.size()) - 1));
      if (rng_.Chance(0.5) && surfaces_[anchor] && surfaces_[anchor]->kind != kOnWall &&
          (surfaces_[anchor]->kind & info.rests)) {
        surface = surfaces_[anchor];
        const Piece& near = pieces_[anchor];
        const Box& a = surface->area;
        // Beside a piece 50 pixels wide the foot lands 20 to 50 pixels to the left or right,
        // clamped so that it stays on the surface.
        const double bx = std::clamp(near.foot_x + (rng_.Chance(0.5) ? 1 : -1) * rng_.Uniform(0.4, 1.0) * near.ink.w,
                                     double(a.x), double(a.x + a.w));
        const double by = std::clamp(near.foot_y + rng_.Uniform(-14, 14), double(a.y), double(a.y + a.h));
        piece = Put(info.thing, rng_.Int(0, 3), PieceKind::Decoy, *surface, bx, by, 1.0);
      } else {
        surface = ChooseSurface(info);
        if (surface) piece = PutAnywhere(info.thing, rng_.Int(0, 3), PieceKind::Decoy, *surface, 1.0);
      }
      // A decoy that fails 40 times is left out, so a full scene gets fewer than `count`.
      if (!piece || !KeepsObjectsInView(*piece)) continue;
      Add(std::move(*piece), surface);
      ++strewn[info.thing];
      break;
    }
}

// Grass, stones and the like about the ground, which hide decoys as well as objects.
void Placer::StrewCovers(int count) {
  std::vector<const Surface*> grounds;
  for (const Surface& s : scene_.surfaces)
    if (s.kind == kOnGround && !s.covers.empty()) grounds.push_back(&s);
  if (grounds.empty()) return;
  for (int c = 0; c < count; ++c)
    for (int attempt = 0; attempt < 10; ++attempt) {
      const Surface& s = *grounds[std::size_t(rng_.Int(0, int(grounds.size()) - 1))];
      // CoverPiece wants an object to stand before; this one-pixel spot serves, and its small ink
      // keeps the sideways shift under half a pixel.
      Piece at;
      at.foot_x = s.area.x + rng_.Uniform(0, s.area.w);
      at.foot_y = s.area.y + rng_.Uniform(0, s.area.h);
      at.ink = {int(at.foot_x), int(at.foot_y), 1, 1};
      at.z = at.foot_y;
      const double depth = s.far_scale + (s.near_scale - s.far_scale) * (at.foot_y - s.area.y) / s.area.h;
      const Cover kind = s.covers[std::size_t(rng_.Int(0, int(s.covers.size()) - 1))];
      // A sack stands taller than it is wide; the rest spread.
      const bool tall = kind == Cover::Sack || kind == Cover::Pot;
      const double w = scene_.object_size * depth * (tall ? rng_.Uniform(0.6, 0.9) : rng_.Uniform(0.7, 1.5));
      std::optional<Piece> piece =
          CoverPiece(kind, at, w, w * (tall ? rng_.Uniform(0.95, 1.2) : rng_.Uniform(0.4, 0.75)));
      if (!piece) continue;
      piece->z = at.z + 0.5;
      if (!Fits(*piece, s) || !KeepsObjectsInView(*piece)) continue;
      Add(std::move(*piece), nullptr);
      break;
    }
}

// The order matters: hiding is counted only for objects already registered, so all of them go
// first, and StrewDecoys draws its anchors from the pieces already there.
Placement Placer::Run() {
  for (std::size_t i = 0; i < plan_.objects.size(); ++i) PlaceObject(i);
  const Difficulty& d = plan_.difficulty;
  for (std::size_t i = 0; i < plan_.objects.size(); ++i)
    if (rng_.Chance(d.covered_share)) CoverObject(i, d.cover_least, d.cover_most);
  StrewDecoys(d.decoys);
  StrewCovers(plan_.theme == Theme::Forest ? 40 : plan_.theme == Theme::Lair ? 16 : 6);

  // Drawing order: far to near; the sort keeps ties in the order they came.
  std::vector<std::size_t> order(pieces_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pieces_[a].z < pieces_[b].z; });
  Placement placement;
  placement.objects.resize(plan_.objects.size());
  for (std::size_t i : order) {
    // The size before push_back is the index this piece is about to get. No entry stays unset,
    // since PlaceObject throws when an object finds no room.
    if (pieces_[i].kind == PieceKind::Object)
      placement.objects[std::size_t(pieces_[i].object)] = placement.pieces.size();
    placement.pieces.push_back(std::move(pieces_[i]));
  }
  return placement;
}

}  // namespace

Placement PlaceThings(const LevelPlan& plan, Scene& scene) { return Placer(plan, scene).Run(); }

}  // namespace mkdemo
