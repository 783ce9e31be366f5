// dzcheck on the whole demo game against reading every entry of both of its archives once:
//  - BM_DzcheckDemoGame: every check of the demo folder, as `dzcheck build/game` runs them
//    (the archives opened, the menu's 231 pictures, 15 levels with their masks, frames,
//    sounds and lists, the music, the films and the cursor): goal 8x;
//  - BM_DzcheckCommand: the dzcheck command itself on the demo folder, a new process with its
//    fonts and media libraries to start: goal 90x, which is two seconds on a machine that
//    reads the archives in 22 ms;
//  - BM_ExtractEveryEntryOfBothArchives: both archives opened and every entry extracted
//    once, the bytes the check cannot do without.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "archive/archive_reader.h"
#include "game_check.h"
#include "state/game_files.h"

namespace {

void BM_DzcheckDemoGame(benchmark::State& state) {
  for (auto _ : state) {
    const dzcheck::CheckResult result = dzcheck::CheckGame(KORVELNA_GAME_DIR, dzcheck::CheckOptions{});
    if (result.not_a_game) state.SkipWithError(result.not_a_game->c_str());
    benchmark::DoNotOptimize(result.findings.All().size());
  }
}
BENCHMARK(BM_DzcheckDemoGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DzcheckCommand(benchmark::State& state) {
  const std::string command = std::string("'") + KORVELNA_DZCHECK + "' '" + KORVELNA_GAME_DIR + "' > /dev/null";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("dzcheck did not find the demo game playable");
}
BENCHMARK(BM_DzcheckCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExtractEveryEntryOfBothArchives(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (const char* name : {state::kMenuArchiveName, state::kLevelArchiveName}) {
      archive::TDZFile archive;
      archive.Open(state::WithSeparator(KORVELNA_GAME_DIR) + name);
      for (const archive::TDZEntry& entry : archive.Entries) bytes += archive.Extract(entry.Name)->Bytes().size();
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ExtractEveryEntryOfBothArchives)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
