#pragma once
#include <vector>

// One line of the report that ends every benchmark run: a hot path beside its reference,
// measured in the same run. Benchmarks are named as Google Benchmark names them, with their
// arguments ("BM_AnimationTick/15"), without suffixes such as "/real_time".
struct RatioGoal {
  enum class Kind {
    TimeAtMost,   // hot path's time / reference's time, at most `goal`
    RateAtLeast,  // hot path's rate / reference's rate, at least `goal` (items per second where
                  // both count items, else the inverse of their times)
  };
  const char* hot_path_label;
  const char* hot_path_benchmark;
  const char* reference_label;
  const char* reference_benchmark;
  double goal;
  Kind kind = Kind::TimeAtMost;
};

// Every line of the report, in the order shown (bench/ratio_goals.cpp).
const std::vector<RatioGoal>& RatioGoals();
