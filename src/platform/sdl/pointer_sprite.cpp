#include "platform/sdl/pointer_sprite.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// The desktop's arrow, drawn by hand: '#' its outline, 'o' its face, the rest clear.
constexpr const char* kArrow[] = {
    "#           ", "##          ", "#o#         ", "#oo#        ", "#ooo#       ", "#oooo#      ", "#ooooo#     ",
    "#oooooo#    ", "#ooooooo#   ", "#oooooooo#  ", "#ooooooooo# ", "#oooooo#####", "#ooo#oo#    ", "#oo# #oo#   ",
    "#o#  #oo#   ", "##    #oo#  ", "#     #oo#  ", "       #oo# ", "        ##  ",
};

SDL_Texture* ArrowTexture(SDL_Renderer* renderer, Size& size) {
  size = Size{12, static_cast<int>(std::size(kArrow))};
  std::vector<std::uint32_t> pixels(std::size_t(size.width) * std::size_t(size.height), 0);
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x) {
      const char c = kArrow[y][x];
      if (c == '#') pixels[std::size_t(y * size.width + x)] = 0xFF000000;
      if (c == 'o') pixels[std::size_t(y * size.width + x)] = 0xFFFFFFFF;
    }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32, size.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
  SDL_FreeSurface(surface);
  return texture;
}

SDL_Texture* ImageTexture(SDL_Renderer* renderer, const CursorImage& cursor, Size& size) {
  const Picture& image = cursor.image;
  if (image.Empty() || image.BytesPerPixel() != 4) return nullptr;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Row(0)), image.Width(),
                                                         image.Height(), 32, image.Pitch(), SDL_PIXELFORMAT_BGRA32);
  SDL_Texture* texture = view ? SDL_CreateTextureFromSurface(renderer, view) : nullptr;
  SDL_FreeSurface(view);
  size = Size{image.Width(), image.Height()};
  return texture;
}

}  // namespace

PointerSprite::~PointerSprite() { Forget(); }

void PointerSprite::SetImage(std::shared_ptr<const CursorImage> cursor) {
  if (cursor == image_) return;
  image_ = std::move(cursor);
  Forget();
}

void PointerSprite::Forget() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  texture_renderer_ = nullptr;
}

void PointerSprite::Draw(SDL_Renderer* renderer, const Rect& picture_in_output, Size picture_size) {
  if (!at_ || picture_size.width <= 0 || picture_size.height <= 0) return;
  if (texture_renderer_ != renderer) {
    Forget();
    texture_ = image_ ? ImageTexture(renderer, *image_, texture_size_) : nullptr;
    hotspot_ = image_ && texture_ ? Point{image_->hotspot_x, image_->hotspot_y} : Point{};
    if (!texture_) texture_ = ArrowTexture(renderer, texture_size_);
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    texture_renderer_ = renderer;
  }
  // The middle of the client pixel, as the desktop puts its own cursor there.
  const int x = picture_in_output.x + (2 * at_->x + 1) * picture_in_output.width / (2 * picture_size.width);
  const int y = picture_in_output.y + (2 * at_->y + 1) * picture_in_output.height / (2 * picture_size.height);
  const SDL_Rect dest{x - hotspot_.x, y - hotspot_.y, texture_size_.width, texture_size_.height};
  SDL_RenderCopy(renderer, texture_, nullptr, &dest);
}

}  // namespace platform
