// The letterbox scaler: the whole game picture scaled into the window's pixels of a larger
// screen, beside a memcpy of as many bytes as that screen holds.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/sdl/letterbox_scaler.h"

namespace {

// A picture whose neighbouring pixels differ, as a painted scene's do.
platform::Picture Scene() {
  platform::Picture picture;
  picture.SetSize(1024, 768);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x)
      picture.SetPixel(x, y, platform::RGB((x * 7 + y) & 255, (x ^ y) & 255, (y * 3 + x / 5) & 255));
  return picture;
}

void BM_LetterboxScaleWholePicture(benchmark::State& state) {
  const platform::Size output{int(state.range(0)), int(state.range(1))};
  const platform::Picture picture = Scene();
  const platform::LetterboxScaler scaler(platform::Size{1024, 768}, output);
  // The window's pixels are whole pages of their own (X's shared memory), as a buffer of this
  // size from the allocator is not.
  const std::size_t bytes = std::size_t(output.width) * std::size_t(output.height) * 4;
  const std::unique_ptr<std::uint8_t, decltype(&std::free)> pixels(
      static_cast<std::uint8_t*>(std::aligned_alloc(4096, (bytes + 4095) / 4096 * 4096)), &std::free);
  for (auto _ : state) {
    scaler.Draw(picture, scaler.Shown(), pixels.get(), output.width * 4);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}
BENCHMARK(BM_LetterboxScaleWholePicture)->Args({1280, 1024})->Args({1920, 1080});

void BM_MemcpyScreenBytes(benchmark::State& state) {
  const std::size_t bytes = std::size_t(state.range(0)) * std::size_t(state.range(1)) * 4;
  std::vector<std::uint8_t> from(bytes, 7), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}
BENCHMARK(BM_MemcpyScreenBytes)->Args({1280, 1024})->Args({1920, 1080});

}  // namespace
