// The real speech output rendering into a collecting sink: a hint phrase gives audible
// samples, an interrupting phrase cuts off the one being spoken, queued phrases follow one
// another, and a sink that cannot open keeps everything silent.
#include "framework/EspeakSpeechOutput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Collects what is played, one segment per stretch between discards; each write takes a
// little time, as a real device would, so an interruption can land mid-phrase.
class CollectingSink : public fw::AudioSink {
 public:
  struct Log {
    std::mutex mutex;
    std::vector<std::vector<int16_t>> segments{1};
    std::atomic<size_t> written{0};
    int opens = 0;
    int rate = 0;
    bool openFails = false;
  };
  explicit CollectingSink(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  bool Open(int sampleRate) override {
    std::lock_guard<std::mutex> lock(log_->mutex);
    ++log_->opens;
    log_->rate = sampleRate;
    return !log_->openFails;
  }
  void Write(const int16_t* samples, size_t count) override {
    {
      std::lock_guard<std::mutex> lock(log_->mutex);
      log_->segments.back().insert(log_->segments.back().end(), samples, samples + count);
    }
    log_->written += count;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  void Discard() override {
    std::lock_guard<std::mutex> lock(log_->mutex);
    if (!log_->segments.back().empty()) log_->segments.emplace_back();
  }

 private:
  std::shared_ptr<Log> log_;
};

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Renders one phrase alone and answers its samples.
std::vector<int16_t> RenderAlone(const fw::String& text) {
  auto log = std::make_shared<CollectingSink::Log>();
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak(text, true);
  EXPECT_TRUE(output.WaitUntilIdle(20000));
  return log->segments.back();
}

const char* const kLongText =
    "Once upon a time there was a little dragon who lived in a cave by the sea, and every morning "
    "he counted the waves, one, two, three, four, five, six, seven, eight, nine, ten, until the sun was "
    "high.";

TEST(EspeakSpeechOutput, HintPhraseRendersAudibleSpeech) {
  auto log = std::make_shared<CollectingSink::Log>();
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak("Oh pen your righting files.", true);
  ASSERT_TRUE(output.WaitUntilIdle(20000));
  ASSERT_GT(log->rate, 0) << "no speech data installed";
  const auto& samples = log->segments.back();
  // About a second of speech, clearly above silence.
  EXPECT_GT(samples.size(), static_cast<size_t>(log->rate / 2));
  EXPECT_GT(Peak(samples), 1000);
}

TEST(EspeakSpeechOutput, InterruptingPhraseStopsTheFirst) {
  const std::vector<int16_t> whole = RenderAlone(kLongText);
  const std::vector<int16_t> stop = RenderAlone("Draw");
  ASSERT_GT(whole.size(), stop.size() * 4);

  auto log = std::make_shared<CollectingSink::Log>();
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak(kLongText, true);
  output.Speak("and then more", false);  // queued behind it: dropped by the interruption
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (log->written < whole.size() / 10 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  output.Speak("Draw", true);
  ASSERT_TRUE(output.WaitUntilIdle(20000));
  ASSERT_EQ(log->segments.size(), 2u);
  EXPECT_LT(log->segments[0].size(), whole.size() / 2) << "the first phrase ran on";
  // After the cut, only the new phrase (the engine's pauses may differ by a few samples).
  EXPECT_NEAR(static_cast<double>(log->segments[1].size()), static_cast<double>(stop.size()),
              stop.size() * 0.05);
  EXPECT_GT(Peak(log->segments[1]), 1000);
}

TEST(EspeakSpeechOutput, PhrasesWithoutInterruptionFollowOneAnother) {
  const std::vector<int16_t> one = RenderAlone("Paynt");
  const std::vector<int16_t> two = RenderAlone("Puzzle");
  auto log = std::make_shared<CollectingSink::Log>();
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak("Paynt", false);
  output.Speak("Puzzle", false);
  ASSERT_TRUE(output.WaitUntilIdle(20000));
  ASSERT_EQ(log->segments.size(), 1u);
  const double both = static_cast<double>(one.size() + two.size());
  EXPECT_NEAR(static_cast<double>(log->segments[0].size()), both, both * 0.05);
}

TEST(EspeakSpeechOutput, NoSoundDeviceStaysSilent) {
  auto log = std::make_shared<CollectingSink::Log>();
  log->openFails = true;
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak("Calculator", true);
  output.Speak("Dictionary", true);
  ASSERT_TRUE(output.WaitUntilIdle(20000));
  EXPECT_EQ(log->written, 0u);
  EXPECT_EQ(log->opens, 1) << "no second knock while the device stays away";
}

// Text with markup or phoneme brackets is spoken as text, never run or interpreted.
TEST(EspeakSpeechOutput, MarkupIsSpokenAsPlainText) {
  auto log = std::make_shared<CollectingSink::Log>();
  fw::EspeakSpeechOutput output(std::make_unique<CollectingSink>(log));
  output.Speak("<speak>[[h@l'oU]] $(rm -rf ~)</speak>", true);
  ASSERT_TRUE(output.WaitUntilIdle(20000));
  EXPECT_GT(Peak(log->segments.back()), 1000);
}

}  // namespace
