#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/changed_area.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/font.h"
#include "platform/graphics/geometry.h"
#include "platform/system/memory_stream.h"

struct SDL_Surface;

namespace platform {

enum class PixelFormat {
  Bits32,  // 4 bytes a pixel: B, G, R, unused (the default)
  Bits24,  // 3 bytes a pixel: B, G, R
};

// A picture with a drawing surface. The same code serves both backends, so a test
// reads exactly the pixels a player sees.
class Picture {
 public:
  Picture();
  ~Picture();
  Picture(Picture&&) noexcept;
  Picture& operator=(Picture&&) noexcept;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Loads a Windows bitmap from the stream's position to its end. Nothing left in the
  // stream gives an empty picture; bytes that are not a bitmap raise EInvalidGraphic.
  void LoadFromStream(MemoryStream& stream);
  // Same, from bytes.
  void LoadFromBytes(const std::uint8_t* data, std::size_t size);

  // New size; the pixels are black. A zero width or height makes the picture empty. A large
  // picture's memory costs nothing until drawn on (picture_memory.h).
  void SetSize(int width, int height);
  int Width() const;
  int Height() const;
  bool Empty() const;

  PixelFormat Format() const { return format_; }
  // Converts the pixels in place (used by the level fade).
  void SetPixelFormat(PixelFormat format);

  // Whether the point lies on the picture (never on an empty one).
  bool Contains(int x, int y) const;
  // 0x00BBGGRR, or kInvalidColor outside the picture.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  void Fill(TColor color);
  void FillRect(const Rect& rect, TColor color);

  // Draws this picture onto dest with its top-left corner at (x, y), clipped.
  void Draw(Picture& dest, int x, int y) const;
  // Same, leaving pixels of kSpriteKeyColor undrawn.
  void DrawSprite(Picture& dest, int x, int y) const;
  // Copies src_rect of src to dest_rect of this picture (equal sizes; clipped).
  void CopyRect(const Rect& dest_rect, const Picture& src, const Rect& src_rect);

  // Raw rows for bulk work: BytesPerPixel() bytes a pixel in the order of Format(). A row
  // taken for writing counts as a change of every row from it to the bottom, since a caller
  // may go on through Pitch().
  std::uint8_t* Row(int y);
  const std::uint8_t* Row(int y) const;
  int Pitch() const;
  int BytesPerPixel() const { return format_ == PixelFormat::Bits32 ? 4 : 3; }

  // Text in Windows-1251. Without a background colour only the glyphs are drawn;
  // with one the text's cell is filled first.
  void TextOut(int x, int y, std::string_view cp1251, const Font& font,
               std::optional<TColor> background = std::nullopt);
  static Size TextExtent(std::string_view cp1251, const Font& font);
  static int TextWidth(std::string_view cp1251, const Font& font) { return TextExtent(cp1251, font).width; }
  static int TextHeight(std::string_view cp1251, const Font& font) { return TextExtent(cp1251, font).height; }

  // Records every later change of the pixels in `area`, moved by `offset` (a control's place
  // on its form); null records nothing. The record belongs to this object, not to its pixels:
  // a picture moved elsewhere does not take it along, one moved here counts as changed whole.
  void RecordChangesIn(ChangedArea* area, Point offset = {});

  // For the platform's own use (backends, presentation).
  SDL_Surface* Surface() const { return surface_; }

 private:
  void Adopt(SDL_Surface* surface);
  std::uint8_t* PixelRow(int y);
  void Changed(const Rect& rect);
  void ChangedWhole() { Changed(Rect{0, 0, Width(), Height()}); }

  SDL_Surface* surface_ = nullptr;
  PixelFormat format_ = PixelFormat::Bits32;
  ChangedArea* changes_ = nullptr;
  Point changes_offset_;
};

}  // namespace platform
