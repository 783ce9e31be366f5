// One step of the level-end fade (GrafikUrovin: BackBuffer's screen rows darkened in
// place, then copied to the window) against moving the same bytes with memcpy: the 24-bit
// rows once, and a window's worth of 32-bit pixels once.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/game_screen.h"
#include "support/game_fixture.h"

namespace {

constexpr std::size_t kRowBytes24 = 1024 * 3;
constexpr std::size_t kScreenPixels = 1024 * 768;

class FadeGame {
 public:
  FadeGame() {
    folder_.AddLevel(1, "100|100|clRed|none|Name|none|\r\n");
    folder_.WriteArchives();
    game_ = std::make_unique<fixture::Game>(folder_);
    game_->Start();
    game_->ShowLevel(1);
  }

 private:
  fixture::GameFolder folder_;
  std::unique_ptr<fixture::Game> game_;
};

void BM_GrafikUrovin(benchmark::State& state) {
  // A game of its own: runs of other benchmarks start games of theirs in between.
  FadeGame game;
  for (auto _ : state) {
    game::Form1->GrafikUrovin();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GrafikUrovin);

void BM_MemcpyFadeBytes(benchmark::State& state) {
  std::vector<std::uint8_t> rows(kRowBytes24 * 768, 90), rows_copy(rows.size());
  std::vector<std::uint32_t> window(kScreenPixels, 7), window_copy(kScreenPixels);
  for (auto _ : state) {
    std::memcpy(rows_copy.data(), rows.data(), rows.size());
    std::memcpy(window_copy.data(), window.data(), window.size() * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyFadeBytes);

}  // namespace
