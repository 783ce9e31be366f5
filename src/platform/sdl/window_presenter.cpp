/*
 * Each frame goes to the window by one of two routes. While SDL offers a window surface in a
 * fitting format, changed rectangles are copied or scaled straight into it and only those are
 * handed on. Once that route fails, a renderer is created and kept until destruction, and the
 * frame's changes go into a texture that is drawn out whole each time. Redraws and pointer moves
 * come without a frame, so they work from what the surface or texture still holds and return false
 * when that is not enough.
 */
#include "platform/sdl/window_presenter.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "platform/graphics/changed_area.h"
#include "platform/graphics/picture.h"
#include "platform/sdl/letterbox.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.x, r.y, r.width, r.height}; }

// The window's pixels hold the frame's 32-bit pixels as they are.
bool TakesFramePixels(const SDL_Surface* surface) {
  // Both formats take four bytes a pixel with the colours in the same places and differ only in
  // the top byte, so rows can be copied with memcpy.
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// `pattern` says what failed, with a %s for SDL's description.
std::string SdlError(const char* pattern) { return Formatted(pattern, SDL_GetError()); }

}  // namespace

WindowPresenter::~WindowPresenter() {
  // The texture goes before its renderer, because SDL_DestroyRenderer frees the renderer's
  // textures too and would leave texture_ dangling.
  pointer_.ForgetRenderer();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

void WindowPresenter::Present(const Picture& frame, const std::vector<Rect>& changed) {
  // Returns before any state changes, so the last picture stays the one shown.
  if (frame.Empty() || frame.Format() != PixelFormat::Bits32) return;
  const Size size{frame.Width(), frame.Height()};
  // picture_size_ starts at 1024 x 768, so a first frame of that size would pass for a known one
  // without the test of presented_, and only its `changed` areas would be drawn.
  const bool new_size = !presented_ || size.width != picture_size_.width || size.height != picture_size_.height;
  if (new_size) {
    picture_size_ = size;
    // Without a scaler, WindowPixels reports the surface as fresh, which has the new size drawn
    // whole.
    scaler_.reset();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  presented_ = true;
  const std::vector<Rect> whole{Rect{0, 0, size.width, size.height}};
  if (!renderer_ && ToWindowPixels(frame, new_size ? whole : changed)) return;
  ToRenderer(frame, new_size ? whole : changed, new_size || !texture_);
}

bool WindowPresenter::Redraw() { return Refresh(true); }

bool WindowPresenter::ShowPointer() { return Refresh(false); }

bool WindowPresenter::Refresh(bool whole_window) {
  // Nothing was shown yet, so there is nothing to repeat and no frame to ask for.
  if (!presented_) return true;
  if (renderer_) {
    if (texture_) Render();
    return texture_ != nullptr;
  }
  bool fresh = false;
  SDL_Surface* surface = WindowPixels(fresh);
  if (!surface) return false;
  // WindowPixels has already noted this surface and would not call it fresh again; dropping the
  // scaler keeps the whole draw due until a frame comes.
  if (fresh) {
    // New pixels hold nothing yet: the next present draws them whole, bars included.
    scaler_.reset();
    return false;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    window_pixels_failed_ = true;
    return false;
  }
  std::vector<SDL_Rect> updates;
  // The old pointer goes first: where the two places overlap, PutPointer would otherwise save the
  // old pointer's pixels as background.
  TakeAwayPointer(surface, updates);
  PutPointer(surface, updates);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (whole_window)
    SDL_UpdateWindowSurface(window_);
  else if (!updates.empty())
    SDL_UpdateWindowSurfaceRects(window_, updates.data(), int(updates.size()));
  return true;
}

void WindowPresenter::TakeAwayPointer(SDL_Surface* surface, std::vector<SDL_Rect>& updates) {
  const Rect place = pointer_drawn_;
  pointer_drawn_ = Rect{};
  if (place.width <= 0 || place.height <= 0) return;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  // The saved rows are packed without gaps while the surface's are `pitch` bytes apart: with a
  // pitch of 4096, a place at (10, 5) starts at byte 5 x 4096 + 10 x 4 = 20520.
  for (int y = 0; y < place.height; ++y)
    std::memcpy(pixels + std::ptrdiff_t(place.y + y) * surface->pitch + std::ptrdiff_t(place.x) * 4,
                under_pointer_.data() + std::ptrdiff_t(y) * place.width, std::size_t(place.width) * 4);
  updates.push_back(ToSdl(place));
}

void WindowPresenter::PutPointer(SDL_Surface* surface, std::vector<SDL_Rect>& updates) {
  const Rect place = pointer_.Place(scaler_->Shown(), picture_size_);
  // Only the part inside the window is saved: a place 32 wide at x = 1270 in a window 1280 wide
  // keeps 10 columns. TakeAwayPointer relies on this and does no clipping.
  const Rect covered = Intersection(place, Rect{0, 0, surface->w, surface->h});
  if (covered.width <= 0 || covered.height <= 0) return;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  under_pointer_.resize(std::size_t(covered.width) * std::size_t(covered.height));
  for (int y = 0; y < covered.height; ++y)
    std::memcpy(under_pointer_.data() + std::ptrdiff_t(y) * covered.width,
                pixels + std::ptrdiff_t(covered.y + y) * surface->pitch + std::ptrdiff_t(covered.x) * 4,
                std::size_t(covered.width) * 4);
  pointer_.Draw(pixels, surface->pitch, Size{surface->w, surface->h}, place);
  pointer_drawn_ = covered;
  updates.push_back(ToSdl(covered));
}

SDL_Surface* WindowPresenter::WindowPixels(bool& fresh) {
  fresh = false;
  if (window_pixels_failed_) return nullptr;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || !TakesFramePixels(surface)) {
    // Stays set, so later calls give null at once and the next Present turns to the renderer.
    window_pixels_failed_ = true;
    return nullptr;
  }
  // The size is compared as well as the address, since a new surface may be allocated where the
  // old one was.
  if (surface != surface_ || !scaler_ || scaler_->Output().width != surface->w ||
      scaler_->Output().height != surface->h) {
    surface_ = surface;
    scaler_.emplace(picture_size_, Size{surface->w, surface->h});
    fresh = true;
  }
  return surface;
}

bool WindowPresenter::Unscaled() const {
  const Rect& shown = scaler_->Shown();
  return shown.width == picture_size_.width && shown.height == picture_size_.height;
}

Rect WindowPresenter::OutputOf(const Rect& area) const {
  const Rect& shown = scaler_->Shown();
  // At equal size only the offset counts: with the picture shown from (0, 16), an area at (100,
  // 50) lands at (100, 66).
  if (Unscaled()) return Rect{shown.x + area.x, shown.y + area.y, area.width, area.height};
  return scaler_->OutputOf(area);
}

void WindowPresenter::DrawOutput(const Picture& frame, const Rect& target, SDL_Surface* surface) const {
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  if (!Unscaled()) {
    scaler_->Draw(frame, target, pixels, surface->pitch);
    return;
  }
  const Rect& shown = scaler_->Shown();
  // `target` is in window coordinates and must lie within the shown picture, as subtracting its
  // origin gives the frame's row and column.
  for (int y = target.y; y < target.y + target.height; ++y)
    std::memcpy(pixels + std::ptrdiff_t(y) * surface->pitch + std::ptrdiff_t(target.x) * 4,
                frame.Row(y - shown.y) + std::ptrdiff_t(target.x - shown.x) * 4, std::size_t(target.width) * 4);
}

// False is returned only before anything is drawn, so Present can pass the same frame on to the
// renderer.
bool WindowPresenter::ToWindowPixels(const Picture& frame, const std::vector<Rect>& changed) {
  bool fresh = false;
  SDL_Surface* surface = WindowPixels(fresh);
  if (!surface) return false;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    window_pixels_failed_ = true;
    return false;
  }
  std::vector<SDL_Rect> updates;
  if (fresh) {
    pointer_drawn_ = Rect{};  // new pixels: nothing of the pointer's to put back
    // New pixels, drawn whole: the bars around the picture, then the picture.
    const Rect& shown = scaler_->Shown();
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    // Top and bottom bars span the window, side bars only the picture's height. A picture 1024 x
    // 768 at (128, 0) in a window 1280 x 768 has two side bars 128 wide; the empty ones are
    // skipped.
    const SDL_Rect bars[] = {{0, 0, surface->w, shown.y},
                             {0, shown.y + shown.height, surface->w, surface->h - shown.y - shown.height},
                             {0, shown.y, shown.x, shown.height},
                             {shown.x + shown.width, shown.y, surface->w - shown.x - shown.width, shown.height}};
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    DrawOutput(frame, shown, surface);
    updates.push_back(SDL_Rect{0, 0, surface->w, surface->h});
  } else {
    // The pixels beneath the pointer first, so that what is drawn next is the frame's alone.
    TakeAwayPointer(surface, updates);
    for (const Rect& area : changed) {
      const Rect target = OutputOf(area);
      if (target.width <= 0 || target.height <= 0) continue;
      DrawOutput(frame, target, surface);
      updates.push_back(ToSdl(target));
    }
  }
  // Comes after the frame's areas, so the pointer lies on top and the pixels saved beneath it are
  // the new ones.
  PutPointer(surface, updates);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (!updates.empty()) SDL_UpdateWindowSurfaceRects(window_, updates.data(), int(updates.size()));
  return true;
}

void WindowPresenter::ToRenderer(const Picture& frame, const std::vector<Rect>& changed, bool whole) {
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) throw Exception(SdlError(Tr("Cannot show the game's picture: %s")));
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, frame.Width(),
                                 frame.Height());
    if (!texture_) throw Exception(SdlError(Tr("Cannot show the game's picture: %s")));
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // A new texture's contents are undefined, so the changed areas alone would not fill it.
    whole = true;
  }
  if (whole) {
    SDL_UpdateTexture(texture_, nullptr, frame.Row(0), frame.Pitch());
  } else {
    // The texture has the frame's own size, so areas need no scaling here; Render scales the whole
    // when it copies.
    for (const Rect& area : changed) {
      const SDL_Rect r = ToSdl(area);
      SDL_UpdateTexture(texture_, &r, frame.Row(area.y) + std::ptrdiff_t(area.x) * 4, frame.Pitch());
    }
  }
  Render();
}

void WindowPresenter::Render() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  // The back buffer's contents are not kept after SDL_RenderPresent, so everything is drawn each
  // time; the clear also paints the bars.
  SDL_RenderClear(renderer_);
  int w = 0;
  int h = 0;
  // Asked each time, so a resized window needs no new texture.
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const Rect r = LetterboxRect(Size{w, h}, picture_size_);
  const SDL_Rect dest{r.x, r.y, r.width, r.height};
  SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
  // Drawn over the output and not into the texture, so nothing has to be put back when the pointer
  // moves.
  pointer_.Draw(renderer_, r, picture_size_);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
