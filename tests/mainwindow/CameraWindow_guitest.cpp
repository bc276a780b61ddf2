// The camera window on the recording fake grabber and on the null grabber: the grabber's calls
// in order, the 50 ms poll, take picture onto the painting page, stop, the settings file, and
// the parents' switch.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "painting/DrawingCanvas.h"
#include "painting/vidWin1.h"
#include "fakes/FakeVideoGrabber.h"
#include "framework/SingleInstance.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/UserFolders.h"
#include "support/EventLoopWait.h"
#include "support/GuiKit.h"
#include "support/MainWindowFixture.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using pf::FakeVideoGrabber;

// Each test starts with the camera switched on in the preferences and no settings file, so no test
// reads settings left by another.
class CameraWindowTest : public testing_support::MainWindowFixture {
 protected:
  CameraWindowTest() : MainWindowFixture({.linked = true}) {}

  void SetUp() override {
    MainWindowFixture::SetUp();
    // The folder is created so the window has somewhere to write the settings file when it closes.
    fs::create_directories(SettingsFile().parent_path());
    fs::remove(SettingsFile());
    app_->PDActivePreferences.cameraEnabled = true;
  }
  void TearDown() override {
    // Removed again so the next test starts without saved settings.
    fs::remove(SettingsFile());
    MainWindowFixture::TearDown();
  }

  // Every grabber made from now on is a fake with or without a camera.
  void UseFakes(bool camera) {
    // Each grabber the factory makes is kept in made_, in order; the tests read made_.back() after
    // a press to inspect the grabber that window got.
    pf::VideoGrabber::InstallFactory([this, camera] {
      made_.push_back(std::make_shared<FakeVideoGrabber>(camera));
      return made_.back();
    });
  }
  static fs::path SettingsFile() { return fs::path(fw::UserFolders::Preferences()->Path()) / "PippadoonAVPrefs"; }
  // The open camera window, or nullptr once it is closed or was never opened.
  static pd::vidWin1* Camera() { return fw::SingleInstance<pd::vidWin1>::Current(); }
  // Throws with the control's name instead of returning null, so a missing control fails the test
  // with a message rather than crashing on a null dereference.
  template <class T>
  static T& In(fw::Window& w, const char* name) {
    T* found = w.Find<T>(name);
    if (found == nullptr) throw std::logic_error(name);
    return *found;
  }
  // The camera button's press; the window it opened.
  pd::vidWin1& PressCamera() {
    // The press must report true when it opens a window; a missing window throws so the test stops
    // there.
    EXPECT_TRUE(Window().paintCameraButCanvas_MouseDown(5, 5));
    pd::vidWin1* camera = Camera();
    if (camera == nullptr) throw std::logic_error("no camera window");
    return *camera;
  }

  // Shared pointers keep each fake alive after its window closes, so its recorded calls can still
  // be read.
  std::vector<std::shared_ptr<FakeVideoGrabber>> made_;
};

TEST_F(CameraWindowTest, OpensPreviewsPollsAndStopsInTheGrabbersOrder) {
  Window();
  UseFakes(true);
  const auto created = std::chrono::steady_clock::now();
  pd::vidWin1& camera = PressCamera();
  ASSERT_EQ(made_.size(), 1u);
  const FakeVideoGrabber& q = *made_.back();
  const std::vector<std::string> opening = {"InitGrabber", "InitSound",  "InitVideo",
                                            "LastError",   "OutputToWindow", "MaximumVideoSize",
                                            "SetCurrentVideoSize 0 0 523 450", "OutputToWindow",
                                            "Prepare 1 1", "StartPreview", "Play"};
  // Checked first so that begin() + opening.size() stays inside the recorded calls.
  ASSERT_GE(q.Calls().size(), opening.size());
  EXPECT_EQ(std::vector<std::string>(q.Calls().begin(), q.Calls().begin() + opening.size()), opening);
  EXPECT_EQ(q.Output(), &camera);
  EXPECT_EQ(camera.Title(), "Video");
  EXPECT_EQ(camera.Width(), 523);
  EXPECT_EQ(camera.Height(), 530);
  EXPECT_EQ(In<fw::RectControl>(camera, "TakePicButtonCanvas").Top(), 471);
  EXPECT_EQ(In<fw::RectControl>(camera, "CloseWinBut").Top(), 465);
  EXPECT_FALSE(In<fw::StaticText>(camera, "StaticText1").Visible());
  EXPECT_EQ(In<fw::Timer>(camera, "Timer1").Period(), 50);

  // Polled by the window's timer on its 50 ms beat: a late tick does not shift the later ones,
  // so single gaps vary, but poll k never comes before k periods from the window's creation.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return q.PollTimes().size() >= 5; }));
  // Poll k must come at least 50k - 2 ms after the time taken before the press: poll 3, for
  // example, no earlier than 148 ms, with 2 ms of slack for the clock.
  for (size_t k = 1; k <= q.PollTimes().size(); ++k) {
    EXPECT_GE(q.PollTimes()[k - 1] - created, std::chrono::milliseconds(50 * static_cast<int>(k) - 2)) << k;
  }

  // Stop: settings saved, grabber closed, then the close runs both again.
  ShowPage(5);
  // Only the calls made from here on are compared, so those of the opening and the polls are left
  // out.
  const size_t before = q.Calls().size();
  // A copy of the pointer, held while the close runs.
  auto grabber = made_.back();
  EXPECT_FALSE(camera.CloseWinBut_MouseDown(5, 5));
  EXPECT_EQ(std::vector<std::string>(grabber->Calls().begin() + before, grabber->Calls().end()),
            (std::vector<std::string>{"Settings", "Close", "Settings", "Close"}));
  EXPECT_EQ(Camera(), nullptr);
  EXPECT_EQ(Page(), 5) << "stop leaves the page";
  EXPECT_TRUE(Painting().shapes().empty());
  // 120 ms is more than two timer periods: had the poll outlived the close, a call would follow
  // the last "Close".
  testing_support::RunEventsFor(120);
  EXPECT_EQ(grabber->Calls().back(), "Close") << "no poll after the close";
}

TEST_F(CameraWindowTest, TakePictureStartsAPaintingFromTheCameraAndKeepsItsSettings) {
  Window();
  UseFakes(true);
  pd::vidWin1& camera = PressCamera();
  auto q = made_.back();
  // Taking a picture closes the window and switches to the painting page, page 2.
  EXPECT_TRUE(camera.TakePicButtonCanvas_MouseDown(5, 5));
  EXPECT_EQ(Camera(), nullptr);
  EXPECT_EQ(Page(), 2);
  EXPECT_TRUE(Control("saveAndPrintActiveCanvas").Visible());
  ASSERT_EQ(Painting().shapes().size(), 1u);
  fw::PicturePtr painting = Painting().GetContents();
  // Samples at the top-left corner, inside, and near the far corner of the 523 by 450 frame must
  // each match the fake's colour for that pixel.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{300, 17}, std::pair{520, 447}}) {
    EXPECT_EQ(painting->GetRGBSurface().Pixel(x, y), FakeVideoGrabber::TestColour(x, y)) << x << "," << y;
  }
  // The grab uses the same 523 by 450 frame the preview was sized to.
  EXPECT_NE(std::find(q->Calls().begin(), q->Calls().end(), "GrabPicture 0 0 523 450 32"), q->Calls().end());
  EXPECT_EQ(testing_support::ScratchDir::Read(SettingsFile().string()), FakeVideoGrabber::kSettings);
  struct stat st {};
  ASSERT_EQ(::stat(SettingsFile().c_str(), &st), 0);
  // Only the owner may read and write the settings file.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The next window starts from the saved settings.
  pd::vidWin1& again = PressCamera();
  // The new grabber is handed the bytes the previous window saved.
  EXPECT_EQ(made_.back()->GivenSettings(), FakeVideoGrabber::kSettings);
  again.CloseWinBut_MouseDown(5, 5);
}

TEST_F(CameraWindowTest, WithoutACameraTheButtonHidesAndTheWindowSaysSo) {
  pf::VideoInputProbe::Install(nullptr);  // the program's probe, on the null grabber
  Window();
  EXPECT_FALSE(Control("paintCameraButCanvas").Visible());

  Window().paintButCanvas_MouseDown(5, 5);
  pd::vidWin1& camera = *pd::vidWin1::Get();
  EXPECT_TRUE(In<fw::StaticText>(camera, "StaticText1").Visible());
  EXPECT_EQ(In<fw::StaticText>(camera, "StaticText1").Text(), "Sorry...\rNo camera is found");
  EXPECT_EQ(camera.Height(), 450) << "no video size: the design size";
  // Without a camera the button still closes the window, but adds nothing to the painting.
  EXPECT_TRUE(camera.TakePicButtonCanvas_MouseDown(5, 5));
  EXPECT_EQ(Camera(), nullptr);
  EXPECT_TRUE(Painting().shapes().empty());
  EXPECT_FALSE(fs::exists(SettingsFile())) << "empty settings are never written";
}

TEST_F(CameraWindowTest, TheSettingsFileIsReadOnlyAsARegularFile) {
  Window();
  UseFakes(true);
  // The explicit length of 12 keeps the bytes after the embedded NUL, which a plain C string would
  // cut off.
  const fw::String stored("\x01saved\0bytes", 12);
  // Written in binary mode so the bytes reach the file unchanged.
  std::ofstream(SettingsFile(), std::ios::binary) << stored;
  PressCamera().CloseWinBut_MouseDown(5, 5);
  EXPECT_EQ(made_.back()->GivenSettings(), stored);

  // A link in its place is not followed.
  testing_support::ScratchDir elsewhere;
  const std::string target = elsewhere.Write("target", "elsewhere");
  fs::remove(SettingsFile());
  fs::create_symlink(target, SettingsFile());
  PressCamera();
  // The link is not followed: the grabber gets empty settings instead of the target's contents.
  EXPECT_EQ(made_.back()->GivenSettings(), "");
  Camera()->CloseWinBut_MouseDown(5, 5);
  EXPECT_EQ(testing_support::ScratchDir::Read(target), "elsewhere") << "the link is replaced, not written through";
  EXPECT_EQ(testing_support::ScratchDir::Read(SettingsFile().string()), FakeVideoGrabber::kSettings);
}

TEST_F(CameraWindowTest, NoWindowWhileTheParentsHaveTheCameraOff) {
  Window();
  UseFakes(true);
  // Switched off after the main window is built, so only the press sees it.
  app_->PDActivePreferences.cameraEnabled = false;
  EXPECT_FALSE(Window().paintCameraButCanvas_MouseDown(5, 5));
  EXPECT_EQ(pd::vidWin1::Get(), nullptr);
  EXPECT_EQ(Camera(), nullptr);
  // No grabber is made at all, not just left unused.
  EXPECT_TRUE(made_.empty());
}

}  // namespace
