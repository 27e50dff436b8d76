#pragma once
// A measure and its anchor timed in turn in every iteration of one benchmark,
// so that both see the same machine at the same moment. The benchmark's time
// is the measure's; the counters give both medians and their ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace plenivar::bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

class Paired {
 public:
  explicit Paired(benchmark::State& state) : state_(state) {}

  template <class Work>
  static double Seconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // One iteration: the anchor, then the measure.
  template <class Measure, class Anchor>
  void Time(Measure&& measure, Anchor&& anchor) {
    anchors_.push_back(Seconds(anchor));
    const double seconds = Seconds(measure);
    measures_.push_back(seconds);
    state_.SetIterationTime(seconds);
  }
  // Counters in `unit` seconds (1e-3 for ms): "ours", "anchor", "ratio".
  void Report(double unit, const std::string& suffix) {
    const double ours = Median(measures_);
    const double anchor = Median(anchors_);
    state_.counters["ours_" + suffix] = ours / unit;
    state_.counters["anchor_" + suffix] = anchor / unit;
    state_.counters["ratio"] = anchor > 0 ? ours / anchor : 0;
  }

 private:
  benchmark::State& state_;
  std::vector<double> measures_;
  std::vector<double> anchors_;
};

}  // namespace plenivar::bench
