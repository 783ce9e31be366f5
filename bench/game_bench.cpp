// The game screen's two hot draws against copying one screen's worth of pixels: an
// animation tick (a 200 x 200 sprite into BackBuffer and BackBuffer to the window) and
// a redraw of the open scroll with a list of 20 names.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/game_screen.h"
#include "support/game_fixture.h"

namespace {

constexpr int kSpriteSize = 200;

const char* const kNames[20] = {
    "\xCA\xEB\xFE\xF7",                                      // Ключ
    "\xD1\xE2\xE5\xF7\xE0",                                  // Свеча
    "\xCF\xE5\xF1\xEE\xF7\xED\xFB\xE5\x20\xF7\xE0\xF1\xFB",  // Песочные часы
    "\xCF\xEE\xE4\xEA\xEE\xE2\xE0",                          // Подкова
    "\xCF\xE5\xF0\xEE",                                      // Перо
    "\xCA\xEE\xEB\xEE\xEA\xEE\xEB\xFC\xF7\xE8\xEA",          // Колокольчик
    "\xD7\xE5\xF0\xED\xE8\xEB\xFC\xED\xE8\xF6\xE0",          // Чернильница
    "\xCC\xE5\xF7",                                          // Меч
    "\xCA\xEE\xF0\xEE\xED\xE0",                              // Корона
    "\xD4\xEE\xED\xE0\xF0\xFC",                              // Фонарь
    "\xC7\xE5\xF0\xEA\xE0\xEB\xEE",                          // Зеркало
    "\xCA\xF3\xE1\xEE\xEA",                                  // Кубок
    "\xD1\xE2\xE8\xF2\xEE\xEA",                              // Свиток
    "\xD8\xEB\xE5\xEC",                                      // Шлем
    "\xCA\xEE\xEC\xEF\xE0\xF1",                              // Компас
    "\xDF\xE1\xEB\xEE\xEA\xEE",                              // Яблоко
    "\xD9\xE8\xF2",                                          // Щит
    "\xCB\xFE\xF2\xED\xFF",                                  // Лютня
    "\xCA\xEE\xEB\xFC\xF6\xEE",                              // Кольцо
    "\xC0\xF0\xF4\xE0",                                      // Арфа
};

// A frame as object art comes: a disc on the key colour, so about a fifth of the
// pixels are skipped.
platform::Picture DiscFrame(platform::TColor color) {
  platform::Picture frame = fixture::SolidPicture(kSpriteSize, kSpriteSize, platform::kSpriteKeyColor);
  const int r = kSpriteSize / 2;
  for (int y = 0; y < kSpriteSize; ++y)
    for (int x = 0; x < kSpriteSize; ++x)
      if ((x - r) * (x - r) + (y - r) * (y - r) < r * r) frame.SetPixel(x, y, color);
  return frame;
}

// A game of its own for each run of a benchmark, as runs of other benchmarks start games of
// theirs in between: level 1 with 20 objects, of which object 0 has been found
// once so its six frames are loaded.
class BenchGame {
 public:
  BenchGame() {
    std::string config;
    for (int i = 0; i < 20; ++i)
      config +=
          std::to_string(100 + 40 * i) + "|100|" + std::to_string(0x000010 + i) + "|none|" + kNames[i] + "|none|\r\n";
    folder_.AddLevel(1, config);
    folder_.PaintMaskRegion(1, 100, 100, 30, 30, 0x000010);
    for (int k = 0; k < 6; ++k)
      folder_.AddLevelEntry("lvl1\\0\\" + std::to_string(k) + ".bmp",
                            fixture::Bmp(DiscFrame(platform::RGB(40 * k, 200, 90))));
    folder_.WriteArchives();
    game_ = std::make_unique<fixture::Game>(folder_);
    game_->Start();
    game_->ShowLevel(1);
    game_->Play({"click 110 110", "wait 600"});
  }

 private:
  fixture::GameFolder folder_;
  std::unique_ptr<fixture::Game> game_;
};

// The memcpy reference of one 1024 x 768 x 4 picture is BM_Memcpy32BitScreen, in the same run.

// What AnimaTimerTimer does on a rising frame, with the scroll rolled up (0) and open (15):
// an open scroll draws its list again with every frame.
void BM_AnimationTick(benchmark::State& state) {
  BenchGame game;
  game::ScrollFrame = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    game::AnimObject = 0;
    game::AnimFrame = 1;
    game::AnimDir = 1;
    game::Form1->AnimaTimerTimer();
  }
  game::AnimFrame = 0;
  game::ScrollFrame = 0;
}
BENCHMARK(BM_AnimationTick)->Arg(0)->Arg(15);

void BM_ListRedraw(benchmark::State& state) {
  BenchGame game;
  game::ScrollFrame = 15;
  for (auto _ : state) game::Form1->DrawSvitok(true);
  game::ScrollFrame = 0;
}
BENCHMARK(BM_ListRedraw);

}  // namespace
