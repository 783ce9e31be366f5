/*
 * Builds the pointer's pixels once, as an ARGB surface, and draws them either through a renderer
 * texture or straight into output memory. Place fixes the position for both ways, and the surface
 * is made on first use. A new image drops surface and texture together, while a change of renderer
 * drops only the texture.
 */
#include "platform/sdl/pointer_sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace platform {
namespace {

// The desktop's arrow, drawn by hand: '#' its outline, 'o' its face, the rest clear.
constexpr const char* kArrow[] = {
    "#           ", "##          ", "#o#         ", "#oo#        ", "#ooo#       ", "#oooo#      ", "#ooooo#     ",
    "#oooooo#    ", "#ooooooo#   ", "#oooooooo#  ", "#ooooooooo# ", "#oooooo#####", "#ooo#oo#    ", "#oo# #oo#   ",
    "#o#  #oo#   ", "##    #oo#  ", "#     #oo#  ", "       #oo# ", "        ##  ",
};

SDL_Surface* ArrowPixels() {
  const int width = 12;
  const int height = static_cast<int>(std::size(kArrow));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) {
      const char c = kArrow[y][x];
      row[x] = c == '#' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u;
    }
  }
  return surface;
}

// The view only borrows the picture's memory, and the conversion copies it, so the result no
// longer depends on the picture. Null, for an empty image, one not of 4 bytes a pixel or a failed
// conversion, makes Image fall back to the arrow.
SDL_Surface* CursorPixels(const CursorImage& cursor) {
  const Picture& image = cursor.image;
  if (image.Empty() || image.BytesPerPixel() != 4) return nullptr;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Row(0)), image.Width(),
                                                         image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_BGRA32);
  SDL_Surface* pixels = view ? SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(view);
  return pixels;
}

// `over` (ARGB, straight alpha) laid over `under`, whose fourth byte stays as it was.
std::uint32_t Over(std::uint32_t over, std::uint32_t under) {
  const std::uint32_t alpha = over >> 24;
  std::uint32_t out = under & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t s = (over >> shift) & 0xFFu;
    const std::uint32_t d = (under >> shift) & 0xFFu;
    // Adding 127 rounds the division to nearest: 200 over 100 at alpha 128 gives (25600 + 12700 +
    // 127) / 255 = 150. Alpha 255 gives exactly `s`, alpha 0 exactly `d`.
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

}  // namespace

PointerSprite::~PointerSprite() { Forget(); }

void PointerSprite::SetImage(std::shared_ptr<const CursorImage> cursor) {
  // Pointers are compared, not pixels, so setting the same cursor again keeps the surface and
  // texture.
  if (cursor == image_) return;
  image_ = std::move(cursor);
  Forget();
}

void PointerSprite::ForgetRenderer() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  texture_renderer_ = nullptr;
}

void PointerSprite::Forget() {
  ForgetRenderer();
  if (pixels_) SDL_FreeSurface(pixels_);
  pixels_ = nullptr;
}

SDL_Surface* PointerSprite::Image() {
  if (pixels_) return pixels_;
  pixels_ = image_ ? CursorPixels(*image_) : nullptr;
  // The arrow's hotspot is its tip, at 0, 0.
  hotspot_ = pixels_ ? Point{image_->hotspot_x, image_->hotspot_y} : Point{};
  if (!pixels_) pixels_ = ArrowPixels();
  return pixels_;
}

Rect PointerSprite::Place(const Rect& picture_in_output, Size picture_size) {
  if (!at_ || picture_size.width <= 0 || picture_size.height <= 0) return Rect{};
  // Image comes first because it also sets hotspot_, which the result needs.
  const SDL_Surface* image = Image();
  if (!image) return Rect{};
  // The middle of the client pixel, as the desktop puts its own cursor there.
  const int x = picture_in_output.x + (2 * at_->x + 1) * picture_in_output.width / (2 * picture_size.width);
  // Doubling keeps the half pixel in whole numbers. Across, point 512 of 1024 shown 1440 wide at
  // 240 gives 240 + 1025 * 1440 / 2048 = 960. Only the position is scaled; the sprite keeps its
  // own size.
  const int y = picture_in_output.y + (2 * at_->y + 1) * picture_in_output.height / (2 * picture_size.height);
  return Rect{x - hotspot_.x, y - hotspot_.y, image->w, image->h};
}

void PointerSprite::Draw(SDL_Renderer* renderer, const Rect& picture_in_output, Size picture_size) {
  const Rect place = Place(picture_in_output, picture_size);
  if (place.width <= 0 || place.height <= 0) return;
  // A texture belongs to the renderer that made it, so another renderer needs a new one. When
  // creation fails texture_renderer_ stays null, and the next draw tries again.
  if (texture_renderer_ != renderer) {
    ForgetRenderer();
    texture_ = SDL_CreateTextureFromSurface(renderer, Image());
    texture_renderer_ = texture_ ? renderer : nullptr;
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  }
  const SDL_Rect dest{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer, texture_, nullptr, &dest);
}

void PointerSprite::Draw(std::uint8_t* out, int out_pitch, Size out_size, const Rect& place) {
  const SDL_Surface* image = Image();
  if (!image) return;
  const int left = std::max(place.x, 0);
  // The image's own size bounds the range too, so a larger `place` cannot read past the surface.
  // With place.x at -3, drawing starts at output column 0 from image column 3.
  const int right = std::min({place.x + place.width, place.x + image->w, out_size.width});
  const int top = std::max(place.y, 0);
  const int bottom = std::min({place.y + place.height, place.y + image->h, out_size.height});
  for (int y = top; y < bottom; ++y) {
    const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(image->pixels) +
                                                              std::ptrdiff_t(y - place.y) * image->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(y) * out_pitch);
    for (int x = left; x < right; ++x) {
      const std::uint32_t pixel = from[x - place.x];
      if (pixel >> 24) to[x] = Over(pixel, to[x]);
    }
  }
}

}  // namespace platform
