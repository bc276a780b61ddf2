// The main window for the painting page's tests: the behaviour fixture's window linked as the
// application's main window (the colour picker finds it through the link), a video input
// probe that finds no camera unless a test says otherwise, the null video grabber, and every
// colour picker and the camera window closed after the test.
#pragma once

#include <memory>
#include <vector>

#include "app/MainWindowLink.h"
#include "colorpicker/Dialog1.h"
#include "fakes/FakeVideoInputProbe.h"
#include "framework/SingleInstance.h"
#include "framework/Slider.h"
#include "mainwindow/MainWindowBehaviour.h"
#include "painting/DrawingCanvas.h"
#include "painting/vidWin1.h"
#include "platform/NullVideoGrabber.h"

namespace painting_page {

class PaintingPageTest : public mainwindow_behaviour::MainWindowBehaviour {
 protected:
  void SetUp() override {
    MainWindowBehaviour::SetUp();
    pf::VideoInputProbe::Install(probe_);
    pf::VideoGrabber::InstallFactory([] { return std::make_shared<pf::NullVideoGrabber>(); });
    pd::backgroundWindow::LinkAsMainWindow();
  }
  void TearDown() override {
    for (auto& picker : pickers_) {
      if (picker != nullptr && !picker->IsClosed()) picker->Close();
    }
    pickers_.clear();
    if (auto* camera = fw::SingleInstance<pd::vidWin1>::Current()) camera->Close();
    pd::MainWindowLink::Unlink();
    MainWindowBehaviour::TearDown();  // takes back the fake grabbers and probe too
  }

  pd::DrawingCanvas& Painting() { return Control<pd::DrawingCanvas>("DrawingCanvas1"); }
  // Shows a page as its launcher would, without the launcher's other steps.
  void ShowPage(int page) { Control<fw::PagePanel>("mainPanel").SetValue(page); }
  // Keeps a picker so that the test closes it at the end.
  std::shared_ptr<pd::Dialog1> Keep(std::shared_ptr<pd::Dialog1> picker) {
    pickers_.push_back(picker);
    return picker;
  }

  std::shared_ptr<pf::FakeVideoInputProbe> probe_ = std::make_shared<pf::FakeVideoInputProbe>(false);
  std::vector<std::shared_ptr<pd::Dialog1>> pickers_;
};

}  // namespace painting_page
