// A level load beside the work it cannot skip (goal 1.2x): its three pictures read from the
// archives and decoded, and the scene copied to the back buffer and on to the window's canvas.
// BM_DecodeTheLevelsThreePictures, outside the ratio table, watches the decoder's common case
// alone: the scene and the two masks, 24-bit pictures, decoded from bytes in memory.
#include <benchmark/benchmark.h>

#include "archive/archive_picture.h"
#include "game/game_screen.h"
#include "game/level_description.h"
#include "platform/graphics/screen_size.h"
#include "state/game_state.h"
#include "support/game_fixture.h"

namespace {

// A level with a busy 24-bit scene, its mask and ten objects.
struct LevelFixture {
  LevelFixture() {
    platform::Picture scene = fixture::SolidPicture(1024, 768, 0);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) scene.SetPixel(x, y, platform::RGB(x & 255, y & 255, (x ^ y) & 255));
    std::string config;
    for (int i = 0; i < 10; ++i)
      config += std::to_string(i * 90) + "|100|$" + std::to_string(100000 + i) + "|none|Name " + std::to_string(i) +
                "|none|\r\n";
    folder.AddLevel(1, config);
    for (int i = 0; i < 10; ++i) folder.PaintMaskRegion(1, i * 90, 100, 60, 60, 0x100000 + i);
    scene_bmp = fixture::Bmp(scene);
    folder.AddLevelEntry("lvl1\\BG.bmp", scene_bmp);
    folder.WriteArchives();
    mask_bmp = fixture::Bmp([&] {
      platform::Picture mask = fixture::SolidPicture(1024, 768, platform::kWhite);
      for (int i = 0; i < 10; ++i) mask.FillRect(platform::Rect{i * 90, 100, 60, 60}, 0x100000 + i);
      return mask;
    }());
  }
  fixture::GameFolder folder;
  std::vector<std::uint8_t> scene_bmp, mask_bmp;
};

void BM_LevelLoad(benchmark::State& state) {
  LevelFixture level;
  fixture::Game game(level.folder);
  game.Start();
  game.ShowLevel(1);
  for (auto _ : state) game::Form1->LoadLocac();
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

void BM_LevelLoadsUnskippableWork(benchmark::State& state) {
  LevelFixture level;
  fixture::Game game(level.folder);
  game.Start();
  game.ShowLevel(1);
  platform::Picture scene, mask, scroll_mask;
  platform::Picture back_buffer = fixture::SolidPicture(platform::kScreenWidth, platform::kScreenHeight, 0);
  platform::Picture canvas = fixture::SolidPicture(platform::kScreenWidth, platform::kScreenHeight, 0);
  for (auto _ : state) {
    archive::LoadPicture(*state::LevelArchive, game::LevelBackgroundEntry(1), scene);
    archive::LoadPicture(*state::LevelArchive, game::LevelMaskEntry(1), mask);
    archive::LoadPicture(*state::MenuArchive, game::kScrollMaskEntry, scroll_mask);
    scene.Draw(back_buffer, 0, 0);
    canvas.CopyRect(platform::kScreenRect, back_buffer, platform::kScreenRect);
    benchmark::DoNotOptimize(canvas.Row(0));
  }
}
BENCHMARK(BM_LevelLoadsUnskippableWork)->Unit(benchmark::kMillisecond);

void BM_DecodeTheLevelsThreePictures(benchmark::State& state) {
  LevelFixture level;
  const auto scroll_mask = fixture::Bmp(fixture::SolidPicture(618, 150, platform::kWhite));
  platform::Picture a, b, c;
  for (auto _ : state) {
    a.LoadFromBytes(level.scene_bmp.data(), level.scene_bmp.size());
    b.LoadFromBytes(level.mask_bmp.data(), level.mask_bmp.size());
    c.LoadFromBytes(scroll_mask.data(), scroll_mask.size());
  }
}
BENCHMARK(BM_DecodeTheLevelsThreePictures)->Unit(benchmark::kMillisecond);

}  // namespace
