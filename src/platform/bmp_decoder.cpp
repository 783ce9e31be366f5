#include "platform/bmp_decoder.h"

#include "platform/bmp_limits.h"

#include <SDL.h>

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {
namespace {

std::uint32_t Read16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Read32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void WidenRow24Plain(std::uint32_t* __restrict out, const std::uint8_t* __restrict in, int count) {
  for (int i = 0; i < count; ++i, in += 3)
    out[i] = std::uint32_t(in[0]) | (std::uint32_t(in[1]) << 8) | (std::uint32_t(in[2]) << 16);
}

#if defined(__x86_64__)
// Four pixels a step: sixteen bytes in, the last four of them left for the next step,
// spread by one byte shuffle. It runs at about the speed of a copy, where a loop of single
// bytes takes four times as long.
__attribute__((target("ssse3"))) void WidenRow24Shuffled(std::uint32_t* __restrict out,
                                                         const std::uint8_t* __restrict in, int count) {
  const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
  int i = 0;
  const int to_aligned = static_cast<int>((16 - reinterpret_cast<std::uintptr_t>(out) % 16) % 16 / 4);
  if (to_aligned <= count) {
    WidenRow24Plain(out, in, to_aligned);
    i = to_aligned;
    in += 3 * to_aligned;
  }
  for (; i + 6 <= count; i += 4, in += 12) {  // a load of sixteen stays inside the row
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_store_si128(reinterpret_cast<__m128i*>(out + i), _mm_shuffle_epi8(bytes, spread));
  }
  WidenRow24Plain(out + i, in, count - i);
}
#endif

// Rows of B, G, R bytes to B, G, R, 0 pixels.
void WidenRow24(std::uint32_t* out, const std::uint8_t* in, int count) {
#if defined(__x86_64__)
  static const bool shuffles = __builtin_cpu_supports("ssse3");
  if (shuffles) return WidenRow24Shuffled(out, in, count);
#endif
  WidenRow24Plain(out, in, count);
}

// A 32-bit picture whose pixels the caller fills; unlike SDL's own, not cleared first.
SDL_Surface* NewUnclearedSurface(int width, int height) {
  const int pitch = width * 4;
  void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * height);
  if (!pixels) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_XRGB8888);
  if (!surface) {
    SDL_free(pixels);
    return nullptr;
  }
  // The surface owns its pixels from here, so SDL_FreeSurface releases them.
  surface->flags &= ~SDL_PREALLOC;
  return surface;
}

}  // namespace

SDL_Surface* DecodeCommonBmp(const std::uint8_t* data, std::size_t size, SDL_Surface* reuse) {
  constexpr std::size_t kFileHeader = 14;
  if (size < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M') return nullptr;
  const std::uint32_t pixels_at = Read32(data + 10);
  const std::uint32_t info_size = Read32(data + 14);
  const std::int32_t width = static_cast<std::int32_t>(Read32(data + 18));
  const std::int32_t signed_height = static_cast<std::int32_t>(Read32(data + 22));
  const std::uint32_t planes = Read16(data + 26), bits = Read16(data + 28), compression = Read32(data + 30);
  const std::uint32_t colours_used = Read32(data + 46);
  if (info_size < 40 || info_size > 1024 || planes != 1 || compression != 0 || (bits != 24 && bits != 8)) return nullptr;
  if (width <= 0 || width > kMaxPictureSide || signed_height == 0 || signed_height < -kMaxPictureSide ||
      signed_height > kMaxPictureSide)
    return nullptr;
  const int height = signed_height < 0 ? -signed_height : signed_height;
  const bool bottom_up = signed_height > 0;

  // The palette of an 8-bit picture, as 32-bit pixels.
  std::array<std::uint32_t, 256> palette{};
  std::uint32_t colours = 0;
  const std::size_t palette_at = kFileHeader + info_size;
  if (bits == 8) {
    colours = colours_used == 0 ? 256 : colours_used;
    if (colours > 256 || palette_at + 4 * colours > size) return nullptr;
    for (std::uint32_t i = 0; i < colours; ++i) palette[i] = Read32(data + palette_at + 4 * i) & 0x00FFFFFF;
  }
  const std::size_t stride = (static_cast<std::size_t>(width) * bits / 8 + 3) & ~std::size_t(3);
  const std::size_t first_pixel_byte = bits == 8 ? palette_at + 4 * colours : palette_at;
  if (pixels_at < first_pixel_byte || pixels_at > size || stride * height > size - pixels_at) return nullptr;

  // The indices of an 8-bit picture are checked before anything is written, so a file that
  // goes to SDL leaves a reused picture as it was.
  if (bits == 8) {
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* in = data + pixels_at + stride * static_cast<std::size_t>(y);
      for (int x = 0; x < width; ++x)
        if (in[x] >= colours) return nullptr;
    }
  }
  const bool reusable = reuse && reuse->w == width && reuse->h == height &&
                        reuse->format->format == SDL_PIXELFORMAT_XRGB8888 && reuse->pitch == width * 4;
  SDL_Surface* surface = reusable ? reuse : NewUnclearedSurface(width, height);
  if (!surface) return nullptr;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = data + pixels_at + stride * static_cast<std::size_t>(bottom_up ? height - 1 - y : y);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
    if (bits == 24) {
      WidenRow24(out, in, width);
      continue;
    }
    for (int x = 0; x < width; ++x) out[x] = palette[in[x]];
  }
  return surface;
}

}  // namespace platform
