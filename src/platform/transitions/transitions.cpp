/*
 * Draws the frames between two pictures and hands out the effects that make them. Draw settles the
 * two ends and unsuitable pictures itself, so an effect's DrawFrame gets a Frame whose three
 * pictures match in size and format. The Frame looks up each picture's first row and pitch once,
 * and the effects then reach and copy rows by plain arithmetic. Effects are cached per kind, so
 * lists that name the same kind share one object.
 */
#include "platform/transitions/transitions.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/transitions/transition_kinds.h"

namespace platform {

double SmoothStep(double t) {
  // Callers may pass times outside 0..1: a block that has not started gives a negative value and
  // stays at 0, a finished one stays at 1. Inside the range, 0.25 becomes 0.0625 * 2.5 = 0.15625.
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

TransitionEffect::Frame::Frame(const Picture& from_picture, const Picture& to_picture, Picture& out_picture)
    : from(from_picture),
      to(to_picture),
      out(out_picture),
      width(to_picture.Width()),
      height(to_picture.Height()),
      from_rows{from_picture.Row(0), from_picture.Pitch()},
      to_rows{to_picture.Row(0), to_picture.Pitch()},
      out_rows{out_picture.Row(0), out_picture.Pitch()} {}

void TransitionEffect::Frame::Copy(const Picture& src, int src_x, int src_y, int x, int y, int count) const {
  // Pieces that have shrunk to nothing arrive with a count of zero; a negative count would become
  // a huge size once converted for memcpy.
  if (count <= 0) return;
  // The source is recognised by address, so `src` must be this frame's own `from` or `to`;
  // anything else would read rows of `to`.
  const std::uint32_t* source = &src == &from ? From(src_y) : To(src_y);
  std::memcpy(Out(y) + x, source + src_x, static_cast<std::size_t>(count) * 4);
}

void TransitionEffect::Draw(const Picture& from, const Picture& to, double progress, Picture& out) const {
  const bool fits = !to.Empty() && from.Width() == to.Width() && from.Height() == to.Height() &&
                    out.Width() == to.Width() && out.Height() == to.Height() && from.Format() == PixelFormat::Bits32 &&
                    to.Format() == PixelFormat::Bits32 && out.Format() == PixelFormat::Bits32;
  // The fit is tested ahead of the start of the transition, so mismatched pictures show `to` even
  // at progress 0.
  if (!fits || progress >= 1.0) {
    to.Draw(out, 0, 0);
    return;
  }
  if (progress <= 0.0) {
    from.Draw(out, 0, 0);
    return;
  }
  DrawFrame(Frame(from, to, out), progress);
}

std::shared_ptr<const TransitionEffect> MakeTransition(TransitionKind kind) {
  // Built on first use: some effects precompute a map of the screen.
  static std::array<std::shared_ptr<const TransitionEffect>, 10> made;
  // The kind's value is the index, so the array needs one slot per enumerator. The reference lets
  // the assignments below fill the slot itself.
  auto& effect = made[static_cast<std::size_t>(kind)];
  if (!effect) {
    switch (kind) {
      case TransitionKind::Blend:
        effect = NewBlendTransition();
        break;
      case TransitionKind::Block:
        effect = NewBlockTransition();
        break;
      case TransitionKind::Circle:
        effect = NewCircleTransition();
        break;
      case TransitionKind::Diagonal:
        effect = NewDiagonalTransition();
        break;
      case TransitionKind::Drip:
        effect = NewDripTransition();
        break;
      case TransitionKind::Fuse:
        effect = NewFuseTransition();
        break;
      case TransitionKind::Push:
        effect = NewPushTransition();
        break;
      case TransitionKind::Radial:
        effect = NewRadialTransition();
        break;
      case TransitionKind::Roll:
        effect = NewRollTransition();
        break;
      case TransitionKind::Waterfall:
        effect = NewWaterfallTransition();
        break;
    }
  }
  return effect;
}

TransitionList::TransitionList(std::span<const TransitionKind> kinds) {
  for (TransitionKind kind : kinds) effects_.push_back(MakeTransition(kind));
}

}  // namespace platform
