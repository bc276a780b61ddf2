/*
 * Grabs the whole screen through a borrowed RootPixels until a start settles. WatchStart keeps
 * each picture that differs from the previous grab, with its time, hash and the main thread's
 * processor time, and ends once the newest differs from before and has lasted settleMs;
 * WaitForPicture polls every 5 ms for an exact match.
 */
#include "support/ScreenWatch.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/ProcStat.h"
#include "support/Summary.h"

namespace bench_support {

bool ScreenWatch::Grab(std::vector<uint32_t>& pixels) const {
  return screen_.AreaInto(0, 0, screen_.Width(), screen_.Height(), pixels);
}

// FNV-1a over four interleaved lanes of 64-bit words, so that the multiplications do not wait
// for one another; only pictures that differ from the one grabbed before are hashed.
uint64_t ScreenWatch::Hash(const std::vector<uint32_t>& pixels) {
  constexpr uint64_t kPrime = 1099511628211ULL;
  uint64_t lane[4] = {14695981039346656037ULL, 1, 2, 3};
  const size_t n = pixels.size();
  size_t i = 0;
  // Eight pixels a round, two packed into each lane's 64-bit word; the pixels left over go into
  // lane 0 one at a time.
  for (; i + 8 <= n; i += 8) {
    for (int k = 0; k < 4; ++k) {
      const uint64_t word = (static_cast<uint64_t>(pixels[i + 2 * k]) << 32) | pixels[i + 2 * k + 1];
      lane[k] = (lane[k] ^ word) * kPrime;
    }
  }
  for (; i < n; ++i) lane[0] = (lane[0] ^ pixels[i]) * kPrime;
  // Mixing in the pixel count first makes the size part of the hash.
  uint64_t h = n;
  for (uint64_t l : lane) h = (h ^ l) * kPrime;
  return h;
}

SettledScreen ScreenWatch::WatchStart(Clock::time_point start, pid_t pid, const std::vector<uint32_t>& before,
                                      int settleMs, int timeoutMs, std::vector<ScreenFrame>* frames,
                                      size_t maxFrames) const {
  SettledScreen out;
  struct Change {
    double ms;
    uint64_t hash;
    double cpuMs;
  };
  std::vector<Change> changes;
  std::vector<double> intervals;
  std::vector<uint32_t> shown = before, grabbed;
  const uint64_t beforeHash = Hash(before);
  double lastGrabMs = -1;
  while (true) {
    const double ms = Ms(Clock::now() - start);
    if (ms > timeoutMs) return out;
    if (lastGrabMs >= 0) intervals.push_back(ms - lastGrabMs);
    lastGrabMs = ms;
    // A failed grab ends the watch with whatever firstChangeMs was found and firstMs still -1.
    if (!Grab(grabbed)) return out;
    // After the swap, grabbed holds the old buffer, so the next grab reuses its memory.
    if (grabbed != shown) {
      shown.swap(grabbed);
      changes.push_back({ms, Hash(shown), MainThreadCpuMs(pid)});
      if (out.firstChangeMs < 0) out.firstChangeMs = ms;
      if (frames != nullptr && frames->size() < maxFrames) frames->push_back({ms, shown});
    }
    // A screen that changed and came back to before never settles, so the loop runs on until the
    // timeout and firstMs stays -1.
    if (!changes.empty() && changes.back().hash != beforeHash && ms - changes.back().ms >= settleMs) break;
    // A short pause leaves the X server to the program between two grabs.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const uint64_t settled = changes.back().hash;
  std::vector<uint64_t> seen;
  for (const Change& c : changes) {
    if (std::find(seen.begin(), seen.end(), c.hash) == seen.end()) seen.push_back(c.hash);
  }
  // The settled picture may have shown earlier and been replaced meanwhile: changes A at 100 ms, B
  // at 300, A at 500 give firstMs 100.
  const auto first =
      std::find_if(changes.begin(), changes.end(), [&](const Change& c) { return c.hash == settled; });
  out.firstMs = first->ms;
  out.cpuMs = first->cpuMs;
  out.pictures = static_cast<int>(seen.size());
  out.grabIntervalMs = Summary(intervals).Median();
  out.pixels = std::move(shown);
  return out;
}

bool ScreenWatch::WaitForPicture(const std::vector<uint32_t>& pixels, int timeoutMs) const {
  const auto start = Clock::now();
  std::vector<uint32_t> grabbed;
  while (Ms(Clock::now() - start) < timeoutMs) {
    if (Grab(grabbed) && grabbed == pixels) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

size_t DifferentPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return std::max(a.size(), b.size());
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

}  // namespace bench_support
