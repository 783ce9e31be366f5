#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/picture.h"

namespace platform {

// A show transition: the pictures between the one a player saw before a form showed and
// the form's own.
class TransitionEffect {
 public:
  virtual ~TransitionEffect() = default;
  // The effect's name as the game's transition list names it ("blend", "fuse", ...).
  virtual const char* Name() const = 0;

  // Draws the picture at `progress` (0 to 1) into `out`: exactly `from` at 0 and
  // exactly `to` at 1. The three pictures are 32-bit and of one size; pictures that are
  // not are shown without an effect (`to` as it is).
  void Draw(const Picture& from, const Picture& to, double progress, Picture& out) const;

  // The rows of one frame, all of one width and height.
  struct Frame {
    Frame(const Picture& from_picture, const Picture& to_picture, Picture& out_picture);
    const Picture& from;
    const Picture& to;
    Picture& out;
    int width;
    int height;
    const std::uint32_t* From(int y) const { return RowOf(from_rows, y); }
    const std::uint32_t* To(int y) const { return RowOf(to_rows, y); }
    std::uint32_t* Out(int y) const { return const_cast<std::uint32_t*>(RowOf(out_rows, y)); }
    // Copies `count` pixels of row `src_y` of `src` from column `src_x` to row `y` at `x` of out.
    void Copy(const Picture& src, int src_x, int src_y, int x, int y, int count) const;

   private:
    // The first row and the distance between rows, so that finding a row costs no call.
    struct Rows {
      const std::uint8_t* first;
      int pitch;
    };
    static const std::uint32_t* RowOf(const Rows& rows, int y) {
      return reinterpret_cast<const std::uint32_t*>(rows.first + static_cast<std::ptrdiff_t>(y) * rows.pitch);
    }
    Rows from_rows, to_rows, out_rows;
  };

 protected:
  // Called for a progress strictly between 0 and 1.
  virtual void DrawFrame(const Frame& frame, double progress) const = 0;
};

enum class TransitionKind { Blend, Block, Circle, Diagonal, Drip, Fuse, Push, Radial, Roll, Waterfall };

// The effect of a kind, one shared instance each (effects keep no state of a showing).
std::shared_ptr<const TransitionEffect> MakeTransition(TransitionKind kind);

// A form's list of transition effects, from which its show transition is picked.
class TransitionList {
 public:
  explicit TransitionList(std::span<const TransitionKind> kinds);
  int Count() const { return static_cast<int>(effects_.size()); }
  const std::shared_ptr<const TransitionEffect>& operator[](int index) const { return effects_.at(index); }

 private:
  std::vector<std::shared_ptr<const TransitionEffect>> effects_;
};

// Motion that starts and ends gently: 0 -> 0, 1 -> 1, flat at both ends.
double SmoothStep(double t);

}  // namespace platform
