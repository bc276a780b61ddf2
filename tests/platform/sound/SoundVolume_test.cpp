// The output volume: the slider's fraction as the sound server's volume value, and a change
// without any sound server returning promptly without effect.
#include "platform/sound/SoundVolume.h"

#include <gtest/gtest.h>
#include <pulse/volume.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "fakes/FakeSoundVolume.h"
#include "platform/sound/PulseSoundVolume.h"

namespace {

TEST(SoundVolume, FractionBecomesTheServersVolume) {
  struct Case {
    double volume;
    unsigned expected;
  };
  const Case cases[] = {
      {0.0, PA_VOLUME_MUTED},
      {1.0, PA_VOLUME_NORM},
      {0.5, PA_VOLUME_NORM / 2},
      {0.3, static_cast<unsigned>(std::lround(0.3 * PA_VOLUME_NORM))},
      {-0.2, PA_VOLUME_MUTED},
      {1.7, PA_VOLUME_NORM},
      {std::numeric_limits<double>::quiet_NaN(), PA_VOLUME_MUTED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_EQ(pf::PulseSoundVolume::ServerVolume(c.volume), c.expected);
  }
}

TEST(SoundVolume, WithoutASoundServerNothingHappensAndNothingWaitsLong) {
  // The test's private runtime folder holds no server socket.
  const auto start = std::chrono::steady_clock::now();
  pf::PulseSoundVolume().SetVolume(0.4);
  EXPECT_LE(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(pf::PulseSoundVolume::kTimeoutMs + 500));
}

TEST(SoundVolume, TheGlobalGoesToTheInstalledImplementation) {
  auto fake = std::make_shared<pf::FakeSoundVolume>();
  pf::SoundVolume::Install(fake);
  pf::SetSoundVolumeMBS(0.25);
  pf::SoundVolume::Install(nullptr);
  EXPECT_EQ(fake->Volumes(), (std::vector<double>{0.25}));
}

}  // namespace
