// The video grabbers: the Qt grabber of the camera module on a computer without a camera, the
// module's loader, the null grabber, the grabber-based probe that decides whether the camera
// button shows, and the factory slot.
#include "platform/camera/VideoGrabber.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fakes/FakeVideoGrabber.h"
#include "platform/camera/CameraModule.h"
#include "platform/camera/GrabberVideoInputProbe.h"
#include "platform/camera/LinuxVideoInputProbe.h"
#include "platform/camera/NullVideoGrabber.h"
#include "support/PlatformServices.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

using pf::IntegerRect;
using pf::VideoGrabber;

// What every grabber without a camera answers, whatever settings it is given.
void ExpectNoCamera(VideoGrabber& grabber) {
  grabber.InitGrabber();
  grabber.InitSound();
  grabber.InitVideo();
  EXPECT_EQ(grabber.LastError(), VideoGrabber::kNoVideoInput);
  EXPECT_FALSE(grabber.MaximumVideoSize());
  grabber.SetSettings("/etc/passwd");
  EXPECT_EQ(grabber.Settings(), "") << "a path is not a camera";
  grabber.SetCurrentVideoSize({0, 0, 523, 450});
  EXPECT_EQ(grabber.CurrentVideoSize(), (IntegerRect{0, 0, 523, 450}));
  grabber.Prepare(true, true);
  grabber.StartPreview();
  grabber.Play();
  grabber.Poll();
  EXPECT_EQ(grabber.GrabPicture(grabber.CurrentVideoSize(), 32), nullptr);
  grabber.Close();
  grabber.Close();
  EXPECT_EQ(grabber.Settings(), "");
}

TEST(VideoGrabber, TheCameraModuleIsFoundNextToTheProgramAndMakesTheQtGrabber) {
  const fs::path module = PIPPADOON_CAMERA_MODULE;
  if (const char* program = std::getenv("PIPPADOON_EXE")) {
    EXPECT_EQ(module.parent_path(), fs::path(program).parent_path()) << "built next to the program";
  }
  const fs::path installed = pf::CameraModule::InstalledPath();
  EXPECT_EQ(installed.filename(), module.filename());
  EXPECT_EQ(installed.parent_path(), fs::read_symlink("/proc/self/exe").parent_path());

  std::unique_ptr<VideoGrabber> grabber = pf::CameraModule::NewGrabber(module);
  ASSERT_NE(grabber, nullptr);
  if (pf::LinuxVideoInputProbe().InitVideo() == 0) GTEST_SKIP() << "this computer has a video input";
  ExpectNoCamera(*grabber);
}

// No module, or nothing the program may load, leaves the camera off: no grabber from the
// loader, and VideoGrabber::New gives the null grabber instead.
TEST(VideoGrabber, WithoutItsModuleThereIsNoCamera) {
  const fs::path module = PIPPADOON_CAMERA_MODULE;
  const testing_support::ScratchDir scratch;
  const std::string paths[] = {
      "",
      (module.parent_path() / "no-such-module.so").string(),
      fs::relative(module, fs::current_path()).string(),  // the module itself, by a relative name
      module.filename().string(),                         // by its bare name
      module.parent_path().string(),                      // a folder
      scratch.Write(module.filename().string(), "not a module"),
  };
  for (const std::string& path : paths) {
    EXPECT_EQ(pf::CameraModule::NewGrabber(path), nullptr) << path;
  }
  // This test program's folder has no module, so the program's own kind is the null grabber.
  ExpectNoCamera(*VideoGrabber::New());
}

TEST(VideoGrabber, TheNullGrabberReportsNoCamera) {
  pf::NullVideoGrabber grabber;
  ExpectNoCamera(grabber);
}

TEST(VideoGrabber, TheProbeAsksAGrabberOfTheInstalledKindAndClosesIt) {
  std::vector<std::shared_ptr<pf::FakeVideoGrabber>> made;
  for (bool camera : {true, false}) {
    VideoGrabber::InstallFactory([&made, camera] {
      made.push_back(std::make_shared<pf::FakeVideoGrabber>(camera));
      return made.back();
    });
    EXPECT_EQ(pf::GrabberVideoInputProbe().InitVideo(), camera ? 0 : pf::VideoInputProbe::kNoVideoInput);
    EXPECT_EQ(made.back()->Calls(),
              (std::vector<std::string>{"InitGrabber", "InitVideo", "LastError", "Close"}));
  }
  // A factory that makes nothing gives the null grabber.
  VideoGrabber::InstallFactory([] { return std::shared_ptr<VideoGrabber>(); });
  EXPECT_EQ(pf::GrabberVideoInputProbe().InitVideo(), pf::VideoInputProbe::kNoVideoInput);
  testing_support::ResetPlatformServices();
}

TEST(VideoGrabber, TheFakesTestPictureIsTheSameEveryTime) {
  pf::FakeVideoGrabber grabber;
  fw::PicturePtr a = grabber.GrabPicture({0, 0, 523, 450}, 32);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Width(), 523);
  EXPECT_EQ(a->Height(), 450);
  for (auto [x, y] : {std::pair{0, 0}, std::pair{300, 7}, std::pair{522, 449}}) {
    EXPECT_EQ(a->GetRGBSurface().Pixel(x, y), pf::FakeVideoGrabber::TestColour(x, y));
  }
  EXPECT_EQ(pf::FakeVideoGrabber::kSettings.size(), 11u);
}

}  // namespace
