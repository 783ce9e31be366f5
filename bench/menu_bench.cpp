// The menu and the show transitions against their physical references, in the same run:
//  - BM_MenuCreation (loading the demo content's 231 pictures from the menu archive) against
//    BM_MenuPicturesDecodedBySdl (the same BMP bytes, already in memory, through
//    SDL_LoadBMP alone, the decoded pictures kept as the menu keeps them): goal 1.3x;
//  - BM_MenuTick (fires, title and an open panel) against BM_Memcpy32BitScreen: goal 3x;
//  - BM_TransitionFrame/<effect> (one frame of a show transition, averaged over the
//    frames of one second at 60 fps) against BM_Memcpy32BitScreen: goal 3x.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/replay_session.h"
#include "archive/archive_reader.h"
#include "menu/menu_screen.h"
#include "platform/graphics/screen_size.h"
#include "platform/transitions/transitions.h"
#include "state/game_state.h"

namespace {

// The real game on the demo content, started for one benchmark's run.
class DemoGame {
 public:
  DemoGame() : session_(KORVELNA_GAME_DIR, {1024, 768}, out_) {
    session_.Start();
    session_.application.ShowMainForm();
    session_.application.ProcessMessages();
  }

 private:
  std::ostringstream out_;
  app::ReplaySession session_;
};

// The pictures are what creation spends its time on; the film and the slot list that
// follow them wait for the player or read nine small files.
void BM_MenuCreation(benchmark::State& state) {
  DemoGame game;
  for (auto _ : state) menu::Form2->LoadPictures(nullptr);
  state.SetItemsProcessed(state.iterations() * menu::kMenuPictureCount);
}
BENCHMARK(BM_MenuCreation)->Unit(benchmark::kMillisecond);

void BM_MenuPicturesDecodedBySdl(benchmark::State& state) {
  DemoGame game;
  std::vector<std::vector<std::uint8_t>> files;
  for (const auto& [entry, picture] : menu::MenuPictureEntries()) {
    const auto stream = state::MenuArchive->Extract(entry);
    files.emplace_back(stream->Bytes().begin(), stream->Bytes().end());
  }
  // Decoded pictures are kept, as the menu keeps them, until the next round replaces them.
  std::vector<SDL_Surface*> decoded(files.size(), nullptr);
  for (auto _ : state) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(files[i].data(), static_cast<int>(files[i].size())), 1);
      if (!surface) {
        state.SkipWithError(SDL_GetError());
        break;
      }
      SDL_FreeSurface(decoded[i]);
      decoded[i] = surface;
    }
  }
  for (SDL_Surface* surface : decoded) SDL_FreeSurface(surface);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(files.size()));
}
BENCHMARK(BM_MenuPicturesDecodedBySdl)->Unit(benchmark::kMillisecond);

// The heaviest tick: the save panel open, so six pictures are drawn.
void BM_MenuTick(benchmark::State& state) {
  DemoGame game;
  menu::PanelState = 2;
  menu::PanelFrame = 15;
  menu::PanelDir = 1;
  for (auto _ : state) {
    menu::Form2->Timer1Timer();
    benchmark::ClobberMemory();
  }
  menu::PanelState = 0;
  menu::PanelFrame = 0;
  menu::PanelDir = 0;
}
BENCHMARK(BM_MenuTick);

platform::Picture Pattern(int seed) {
  platform::Picture picture;
  picture.SetSize(platform::kScreenWidth, platform::kScreenHeight);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      picture.SetPixel(x, y, platform::RGB((x * seed) & 255, (y + seed) & 255, (x ^ y) & 255));
  return picture;
}

void BM_TransitionFrame(benchmark::State& state, platform::TransitionKind kind) {
  const auto effect = platform::MakeTransition(kind);
  const platform::Picture from = Pattern(3), to = Pattern(7);
  platform::Picture out;
  out.SetSize(platform::kScreenWidth, platform::kScreenHeight);
  effect->Draw(from, to, 0.5, out);  // builds whatever the effect keeps of a screen's size
  int frame = 0;
  for (auto _ : state) {
    frame = frame % 59 + 1;
    effect->Draw(from, to, frame / 60.0, out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_TransitionFrame, blend, platform::TransitionKind::Blend);
BENCHMARK_CAPTURE(BM_TransitionFrame, block, platform::TransitionKind::Block);
BENCHMARK_CAPTURE(BM_TransitionFrame, circle, platform::TransitionKind::Circle);
BENCHMARK_CAPTURE(BM_TransitionFrame, diagonal, platform::TransitionKind::Diagonal);
BENCHMARK_CAPTURE(BM_TransitionFrame, drip, platform::TransitionKind::Drip);
BENCHMARK_CAPTURE(BM_TransitionFrame, fuse, platform::TransitionKind::Fuse);
BENCHMARK_CAPTURE(BM_TransitionFrame, push, platform::TransitionKind::Push);
BENCHMARK_CAPTURE(BM_TransitionFrame, radial, platform::TransitionKind::Radial);
BENCHMARK_CAPTURE(BM_TransitionFrame, roll, platform::TransitionKind::Roll);
BENCHMARK_CAPTURE(BM_TransitionFrame, waterfall, platform::TransitionKind::Waterfall);

}  // namespace
