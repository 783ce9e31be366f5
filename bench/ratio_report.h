#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ratio_goals.h"

// The display of a benchmark run: whatever display --benchmark_format asks for, then one table
// of every RatioGoal with both figures, their ratio and whether the goal is met.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  explicit RatioReporter(std::vector<RatioGoal> goals);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // What one benchmark measured: the median per-iteration time in seconds and item rate.
  struct Figures {
    double seconds = 0;
    double items_per_second = 0;  // 0 where the benchmark counts no items
    bool failed = false;
    int repetitions = 0;
  };
  struct Collected {
    std::vector<Figures> repetitions;
    std::optional<Figures> median;
    bool failed = false;
  };

  std::optional<Figures> FiguresOf(const std::string& benchmark) const;
  void PrintTable(std::ostream& out) const;

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::vector<RatioGoal> goals_;
  std::map<std::string, Collected> collected_;
  bool real_time_seen_ = false;
};
