/*
 * Keeps the values sorted once at construction, so each figure reads ranks directly;
 * MedianInterval95 bootstraps the median from that sorted copy.
 */
#include "support/Summary.h"

#include <algorithm>
#include <random>
#include <utility>

namespace bench_support {

Summary::Summary(std::vector<double> values) : sorted_(std::move(values)) {
  std::sort(sorted_.begin(), sorted_.end());
}

double Summary::Mean() const {
  if (sorted_.empty()) return -1;
  double sum = 0;
  for (double v : sorted_) sum += v;
  return sum / double(sorted_.size());
}

double Summary::Min() const {
  return sorted_.empty() ? -1 : sorted_.front();
}

double Summary::Max() const {
  return sorted_.empty() ? -1 : sorted_.back();
}

double Summary::Percentile(int percent) const {
  if (sorted_.empty()) return -1;
  const size_t n = sorted_.size();
  // Rank n * percent / 100 rounded down, capped at n - 1: of 10 values, Percentile(99) reads rank
  // 9 and Percentile(50) rank 5.
  return sorted_[std::min(n - 1, n * static_cast<size_t>(percent) / 100)];
}

double Summary::Median() const {
  if (sorted_.empty()) return -1;
  const size_t n = sorted_.size();
  return n % 2 == 1 ? sorted_[n / 2] : (sorted_[n / 2 - 1] + sorted_[n / 2]) / 2;
}

std::pair<double, double> Summary::MedianInterval95() const {
  if (sorted_.empty()) return {-1, -1};
  constexpr int kResamples = 2000;
  std::mt19937 random(1);
  std::uniform_int_distribution<size_t> pick(0, sorted_.size() - 1);
  std::vector<double> medians;
  medians.reserve(kResamples);
  std::vector<double> resample(sorted_.size());
  for (int i = 0; i < kResamples; ++i) {
    for (double& v : resample) v = sorted_[pick(random)];
    // Each resample is sorted anew by the Summary constructor before its median is taken.
    medians.push_back(Summary(resample).Median());
  }
  std::sort(medians.begin(), medians.end());
  // With 2,000 sorted medians these are ranks 50 and 1,950.
  return {medians[kResamples * 25 / 1000], medians[kResamples * 975 / 1000]};
}

}  // namespace bench_support
