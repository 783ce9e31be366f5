#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/forms/cursor.h"
#include "platform/graphics/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace platform {

// The cursor drawn by the game over its own picture, where a pad or a finger put the pointer:
// the desktop shows its cursor where the mouse is, and on some desktops none at all while no
// mouse is attached. It has the installed cursor's image at the desktop's own cursor size, or
// an arrow where none is installed.
class PointerSprite {
 public:
  PointerSprite() = default;
  ~PointerSprite();
  PointerSprite(const PointerSprite&) = delete;
  PointerSprite& operator=(const PointerSprite&) = delete;

  // null: the arrow.
  void SetImage(std::shared_ptr<const CursorImage> cursor);
  // A client point of the game's picture, or none to draw nothing.
  void ShowAt(std::optional<Point> client_point) { at_ = client_point; }
  bool Showing() const { return at_.has_value(); }

  // The output pixels the sprite covers when the game's picture of `picture_size` lies at
  // `picture_in_output`; empty while it does not show.
  Rect Place(const Rect& picture_in_output, Size picture_size);
  // Draws over what the renderer holds.
  void Draw(SDL_Renderer* renderer, const Rect& picture_in_output, Size picture_size);
  // Blends the sprite into 32-bit output pixels (`out` of `out_size`) at `place`, as Place
  // gave it; what lies outside the output is left out.
  void Draw(std::uint8_t* out, int out_pitch, Size out_size, const Rect& place);
  // Lets go of the renderer's texture, before the renderer goes.
  void ForgetRenderer();

 private:
  // The sprite's pixels (ARGB), made when first needed; null where they cannot be made.
  SDL_Surface* Image();
  void Forget();

  std::shared_ptr<const CursorImage> image_;
  std::optional<Point> at_;
  SDL_Surface* pixels_ = nullptr;
  Point hotspot_;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* texture_renderer_ = nullptr;
};

}  // namespace platform
