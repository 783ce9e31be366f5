// Google Benchmark of the Windows port: one benchmark, run for a moment, proves it links and runs.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

static void SumOfAThousand(benchmark::State& state) {
  std::vector<int> values(1000, 1);
  for (auto _ : state) benchmark::DoNotOptimize(std::accumulate(values.begin(), values.end(), 0));
}
BENCHMARK(SumOfAThousand);
