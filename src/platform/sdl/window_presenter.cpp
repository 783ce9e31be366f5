#include "platform/sdl/window_presenter.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/sdl/letterbox.h"
#include "platform/system/errors.h"

namespace platform {
namespace {

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.x, r.y, r.width, r.height}; }

// The window's pixels hold the frame's 32-bit pixels as they are.
bool TakesFramePixels(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

WindowPresenter::~WindowPresenter() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

Size WindowPresenter::PictureSize() const {
  if (shown_.Empty()) return Size{1024, 768};
  return Size{shown_.Width(), shown_.Height()};
}

void WindowPresenter::Present(const Picture& frame, const std::vector<Rect>& changed) {
  if (frame.Empty() || frame.Format() != PixelFormat::Bits32) return;
  const bool whole = shown_.Width() != frame.Width() || shown_.Height() != frame.Height();
  if (whole) {
    scaler_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    shown_.SetSize(frame.Width(), frame.Height());
    shown_.CopyRect(Rect{0, 0, frame.Width(), frame.Height()}, frame, Rect{0, 0, frame.Width(), frame.Height()});
  } else {
    for (const Rect& area : changed) shown_.CopyRect(area, frame, area);
  }
  if (!renderer_ && ToWindowPixels(changed, whole)) return;
  ToRenderer(changed, whole || !texture_);
}

void WindowPresenter::Redraw() {
  if (shown_.Empty()) return;
  if (!renderer_ && ToWindowPixels({}, true)) return;
  ToRenderer({}, !texture_);
}

Rect WindowPresenter::OutputOf(const Rect& area) const {
  const Rect& shown = scaler_->Shown();
  if (shown.width == shown_.Width() && shown.height == shown_.Height())
    return Rect{shown.x + area.x, shown.y + area.y, area.width, area.height};
  return scaler_->OutputOf(area);
}

void WindowPresenter::DrawOutput(const Rect& target, SDL_Surface* surface) const {
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  const Rect& shown = scaler_->Shown();
  if (shown.width != shown_.Width() || shown.height != shown_.Height()) {
    scaler_->Draw(shown_, target, pixels, surface->pitch);
    return;
  }
  for (int y = target.y; y < target.y + target.height; ++y)
    std::memcpy(pixels + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(target.x) * 4,
                shown_.Row(y - shown.y) + std::ptrdiff_t(target.x - shown.x) * 4, std::size_t(target.width) * 4);
}

bool WindowPresenter::ToWindowPixels(const std::vector<Rect>& changed, bool whole) {
  if (window_pixels_failed_) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !TakesFramePixels(surface) || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)) {
    window_pixels_failed_ = true;
    return false;
  }
  const Size output{surface->w, surface->h};
  if (surface != surface_ || !scaler_ || scaler_->Output().width != output.width ||
      scaler_->Output().height != output.height) {
    // A new or resized window: its pixels are drawn afresh, bars and all.
    surface_ = surface;
    scaler_.emplace(PictureSize(), output);
    whole = true;
  }
  std::vector<SDL_Rect> updates;
  if (whole) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    DrawOutput(scaler_->Shown(), surface);
    updates.push_back(SDL_Rect{0, 0, output.width, output.height});
  } else {
    for (const Rect& area : changed) {
      const Rect target = OutputOf(area);
      if (target.width <= 0 || target.height <= 0) continue;
      DrawOutput(target, surface);
      updates.push_back(ToSdl(target));
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!updates.empty()) SDL_UpdateWindowSurfaceRects(window_, updates.data(), int(updates.size()));
  return true;
}

void WindowPresenter::ToRenderer(const std::vector<Rect>& changed, bool whole) {
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw Exception(SdlError("Cannot show the game's picture"));
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, shown_.Width(),
                                 shown_.Height());
    if (!texture_) throw Exception(SdlError("Cannot show the game's picture"));
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    whole = true;
  }
  if (whole) {
    SDL_UpdateTexture(texture_, nullptr, shown_.Row(0), shown_.Pitch());
  } else {
    for (const Rect& area : changed) {
      const SDL_Rect r = ToSdl(area);
      SDL_UpdateTexture(texture_, &r, shown_.Row(area.y) + std::ptrdiff_t(area.x) * 4, shown_.Pitch());
    }
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Rect r = LetterboxRect(Size{w, h}, PictureSize());
  const SDL_Rect dest{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
