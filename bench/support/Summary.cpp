#include "support/Summary.h"

#include <algorithm>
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
  return sorted_[std::min(n - 1, n * static_cast<size_t>(percent) / 100)];
}

double Summary::Median() const {
  if (sorted_.empty()) return -1;
  const size_t n = sorted_.size();
  return n % 2 == 1 ? sorted_[n / 2] : (sorted_[n / 2 - 1] + sorted_[n / 2]) / 2;
}

}  // namespace bench_support
