#pragma once
// Prints the usual console report and keeps the fastest repetition of each benchmark, so a program
// can print a ratio of two of them afterwards.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      std::string name = r.run_name.function_name;
      // Processor time, not wall time: a busy machine (a build beside the run) skews wall time.
      double perIteration = r.GetAdjustedCPUTime();
      auto it = best_.find(name);
      if (it == best_.end() || perIteration < it->second) best_[name] = perIteration;
    }
  }
  // The fastest repetition's processor time per iteration, in the benchmark's unit; 0 when it did not run.
  double best(const std::string& name) const {
    auto it = best_.find(name);
    return it == best_.end() ? 0.0 : it->second;
  }

 private:
  std::map<std::string, double> best_;
};

}  // namespace bench
