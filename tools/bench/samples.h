#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Measurements of one quantity.
class Samples {
 public:
  void add(double value) { values_.push_back(value); }

  /// The smallest value that `percent` of them do not exceed; 0 when there are none.
  double percentile(size_t percent) const {
    if (values_.empty()) return 0;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() * percent + 99) / 100 - 1];
  }
  double median() const { return percentile(50); }
  bool empty() const { return values_.empty(); }

 private:
  std::vector<double> values_;
};

class Stopwatch {
 public:
  double milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

}  // namespace bench
