// The menu and the show transitions against their physical references, in the same run:
//  - BM_MenuCreation (loading the demo content's 231 pictures from the menu archive) against
//    BM_MenuPicturesReadAndDecodedBySdl (the same entries read from the same archive file with
//    an ordinary buffered stream and decoded by SDL_LoadBMP, the decoded pictures kept as the
//    menu keeps them): goal 1.3x;
//  - BM_MenuTick (fires, title and an open panel) against BM_Memcpy32BitScreen: goal 3x;
//  - BM_TransitionFrame/<effect> (one frame of a show transition, averaged over the
//    frames of one second at 60 fps) against BM_Memcpy32BitScreen: goal 3x.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_session.h"
#include "archive/archive_reader.h"
#include "menu/menu_screen.h"
#include "platform/graphics/screen_size.h"
#include "platform/system/text_encoding.h"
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

// Where each menu picture lies in the menu archive's data file.
struct StoredEntry {
  std::uint32_t offset = 0;
  std::uint32_t size = 0;
};

std::vector<StoredEntry> MenuPicturesInTheArchive() {
  std::vector<StoredEntry> stored;
  for (const auto& [entry, picture] : menu::MenuPictureEntries()) {
    const std::string key = platform::UpperCaseCp1251(entry);
    for (const archive::TDZEntry& e : state::MenuArchive->Entries) {
      if (e.Name == key) {
        stored.push_back({e.Offset, e.Size});
        break;
      }
    }
  }
  return stored;
}

void BM_MenuPicturesReadAndDecodedBySdl(benchmark::State& state) {
  DemoGame game;
  const std::vector<StoredEntry> entries = MenuPicturesInTheArchive();
  if (entries.size() != menu::MenuPictureEntries().size()) {
    state.SkipWithError("a menu picture is not in the archive");
    return;
  }
  std::ifstream data(std::string(KORVELNA_GAME_DIR) + "/menu.dzd", std::ios::binary);
  std::vector<char> bytes;
  // Decoded pictures are kept, as the menu keeps them, until the next round replaces them.
  std::vector<SDL_Surface*> decoded(entries.size(), nullptr);
  for (auto _ : state) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      bytes.resize(entries[i].size);
      data.seekg(entries[i].offset);
      data.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
      if (!data || !surface) {
        state.SkipWithError(data ? SDL_GetError() : "the archive's data file cannot be read");
        break;
      }
      SDL_FreeSurface(decoded[i]);
      decoded[i] = surface;
    }
  }
  for (SDL_Surface* surface : decoded) SDL_FreeSurface(surface);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(entries.size()));
}
BENCHMARK(BM_MenuPicturesReadAndDecodedBySdl)->Unit(benchmark::kMillisecond);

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
