// The video grabbers: the Qt grabber on a computer without a camera, the null grabber, the
// grabber-based probe that decides whether the camera button shows, and the factory slot.
#include "platform/VideoGrabber.h"

#include <gtest/gtest.h>

#include "fakes/FakeVideoGrabber.h"
#include "platform/GrabberVideoInputProbe.h"
#include "platform/LinuxVideoInputProbe.h"
#include "platform/NullVideoGrabber.h"
#include "platform/QtVideoGrabber.h"

namespace {

using pf::IntegerRect;
using pf::VideoGrabber;

// What every grabber without a camera answers, whatever settings it is given.
void ExpectNoCamera(VideoGrabber& grabber) {
  // All three init steps run before LastError, so the error read is the one left after a full
  // setup.
  grabber.InitGrabber();
  grabber.InitSound();
  grabber.InitVideo();
  EXPECT_EQ(grabber.LastError(), VideoGrabber::kNoVideoInput);
  EXPECT_FALSE(grabber.MaximumVideoSize());
  // A file path is offered as settings; Settings must still read empty, because a grabber without
  // a camera keeps nothing it cannot apply.
  grabber.SetSettings("/etc/passwd");
  EXPECT_EQ(grabber.Settings(), "") << "a path is not a camera";
  // The size is kept even without a camera: the 523 by 450 rectangle set here reads back
  // unchanged.
  grabber.SetCurrentVideoSize({0, 0, 523, 450});
  EXPECT_EQ(grabber.CurrentVideoSize(), (IntegerRect{0, 0, 523, 450}));
  grabber.Prepare(true, true);
  grabber.StartPreview();
  grabber.Play();
  grabber.Poll();
  EXPECT_EQ(grabber.GrabPicture(grabber.CurrentVideoSize(), 32), nullptr);
  // Close twice: the second call on a closed grabber must pass without failing, and Settings stays
  // empty afterwards.
  grabber.Close();
  grabber.Close();
  EXPECT_EQ(grabber.Settings(), "");
}

TEST(VideoGrabber, TheQtGrabberReportsNoCameraHere) {
  // InitVideo returning 0 means the Linux probe found a video input, so the no-camera checks would
  // not hold and the case is skipped.
  if (pf::LinuxVideoInputProbe().InitVideo() == 0) GTEST_SKIP() << "this computer has a video input";
  pf::QtVideoGrabber grabber;
  ExpectNoCamera(grabber);
}

TEST(VideoGrabber, TheNullGrabberReportsNoCamera) {
  pf::NullVideoGrabber grabber;
  ExpectNoCamera(grabber);
}

TEST(VideoGrabber, TheProbeAsksAGrabberOfTheInstalledKindAndClosesIt) {
  std::vector<std::shared_ptr<pf::FakeVideoGrabber>> made;
  // Each pass installs a factory of recording fakes. The probe must answer 0 with a camera and
  // kNoVideoInput without one, and the fake must see exactly those four calls in that order,
  // ending with Close.
  for (bool camera : {true, false}) {
    VideoGrabber::InstallFactory([&made, camera] {
      made.push_back(std::make_shared<pf::FakeVideoGrabber>(camera));
      return made.back();
    });
    EXPECT_EQ(pf::GrabberVideoInputProbe().InitVideo(), camera ? 0 : pf::VideoInputProbe::kNoVideoInput);
    EXPECT_EQ(made.back()->Calls(), (std::vector<std::string>{"InitGrabber", "InitVideo", "LastError", "Close"}));
  }
  // A factory that makes nothing gives the null grabber.
  VideoGrabber::InstallFactory([] { return std::shared_ptr<VideoGrabber>(); });
  // An empty pointer from the factory still gives kNoVideoInput, because New falls back to the
  // null grabber.
  EXPECT_EQ(pf::GrabberVideoInputProbe().InitVideo(), pf::VideoInputProbe::kNoVideoInput);
  // Installing nullptr clears the factory, after which New makes a QtVideoGrabber again.
  VideoGrabber::InstallFactory(nullptr);
  EXPECT_NE(dynamic_cast<pf::QtVideoGrabber*>(VideoGrabber::New().get()), nullptr);
}

TEST(VideoGrabber, TheFakesTestPictureIsTheSameEveryTime) {
  pf::FakeVideoGrabber grabber;
  fw::PicturePtr a = grabber.GrabPicture({0, 0, 523, 450}, 32);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Width(), 523);
  EXPECT_EQ(a->Height(), 450);
  // Two opposite corners and one inner point are compared with TestColour; (522, 449) is the last
  // pixel of a 523 by 450 picture.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{300, 7}, std::pair{522, 449}}) {
    EXPECT_EQ(a->GetRGBSurface().Pixel(x, y), pf::FakeVideoGrabber::TestColour(x, y));
  }
  EXPECT_EQ(pf::FakeVideoGrabber::kSettings.size(), 11u);
}

}  // namespace
