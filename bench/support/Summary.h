// Figures of a set of measurements: mean, median, percentiles, smallest and largest.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace bench_support {

class Summary {
 public:
  explicit Summary(std::vector<double> values);  // sorted once, here

  bool Empty() const { return sorted_.empty(); }
  size_t Count() const { return sorted_.size(); }
  // Every figure below is -1 for an empty set.
  double Mean() const;
  double Min() const;
  double Max() const;
  // The value of rank count * percent / 100 (rounded down) in ascending order, the largest at
  // most. Percentile(50) of an even count is the upper of the two middle values.
  double Percentile(int percent) const;
  // The middle value; of an even count, the mean of the two middle values.
  double Median() const;
  // A 95 % interval for the median: the 2.5th and 97.5th percentiles of the medians of 2,000
  // resamples drawn with replacement. The seed is fixed, so one set always gives one interval.
  // {-1, -1} for an empty set.
  std::pair<double, double> MedianInterval95() const;

 private:
  std::vector<double> sorted_;
};

}  // namespace bench_support
