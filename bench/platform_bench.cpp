// Drawing primitives beside the memory copy of the same bytes, the physical reference.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/graphics/pixel_ops.h"

namespace {

// One screen is 1024 * 768 = 786,432 pixels: 3,145,728 bytes at 4 bytes a pixel, 2,359,296 at 3.
// Drawing and copying share these sizes, so their times compare directly.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

platform::Picture Filled(platform::TColor color) {
  platform::Picture p;
  p.SetSize(kWidth, kHeight);
  p.Fill(color);
  return p;
}

void BM_Memcpy32BitScreen(benchmark::State& state) {
  // Both buffers are allocated and written before the timed loop, so page faults of fresh memory
  // stay out of the figures.
  std::vector<std::uint8_t> from(kWidth * kHeight * 4, 7), to(kWidth * kHeight * 4);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    // A compiler barrier: the writes of each pass count as visible, so they can't be put off or
    // merged across passes.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy32BitScreen);

void BM_OpaqueDrawScreen(benchmark::State& state) {
  const auto source = Filled(platform::RGB(10, 20, 30));
  auto dest = Filled(0);
  for (auto _ : state) {
    source.Draw(dest, 0, 0);
    benchmark::ClobberMemory();
  }
  // The 64-bit iteration count comes first, so the whole product is 64-bit; 1,000 passes already
  // exceed a 32-bit int.
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_OpaqueDrawScreen);

void BM_KeyedSpriteScreen(benchmark::State& state) {
  // Half the sprite keyed, in stripes, so neither branch is free.
  auto source = Filled(platform::RGB(10, 20, 30));
  // Even columns get the key colour, 512 of 1024 in each row, so keyed and drawn pixels alternate.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; x += 2) source.SetPixel(x, y, platform::kSpriteKeyColor);
  auto dest = Filled(0);
  for (auto _ : state) {
    source.DrawSprite(dest, 0, 0);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
BENCHMARK(BM_KeyedSpriteScreen);

void BM_Memcpy24BitScreen(benchmark::State& state) {
  std::vector<std::uint8_t> from(kWidth * kHeight * 3, 7), to(kWidth * kHeight * 3);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()));
}
BENCHMARK(BM_Memcpy24BitScreen);

void BM_DarkenStep24BitScreen(benchmark::State& state) {
  std::vector<std::uint8_t> channels(kWidth * kHeight * 3);
  for (std::size_t i = 0; i < channels.size(); ++i) channels[i] = static_cast<std::uint8_t>(i * 31);
  for (auto _ : state) {
    // The buffer isn't refilled between passes, since a refill would be timed too; each pass
    // starts from the bytes the last one left.
    platform::DarkenBytes(channels.data(), channels.size(), 10, 50);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(channels.size()));
}
BENCHMARK(BM_DarkenStep24BitScreen);

}  // namespace
