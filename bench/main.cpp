// The benchmark binary: Google Benchmark's usual command line and display, then the report of
// every hot path against its reference (bench/ratio_goals.cpp).
#include <benchmark/benchmark.h>

#include "ratio_goals.h"
#include "ratio_report.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(RatioGoals());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
