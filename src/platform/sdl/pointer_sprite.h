#pragma once
#include <memory>
#include <optional>

#include "platform/forms/cursor.h"
#include "platform/graphics/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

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

  // Draws over what the renderer holds; the game's picture of `picture_size` lies at
  // `picture_in_output` in the renderer's output.
  void Draw(SDL_Renderer* renderer, const Rect& picture_in_output, Size picture_size);

 private:
  void Forget();

  std::shared_ptr<const CursorImage> image_;
  std::optional<Point> at_;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* texture_renderer_ = nullptr;
  Size texture_size_;
  Point hotspot_;
};

}  // namespace platform
