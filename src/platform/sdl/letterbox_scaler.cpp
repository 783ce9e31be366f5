#include "platform/sdl/letterbox_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/picture.h"
#include "platform/sdl/letterbox.h"

namespace platform {
namespace {

// Two channels of each pixel at a time, eight bits apart: weights of at most 128 keep every
// product inside its own sixteen bits.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 128 - weight;
  const std::uint32_t even = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight + 0x00400040u) >> 7) & 0x00FF00FFu;
  const std::uint32_t odd =
      ((((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight + 0x00400040u) << 1) & 0xFF00FF00u;
  return even | odd;
}

}  // namespace

LetterboxScaler::LetterboxScaler(Size picture, Size output, VectorLevel level)
    : picture_(picture),
      output_(output),
      shown_(LetterboxRect(output, picture)),
      columns_(Taps(picture.width, shown_.width)),
      rows_(Taps(picture.height, shown_.height)),
      forms_(letterbox::FormsAt(level)) {
  if (forms_.width > 0 && shown_.width > 0)
    blocks_ = letterbox::MakeColumnBlocks(columns_, shown_.width, forms_.width, picture.width);
}

std::vector<LetterboxScaler::Tap> LetterboxScaler::Taps(int picture_length, int shown_length) {
  std::vector<Tap> taps(std::size_t(std::max(shown_length, 0)));
  for (int i = 0; i < shown_length; ++i) {
    // The picture coordinate of the output pixel's centre, less half a pixel, in 1/128.
    const long fixed = std::lround((i + 0.5) * picture_length / shown_length * 128.0 - 64.0);
    const long first = fixed >> 7;  // floor, also below zero
    Tap& tap = taps[std::size_t(i)];
    tap.first = int(std::clamp<long>(first, 0, picture_length - 1));
    tap.second = int(std::clamp<long>(first + 1, 0, picture_length - 1));
    tap.weight = std::uint32_t(fixed & 127);
  }
  return taps;
}

void LetterboxScaler::Reaching(const std::vector<Tap>& taps, int low, int high, int& from, int& to) {
  // Taps only grow along the output, so the range is found by bisection at both ends.
  from = int(std::partition_point(taps.begin(), taps.end(), [low](const Tap& t) { return t.second < low; }) -
             taps.begin());
  to = int(std::partition_point(taps.begin(), taps.end(), [high](const Tap& t) { return t.first < high; }) -
           taps.begin());
}

Rect LetterboxScaler::OutputOf(const Rect& area) const {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Reaching(columns_, area.x, area.x + area.width, x0, x1);
  Reaching(rows_, area.y, area.y + area.height, y0, y1);
  if (x1 <= x0 || y1 <= y0) return Rect{};
  return Rect{shown_.x + x0, shown_.y + y0, x1 - x0, y1 - y0};
}

void LetterboxScaler::Draw(const Picture& picture, const Rect& target, std::uint8_t* out, int out_pitch) const {
  const int x0 = target.x - shown_.x, x1 = x0 + target.width;
  const int y0 = target.y - shown_.y, y1 = y0 + target.height;
  if (x0 < 0 || y0 < 0 || x1 > shown_.width || y1 > shown_.height || x1 <= x0) return;
  if (blocks_.count > 0)
    DrawByBlocks(picture, x0, x1, y0, y1, out, out_pitch);
  else
    DrawOneByOne(picture, x0, x1, y0, y1, out, out_pitch);
}

void LetterboxScaler::DrawOneByOne(const Picture& picture, int x0, int x1, int y0, int y1, std::uint8_t* out,
                                   int out_pitch) const {
  const std::size_t width = std::size_t(x1 - x0);
  // A picture row blended along its columns, kept while the next output rows still use it.
  std::vector<std::uint32_t> blended[2] = {std::vector<std::uint32_t>(width), std::vector<std::uint32_t>(width)};
  int blended_row[2] = {-1, -1};
  auto blend_row = [&](int source_row) -> const std::uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (blended_row[k] == source_row) return blended[k].data();
    const int k = blended_row[0] == -1 || (blended_row[1] != -1 && blended_row[0] < blended_row[1]) ? 0 : 1;
    const auto* row = reinterpret_cast<const std::uint32_t*>(picture.Row(source_row));
    std::uint32_t* into = blended[k].data();
    for (std::size_t i = 0; i < width; ++i) {
      const Tap& tap = columns_[std::size_t(x0) + i];
      into[i] = Blend(row[tap.first], row[tap.second], tap.weight);
    }
    blended_row[k] = source_row;
    return into;
  };
  for (int y = y0; y < y1; ++y) {
    const Tap& tap = rows_[std::size_t(y)];
    const std::uint32_t* upper = blend_row(tap.first);
    const std::uint32_t* lower = blend_row(tap.second);
    auto* into = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(shown_.y + y) * out_pitch) + shown_.x + x0;
    for (std::size_t i = 0; i < width; ++i) into[i] = Blend(upper[i], lower[i], tap.weight);
  }
}

void LetterboxScaler::DrawByBlocks(const Picture& picture, int x0, int x1, int y0, int y1, std::uint8_t* out,
                                   int out_pitch) const {
  const int from = x0 / blocks_.width, to = (x1 + blocks_.width - 1) / blocks_.width;
  const std::size_t pixels = std::size_t(to - from) * std::size_t(blocks_.width);
  // Picture rows blended along their columns two at a time, 2k and 2k + 1, which share the
  // blocks' tables; two such pairs are kept, each while the next output rows use it.
  std::vector<std::uint32_t> blended(4 * pixels);
  int blended_pair[2] = {-1, -1};
  auto blend_row = [&](int source_row) -> const std::uint32_t* {
    const int pair = source_row / 2;
    int k = blended_pair[0] == pair ? 0 : blended_pair[1] == pair ? 1 : -1;
    if (k < 0) {
      k = blended_pair[0] == -1 || (blended_pair[1] != -1 && blended_pair[0] < blended_pair[1]) ? 0 : 1;
      const int second = std::min(2 * pair + 1, picture_.height - 1);
      const std::uint32_t* rows[2] = {reinterpret_cast<const std::uint32_t*>(picture.Row(2 * pair)),
                                      reinterpret_cast<const std::uint32_t*>(picture.Row(second))};
      std::uint32_t* into[2] = {blended.data() + std::size_t(2 * k) * pixels,
                                blended.data() + std::size_t(2 * k + 1) * pixels};
      forms_.horizontal(rows, columns_, blocks_, from, to, into);
      blended_pair[k] = pair;
    }
    return blended.data() + std::size_t(2 * k + source_row % 2) * pixels;
  };
  const int skipped = x0 - from * blocks_.width;  // columns of the first block left of x0
  for (int y = y0; y < y1; ++y) {
    const Tap& tap = rows_[std::size_t(y)];
    const std::uint32_t* upper = blend_row(tap.first);
    auto* row = reinterpret_cast<std::uint32_t*>(out + std::ptrdiff_t(shown_.y + y) * out_pitch) + shown_.x;
    // A row taken whole is the blended row itself.
    if (tap.weight == 0) {
      std::memcpy(row + x0, upper + skipped, std::size_t(x1 - x0) * 4);
      continue;
    }
    forms_.vertical(upper, blend_row(tap.second), tap.weight, x0, x1, row);
  }
}

}  // namespace platform
