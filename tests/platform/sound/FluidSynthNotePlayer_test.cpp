// FluidSynth rendered offline (no audio device) with the General MIDI SoundFont: a note is
// heard and dies away after its note-off, velocity 0 sounds nothing, instruments differ; a note
// played while the SoundFont is still being read is held and heard once it is ready; a
// missing SoundFont leaves a silent player that still takes every call.
#include "platform/sound/FluidSynthNotePlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using pf::FluidSynthNotePlayer;

double Rms(const std::vector<float>& samples) {
  double sum = 0;
  for (float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

class OfflineSynth : public testing::Test {
 public:
  static constexpr int kTenthOfASecond = FluidSynthNotePlayer::kSampleRate / 10;

 protected:
  void SetUp() override {
    ASSERT_TRUE(player_.WaitUntilReady(60000)) << player_.Problem();
  }
  FluidSynthNotePlayer player_{FluidSynthNotePlayer::Output::kNone};
};

TEST_F(OfflineSynth, NoteIsAudibleAndDiesAwayAfterItsNoteOff) {
  EXPECT_LT(Rms(player_.RenderForTest(kTenthOfASecond)), 1e-6);  // nothing before a note
  player_.PlayNote(60, 96);
  const double sounding = Rms(player_.RenderForTest(kTenthOfASecond));
  EXPECT_GT(sounding, 0.01);
  player_.PlayNote(60, 0);
  player_.RenderForTest(kTenthOfASecond * 10);  // the release
  EXPECT_LT(Rms(player_.RenderForTest(kTenthOfASecond)), sounding / 100);
}

TEST_F(OfflineSynth, VelocityZeroSoundsNothing) {
  player_.PlayNote(60, 0);
  player_.PlayNote(64, 0);
  EXPECT_LT(Rms(player_.RenderForTest(kTenthOfASecond)), 1e-6);
}

TEST_F(OfflineSynth, InstrumentsOneAndSeventyFourSoundDifferent) {
  auto render = [&](int instrument) {
    player_.SetInstrument(instrument);
    player_.PlayNote(60, 96);
    std::vector<float> out = player_.RenderForTest(kTenthOfASecond * 3);
    player_.AllNotesOff();
    player_.RenderForTest(kTenthOfASecond * 20);
    return out;
  };
  const std::vector<float> piano = render(1);
  const std::vector<float> flute = render(74);
  EXPECT_EQ(player_.Instrument(), 74);
  ASSERT_EQ(piano.size(), flute.size());
  std::vector<float> difference(piano.size());
  for (size_t i = 0; i < piano.size(); ++i) difference[i] = piano[i] - flute[i];
  EXPECT_GT(Rms(flute), 0.005);
  EXPECT_GT(Rms(difference), 0.3 * std::min(Rms(piano), Rms(flute)));
}

// The key a child presses as soon as the music page shows: the set-up has only just begun.
TEST(FluidSynthSettingUp, ANotePlayedBeforeTheSynthesizerIsReadyIsHeardOnceItIs) {
  FluidSynthNotePlayer player(FluidSynthNotePlayer::Output::kNone);
  player.SetInstrument(74);
  ASSERT_FALSE(player.WaitUntilReady(0)) << "the SoundFont was read before the first note";
  player.PlayNote(60, 96);
  player.PlayNote(64, 96);
  player.PlayNote(64, 0);  // released again before the synthesizer was ready
  ASSERT_TRUE(player.WaitUntilReady(60000)) << player.Problem();
  EXPECT_GT(Rms(player.RenderForTest(OfflineSynth::kTenthOfASecond)), 0.005);
  player.PlayNote(60, 0);  // the held note ends like any other
  player.RenderForTest(OfflineSynth::kTenthOfASecond * 20);
  EXPECT_LT(Rms(player.RenderForTest(OfflineSynth::kTenthOfASecond)), 1e-4);
}

// Notes that were held and then all silenced before the set-up ended never sound.
TEST(FluidSynthSettingUp, AllNotesOffBeforeTheSynthesizerIsReadyDropsTheHeldNotes) {
  FluidSynthNotePlayer player(FluidSynthNotePlayer::Output::kNone);
  ASSERT_FALSE(player.WaitUntilReady(0));
  player.PlayNote(60, 96);
  player.AllNotesOff();
  ASSERT_TRUE(player.WaitUntilReady(60000)) << player.Problem();
  EXPECT_LT(Rms(player.RenderForTest(OfflineSynth::kTenthOfASecond)), 1e-6);
}

TEST(FluidSynthWithoutSoundFont, StaysSilentAndTakesEveryCall) {
  FluidSynthNotePlayer player(FluidSynthNotePlayer::Output::kNone, "/nonexistent/none.sf2");
  EXPECT_FALSE(player.WaitUntilReady(20000));
  EXPECT_NE(player.Problem(), "");
  player.SetInstrument(300);
  EXPECT_EQ(player.Instrument(), 128);
  player.PlayNote(60, 96);
  player.AllNotesOff();
  EXPECT_TRUE(player.RenderForTest(100).empty());
}

}  // namespace
