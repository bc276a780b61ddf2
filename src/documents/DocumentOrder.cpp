#include "documents/DocumentOrder.h"

#include <string_view>

#include "framework/Text.h"

namespace pd {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The run of digits at s[i], without its leading zeros (one "0" stays for a run of zeros);
// `end` is set past the run. Runs compared by length first and then digit by digit order by
// value, however long they are.
std::string_view DigitRun(std::string_view s, size_t i, size_t* end) {
  size_t j = i;
  while (j < s.size() && IsDigit(s[j])) ++j;
  *end = j;
  while (i + 1 < j && s[i] == '0') ++i;
  return s.substr(i, j - i);
}

// Negative, zero or positive as `a` comes before, together with or after `b`. Both are
// lower-cased first, character by character, so letter case never decides; UTF-8 keeps the
// code points' order in its bytes, so the rest compares byte by byte. A digit is an ASCII
// byte that no other character's bytes contain, so digit runs hold one place among them.
int Compare(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t k = 0;
  while (i < a.size() && k < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[k])) {
      size_t endA = 0;
      size_t endB = 0;
      const std::string_view runA = DigitRun(a, i, &endA);
      const std::string_view runB = DigitRun(b, k, &endB);
      if (runA.size() != runB.size()) return runA.size() < runB.size() ? -1 : 1;
      if (const int c = runA.compare(runB); c != 0) return c;
      i = endA;
      k = endB;
      continue;
    }
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[k]);
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++k;
  }
  if (i < a.size()) return 1;
  if (k < b.size()) return -1;
  return 0;
}

}  // namespace

bool DocumentOrder::Before(const fw::String& a, const fw::String& b) {
  const int c = Compare(fw::Lowercase(a), fw::Lowercase(b));
  return c != 0 ? c < 0 : a < b;
}

}  // namespace pd
