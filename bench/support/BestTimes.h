// A console reporter that also keeps each benchmark's best time per
// iteration over its repetitions, and prints ratios of those at the end: on
// a shared machine the best times are the least disturbed.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace keldo {

class BestTimesReporter : public benchmark::ConsoleReporter {
 public:
  // Runs once every benchmark has reported; PrintRatio from here.
  using Summary = std::function<void(const BestTimesReporter&)>;
  explicit BestTimesReporter(Summary summary) : summary_(std::move(summary)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name =
          run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
      // A run that failed timed nothing: its line says so, not a best of 0.
      if (run.error_occurred) {
        failed_.insert(name);
        continue;
      }
      const double time = run.GetAdjustedRealTime();
      auto [it, added] = best_.emplace(name, time);
      if (!added && time < it->second) it->second = time;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (summary_) summary_(*this);
  }

  // "label: best times base B ms, measured M ms, ratio M/B (target: at most
  // T): met" (or "not met"), or "(no target)" for a ratio shown for
  // reference only (a target of 0);
  // nothing when either did not run (a filter left it out).
  void PrintRatio(const std::string& label, const std::string& base, const std::string& measured,
                  double target) const {
    if (failed_.contains(base) || failed_.contains(measured)) {
      std::printf("%s: %s failed (see its error above)%s\n", label.c_str(), failed_.contains(base) ? base.c_str() : measured.c_str(),
                  target > 0 ? ": not met" : "");
      return;
    }
    auto b = best_.find(base), m = best_.find(measured);
    if (b == best_.end() || m == best_.end()) return;
    char goal[48] = "no target";
    if (target > 0) std::snprintf(goal, sizeof goal, "target: at most %.2f", target);
    const double ratio = m->second / b->second;
    std::printf("%s: best times %s %.4g ms, %s %.4g ms, ratio %.2f (%s)%s\n", label.c_str(), base.c_str(),
                b->second, measured.c_str(), m->second, ratio, goal,
                target <= 0 ? "" : ratio <= target ? ": met" : ": not met");
  }

 private:
  Summary summary_;
  std::map<std::string, double> best_;
  std::set<std::string> failed_;
};

// Runs the registered benchmarks with their repetitions interleaved, so that
// a busy moment of the machine falls on all of them, through the reporter.
inline int RunInterleaved(int argc, char** argv, BestTimesReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace keldo
