/*
 * Passes each benchmark result on to the normal display while keeping its time and item rate, then
 * prints a table of hot paths against their references. ReportRuns files results under the
 * benchmark's name as they arrive; nothing is compared until Finalize, because the two sides of a
 * goal may be reported in either order. PrintTable then asks FiguresOf for one representative
 * figure per side, and works out the ratio and verdict from these.
 */
#include "ratio_report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <thread>

namespace {

// "BM_AnimationTick/15": the function and its arguments, the name a RatioGoal gives.
std::string GoalNameOf(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_name.args.empty() ? run.run_name.function_name : run.run_name.function_name + "/" + run.run_name.args;
}

// Picks the largest unit that keeps the value at 1 or more and shows about three digits: 0.00234 s
// gives "2.34 ms", 0.25 s gives "250 ms".
std::string FormatTime(double seconds) {
  const struct {
    double scale;
    const char* unit;
  } units[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "us"}, {1e-9, "ns"}};
  for (const auto& u : units) {
    // Nanoseconds take whatever is left, including zero, so the loop always returns.
    if (seconds >= u.scale || u.scale == 1e-9) {
      const double value = seconds / u.scale;
      std::ostringstream text;
      text << std::fixed << std::setprecision(value < 10 ? 2 : value < 100 ? 1 : 0) << value << ' ' << u.unit;
      return text.str();
    }
  }
  return {};
}

std::string FormatRatio(double ratio) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << ratio << 'x';
  return text.str();
}

std::string FormatGoal(const RatioGoal& goal) {
  std::ostringstream text;
  text << (goal.kind == RatioGoal::Kind::TimeAtMost ? "time <= " : "rate >= ") << goal.goal << 'x';
  return text.str();
}

}  // namespace

RatioReporter::RatioReporter(std::vector<RatioGoal> goals)
    : display_(benchmark::CreateDefaultDisplayReporter()), goals_(std::move(goals)) {}

bool RatioReporter::ReportContext(const Context& context) { return display_->ReportContext(context); }

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  display_->ReportRuns(runs);
  for (const Run& run : runs) {
    // Repetitions and aggregates of one benchmark share this entry, even when they come in
    // separate calls.
    Collected& collected = collected_[GoalNameOf(run)];
    if (run.error_occurred) {
      // One failed run marks the whole benchmark as failed, whatever its other repetitions
      // measured.
      collected.failed = true;
      continue;
    }
    // The time Google Benchmark itself goes by: real time where the benchmark asks for it.
    const bool real_time = !run.run_name.time_type.empty();
    real_time_seen_ = real_time_seen_ || real_time;
    Figures figures;
    // The adjusted time is per iteration in the run's own unit, and the multiplier is that unit's
    // count per second: 2.5 ms / 1000 = 0.0025 s.
    figures.seconds = (real_time ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                      benchmark::GetTimeUnitMultiplier(run.time_unit);
    if (const auto items = run.counters.find("items_per_second"); items != run.counters.end())
      figures.items_per_second = items->second.value;
    figures.repetitions = static_cast<int>(run.repetitions);
    // Of the aggregates only the median time is kept; mean, deviation and the like are passed
    // over.
    if (run.run_type == Run::RT_Iteration)
      collected.repetitions.push_back(figures);
    else if (run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime)
      collected.median = figures;
  }
}

// An empty result means the benchmark has no figures, while a failure comes back as Figures with
// its flag set, so the table can tell them apart.
std::optional<RatioReporter::Figures> RatioReporter::FiguresOf(const std::string& benchmark) const {
  const auto found = collected_.find(benchmark);
  if (found == collected_.end()) return std::nullopt;
  const Collected& collected = found->second;
  if (collected.failed) return Figures{0, 0, true, 0};
  if (collected.median) return collected.median;
  // Without the aggregate (it is computed for two or more repetitions), the median of what ran.
  std::vector<Figures> runs = collected.repetitions;
  if (runs.empty()) return std::nullopt;
  std::sort(runs.begin(), runs.end(), [](const Figures& a, const Figures& b) { return a.seconds < b.seconds; });
  // With an even count this is the upper of the two middle runs: of four, the third fastest.
  Figures median = runs[runs.size() / 2];
  median.repetitions = static_cast<int>(runs.size());
  return median;
}

void RatioReporter::PrintTable(std::ostream& out) const {
  std::vector<std::vector<std::string>> rows = {{"Hot path", "Time", "Reference", "Time", "Ratio", "Goal", "Result"}};
  int repetitions = 1;
  for (const RatioGoal& goal : goals_) {
    const auto hot = FiguresOf(goal.hot_path_benchmark);
    const auto reference = FiguresOf(goal.reference_benchmark);
    std::vector<std::string> row = {goal.hot_path_label, "", goal.reference_label, "", "", FormatGoal(goal), ""};
    // This test has to come first, as the branches below dereference both results.
    if (!hot || !reference) {
      row.back() = "not run";
    } else if (hot->failed || reference->failed) {
      row.back() = "failed";
    } else {
      repetitions = std::max({repetitions, hot->repetitions, reference->repetitions});
      row[1] = FormatTime(hot->seconds);
      row[3] = FormatTime(reference->seconds);
      double ratio = 0;
      bool met = false;
      if (goal.kind == RatioGoal::Kind::TimeAtMost) {
        // The verdict uses the unrounded ratio, so 1.504 prints as 1.50x yet misses a goal of 1.5.
        ratio = hot->seconds / reference->seconds;
        met = ratio <= goal.goal;
      } else {
        const bool items = hot->items_per_second > 0 && reference->items_per_second > 0;
        // Without items on both sides the rates are inverse times, which turns the division round:
        // 9 ms for the reference over 10 ms gives 0.90.
        ratio = items ? hot->items_per_second / reference->items_per_second : reference->seconds / hot->seconds;
        met = ratio >= goal.goal;
      }
      row[4] = FormatRatio(ratio);
      row.back() = met ? "met" : "NOT MET";
    }
    rows.push_back(std::move(row));
  }

  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  // Times and ratios line up on the right, text on the left.
  const bool right_aligned[] = {false, true, false, true, true, false, false};

  out << "\nHot paths against their references in this run ("
      << (real_time_seen_ ? "CPU or real time as each benchmark asks, " : "CPU time, ")
      << (repetitions > 1 ? "medians of " + std::to_string(repetitions) + " repetitions"
                          : "single runs; --benchmark_repetitions=5 gives medians")
      << ")\n\n";
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Can't wrap below zero, since each width is the largest over all rows, heading included.
      const std::size_t pad = widths[c] - row[c].size();
      line += right_aligned[c] ? std::string(pad, ' ') + row[c] : row[c] + std::string(pad, ' ');
      line += "  ";
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
  }
  double load[1] = {0};
  if (::getloadavg(load, 1) == 1) {
    out << "\nLoad average at the end: " << std::fixed << std::setprecision(2) << load[0] << " on "
        << std::thread::hardware_concurrency() << " CPUs"
        << (load[0] > 0.5 * std::thread::hardware_concurrency()
                ? " (other work shared the machine: figures are noisier)"
                : "")
        << '\n';
  }
}

void RatioReporter::Finalize() {
  // The display finishes its own output before the table is written.
  display_->Finalize();
  if (collected_.empty()) return;
  // The table joins a console display; beside JSON or CSV it goes to standard error, so that
  // standard output stays readable by a program.
  const bool console = dynamic_cast<benchmark::ConsoleReporter*>(display_.get()) != nullptr;
  PrintTable(console ? display_->GetOutputStream() : display_->GetErrorStream());
}
