/*
 * Loads, fills and copies pixel images and writes text on them, each image held as one SDL surface
 * that it owns, or as a null pointer when empty. An existing picture changes its surface through
 * Adopt, which frees the old one; the caller keeps format_ in step, since the row arithmetic and
 * the choice of copy loop depend on it. Drawing code writes through PixelRow or SDL and then
 * reports the touched rectangle to Changed, which passes it on to the area set by RecordChangesIn.
 * Draw goes through CopyRect, while DrawSprite runs a loop of its own.
 */
#include "platform/graphics/picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/graphics/bmp_decoder.h"
#include "platform/graphics/picture_memory.h"
#include "platform/graphics/pixel_ops.h"
#include "platform/graphics/rendered_text.h"
#include "platform/system/errors.h"
#include "platform/system/message_format.h"
#include "platform/system/translations.h"

namespace platform {
namespace {

// On a little-endian machine XRGB8888 lies in memory as B, G, R, unused, so both formats start
// with the same three bytes and Pixel and SetPixel need no case for either.
Uint32 SdlFormatOf(PixelFormat format) {
  return format == PixelFormat::Bits32 ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_BGR24;
}

SDL_Surface* NewSurface(int width, int height, PixelFormat format, Pixels pixels) {
  SDL_Surface* s = NewPictureSurface(width, height, format, pixels);
  if (!s) throw Exception(Formatted(Tr("Out of memory for a picture: %s"), SDL_GetError()));
  return s;
}

void FreeSurface(SDL_Surface* s) { FreePictureSurface(s); }

SDL_Rect ToSdl(const Rect& r) { return SDL_Rect{r.x, r.y, r.width, r.height}; }

}  // namespace

Picture::Picture() = default;

Picture::~Picture() { FreeSurface(surface_); }

Picture::Picture(Picture&& other) noexcept : surface_(other.surface_), format_(other.format_) {
  other.surface_ = nullptr;
}

Picture& Picture::operator=(Picture&& other) noexcept {
  // Adopting its own surface would free the pixels and keep the dangling pointer.
  if (this != &other) {
    Adopt(other.surface_);
    format_ = other.format_;
    other.surface_ = nullptr;
  }
  return *this;
}

// Takes ownership of `surface`, which may be null but must not be the one already held, as that is
// freed here. format_ is left to the caller.
void Picture::Adopt(SDL_Surface* surface) {
  ChangedWhole();  // the old size's extent: what showed of it is gone
  FreeSurface(surface_);
  surface_ = surface;
  if (surface_) SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  ChangedWhole();
}

// The area is not owned: it must outlive this picture or be replaced with null first, because
// later changes write through the pointer.
void Picture::RecordChangesIn(ChangedArea* area, Point offset) {
  changes_ = area;
  changes_offset_ = offset;
}

void Picture::Changed(const Rect& rect) {
  if (!changes_ || !surface_) return;
  // Clip first, then move: on a 100 by 50 picture with offset (10, 20), a change at (90, 40) of 20
  // by 20 becomes 10 by 10 and is added at (100, 60).
  const Rect r = Intersection(rect, Rect{0, 0, surface_->w, surface_->h});
  if (r.width > 0 && r.height > 0)
    changes_->Add(Rect{r.x + changes_offset_.x, r.y + changes_offset_.y, r.width, r.height});
}

void Picture::LoadFromStream(MemoryStream& stream) {
  auto rest = stream.Remaining();
  LoadFromBytes(rest.data(), rest.size());
  stream.Seek(stream.Size());
}

void Picture::LoadFromBytes(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    Adopt(nullptr);
    format_ = PixelFormat::Bits32;
    return;
  }
  SDL_Surface* decoded = DecodeBmp(data, size, surface_);
  // The decoder is given the current surface and may hand the same one back refilled; Adopt would
  // then free it. That case is why the whole picture is marked as changed below.
  if (decoded != surface_) Adopt(decoded);
  format_ = PixelFormat::Bits32;
  ChangedWhole();
}

void Picture::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Adopt(nullptr);
    return;
  }
  // A blank picture of a screen's size (a form that has not shown yet, the game's back
  // buffer while the menu shows) holds no memory until something is drawn on it.
  Adopt(NewSurface(width, height, format_, Pixels::BlackLazily));
}

int Picture::Width() const { return surface_ ? surface_->w : 0; }
int Picture::Height() const { return surface_ ? surface_->h : 0; }
bool Picture::Empty() const { return surface_ == nullptr; }

void Picture::SetPixelFormat(PixelFormat format) {
  if (format == format_) return;
  format_ = format;
  // An empty picture only remembers the format, and a later SetSize allocates in it.
  if (!surface_) return;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SdlFormatOf(format), 0);
  if (!converted) throw Exception(Formatted(Tr("Cannot convert a picture: %s"), SDL_GetError()));
  Adopt(converted);
}

bool Picture::Contains(int x, int y) const {
  return surface_ && x >= 0 && y >= 0 && x < surface_->w && y < surface_->h;
}

TColor Picture::Pixel(int x, int y) const {
  if (!Contains(x, y)) return kInvalidColor;
  const std::uint8_t* p = Row(y) + x * BytesPerPixel();
  return RGB(p[2], p[1], p[0]);
}

void Picture::SetPixel(int x, int y, TColor color) {
  if (!Contains(x, y)) return;
  // PixelRow rather than Row, which would record every row from here down as changed for a single
  // pixel.
  std::uint8_t* p = PixelRow(y) + x * BytesPerPixel();
  p[0] = BlueOf(color);
  p[1] = GreenOf(color);
  p[2] = RedOf(color);
  Changed(Rect{x, y, 1, 1});
}

void Picture::Fill(TColor color) {
  if (surface_) FillRect(Rect{0, 0, Width(), Height()}, color);
}

void Picture::FillRect(const Rect& rect, TColor color) {
  if (!surface_) return;
  SDL_Rect r = ToSdl(rect);
  SDL_FillRect(surface_, &r, SDL_MapRGB(surface_->format, RedOf(color), GreenOf(color), BlueOf(color)));
  Changed(rect);
}

void Picture::Draw(Picture& dest, int x, int y) const {
  if (!surface_ || !dest.surface_) return;
  dest.CopyRect(Rect{x, y, Width(), Height()}, *this, Rect{0, 0, Width(), Height()});
}

void Picture::DrawSprite(Picture& dest, int x, int y) const {
  if (!surface_ || !dest.surface_) return;
  const Picture* source = this;
  Picture widened;
  if (format_ != PixelFormat::Bits32) {
    // The keyed row copies read 32-bit source pixels, so a 24-bit sprite goes through a temporary
    // copy that is freed on return.
    widened.Adopt(SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_XRGB8888, 0));
    source = &widened;
  }
  // Clip the source rectangle against the destination.
  const int sx0 = std::max(0, -x), sy0 = std::max(0, -y);
  // In source coordinates: a sprite 32 wide drawn at x = -5 on a picture 100 wide keeps columns 5
  // to 31, 27 in all, landing from column 0; at x = 90 it keeps columns 0 to 9.
  const int sx1 = std::min(Width(), dest.Width() - x), sy1 = std::min(Height(), dest.Height() - y);
  if (sx0 >= sx1 || sy0 >= sy1) return;
  const int count = sx1 - sx0;
  for (int sy = sy0; sy < sy1; ++sy) {
    const auto* src = reinterpret_cast<const std::uint32_t*>(source->Row(sy)) + sx0;
    std::uint8_t* dst = dest.PixelRow(y + sy) + (x + sx0) * dest.BytesPerPixel();
    if (dest.format_ == PixelFormat::Bits32)
      KeyedCopyRow32(reinterpret_cast<std::uint32_t*>(dst), src, count);
    else
      KeyedCopyRow24(dst, src, count);
  }
  dest.Changed(Rect{x + sx0, y + sy0, count, sy1 - sy0});
}

void Picture::CopyRect(const Rect& dest_rect, const Picture& src, const Rect& src_rect) {
  if (!surface_ || !src.surface_) return;
  if (format_ == PixelFormat::Bits32 && src.format_ == PixelFormat::Bits24 && dest_rect.width == src_rect.width &&
      dest_rect.height == src_rect.height && dest_rect.x == src_rect.x && dest_rect.y == src_rect.y &&
      src_rect.x == 0 && src_rect.y == 0) {
    // The faded BackBuffer to the window, at every redraw after the first level change.
    const int w = std::min({src_rect.width, src.Width(), Width()});
    const int h = std::min({src_rect.height, src.Height(), Height()});
    for (int y = 0; y < h; ++y) WidenRow24To32(reinterpret_cast<std::uint32_t*>(PixelRow(y)), src.Row(y), w);
    Changed(Rect{0, 0, w, h});
    return;
  }
  // SDL's blit converts between the formats but does not stretch; it takes only the position from
  // `to`.
  if (format_ != src.format_ || dest_rect.width != src_rect.width || dest_rect.height != src_rect.height) {
    SDL_Rect from = ToSdl(src_rect);
    SDL_Rect to = ToSdl(dest_rect);
    SDL_BlitSurface(src.surface_, &from, surface_, &to);
    Changed(dest_rect);
    return;
  }
  // Same pixel layout: clip both rectangles, then copy row by row. This is the copy of a
  // whole picture to the window at every redraw, so it runs at memory speed.
  int sx = src_rect.x, sy = src_rect.y, dx = dest_rect.x, dy = dest_rect.y;
  int w = src_rect.width, h = src_rect.height;
  // Moves both starts by the same amount, so source and destination stay aligned, until neither is
  // negative. With sx = 0, dx = -5 and w = 32 the shift is 5, giving sx = 5, dx = 0 and w = 27.
  auto clip_start = [&](int& a, int& b, int& length) {
    const int shift = std::max({0, -a, -b});
    a += shift;
    b += shift;
    length -= shift;
  };
  clip_start(sx, dx, w);
  clip_start(sy, dy, h);
  // Needs the starts already clipped, since the room left on each side is measured from them. A
  // rectangle wholly outside ends up with a size of zero or less.
  w = std::min({w, src.Width() - sx, Width() - dx});
  h = std::min({h, src.Height() - sy, Height() - dy});
  if (w <= 0 || h <= 0) return;
  const int bpp = BytesPerPixel();
  for (int row = 0; row < h; ++row)
    std::memcpy(PixelRow(dy + row) + dx * bpp, src.Row(sy + row) + sx * bpp, static_cast<std::size_t>(w) * bpp);
  Changed(Rect{dx, dy, w, h});
}

// The change is recorded at this call, before the caller writes. The picture must not be empty, as
// PixelRow reads the surface unchecked.
std::uint8_t* Picture::Row(int y) {
  Changed(Rect{0, y, Width(), Height() - y});
  return PixelRow(y);
}

std::uint8_t* Picture::PixelRow(int y) {
  // Widened before multiplying, so the offset is not computed in int.
  return static_cast<std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
}

const std::uint8_t* Picture::Row(int y) const {
  return static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
}

int Picture::Pitch() const { return surface_ ? surface_->pitch : 0; }

void Picture::TextOut(int x, int y, std::string_view cp1251, const Font& font, std::optional<TColor> background) {
  if (!surface_) return;
  const RenderedText& text = RenderText(cp1251, font, true);
  if (background) FillRect(Rect{x, y, text.width, text.height}, *background);
  if (!text.glyphs) return;
  SDL_Rect to{x, y + text.glyphs_top, text.glyphs->w, text.glyphs->h};
  // Copied before the blit, because SDL overwrites `to` with the clipped rectangle. The glyphs are
  // recorded apart from the background, which is filled only when a colour is given.
  const Rect glyphs{to.x, to.y, to.w, to.h};
  SDL_BlitSurface(text.glyphs, nullptr, surface_, &to);
  Changed(glyphs);
}

Size Picture::TextExtent(std::string_view cp1251, const Font& font) {
  const RenderedText& text = RenderText(cp1251, font, false);
  return Size{text.width, text.height};
}

}  // namespace platform
