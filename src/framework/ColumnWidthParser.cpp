/*
 * Splits the ColumnWidths text into one entry per column, then gives pixel and percentage columns
 * their widths first and divides what they leave among the share columns by weight.
 */
#include "framework/ColumnWidthParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fw {
namespace {

struct Entry {
  // These defaults, a share of weight 1, are what a missing, empty or unreadable entry becomes.
  enum Kind { kPixels, kPercent, kShare } kind = kShare;
  double amount = 1;
};

String Trim(const String& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == String::npos) return "";
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// A non-negative decimal number that fills the whole text; false for anything else. Read
// with a decimal point whatever the user's locale.
bool ParseNumber(const String& text, double& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  double v = 0;
  // from_chars reads with a decimal point in any locale; a leading '-' parses and is raised to 0
  // below, while trailing text, infinity and NaN fail.
  const auto [stop, error] = std::from_chars(text.data(), end, v);
  if (error != std::errc() || stop != end || !std::isfinite(v)) return false;
  out = std::max(0.0, v);
  return true;
}

Entry ParseEntry(const String& raw) {
  String text = Trim(raw);
  Entry e;
  if (text.empty() || text == "*") return e;
  double v = 0;
  char last = text.back();
  if (last == '%' && ParseNumber(text.substr(0, text.size() - 1), v)) {
    e.kind = Entry::kPercent;
    e.amount = v;
  } else if (last == '*' && ParseNumber(text.substr(0, text.size() - 1), v)) {
    e.amount = v;
  } else if (ParseNumber(text, v)) {
    e.kind = Entry::kPixels;
    e.amount = v;
  }
  return e;
}

int Clamped(double v) {
  // The negated test also sends NaN to 0; values from 1e9 up are capped so the cast to int stays
  // in range.
  if (!(v > 0)) return 0;
  return v >= 1e9 ? 1000000000 : static_cast<int>(v);
}

}  // namespace

std::vector<int> ColumnWidthParser::Compute(const String& text, int columnCount, int totalWidth) {
  if (columnCount <= 0) return {};
  totalWidth = std::max(totalWidth, 0);
  std::vector<Entry> entries(static_cast<size_t>(columnCount));
  size_t start = 0;
  // Stops after the last comma-separated part or after columnCount entries; columns left unparsed
  // keep the default share.
  for (int i = 0; i < columnCount && start <= text.size(); ++i) {
    size_t comma = text.find(',', start);
    String part = text.substr(start, comma == String::npos ? String::npos : comma - start);
    entries[static_cast<size_t>(i)] = ParseEntry(part);
    if (comma == String::npos) break;
    start = comma + 1;
  }

  std::vector<int> widths(entries.size(), 0);
  double fixed = 0;
  double weights = 0;
  int lastShare = -1;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    if (e.kind == Entry::kPixels) {
      widths[i] = Clamped(e.amount);
    } else if (e.kind == Entry::kPercent) {
      widths[i] = Clamped(std::floor(totalWidth * e.amount / 100.0));
    } else {
      weights += e.amount;
      // A share of weight 0 gets a width of 0 and is never chosen to take the rounding remainder.
      if (e.amount > 0) lastShare = static_cast<int>(i);
      continue;
    }
    fixed += widths[i];
  }
  // Percentages over 100 or wide pixel columns can exceed the width; remaining then stays 0 and
  // every share column gets 0.
  double remaining = std::max(0.0, totalWidth - fixed);
  if (weights > 0) {
    int given = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].kind != Entry::kShare) continue;
      widths[i] = Clamped(std::floor(remaining * entries[i].amount / weights));
      given += widths[i];
    }
    // Example: "100, 25%, *, 2*" at 500 gives 100 and 125, leaving 275; the shares floor to 91 and
    // 183, and the 1 pixel lost to rounding goes to the last share column, making 184.
    widths[static_cast<size_t>(lastShare)] += static_cast<int>(remaining) - given;
  }
  return widths;
}

}  // namespace fw
