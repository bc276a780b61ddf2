/*
 * Builds the camera window, runs its grabber and keeps the grabber's settings in a file. Layout
 * and CreateControls set up the window and its controls, and Event_Open calls Init, which makes
 * the grabber, loads the settings, sizes the window and starts preview and play. After that the
 * timer polls the grabber, and paints and resizes bind its output to the window again. Both
 * buttons and Event_Close save the settings and close the grabber. Settings are skipped when there
 * is no preferences folder or no settings text.
 */
#include "painting/vidWin1.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MainWindowLink.h"
#include "framework/Canvas.h"
#include "framework/DesignerRecord.h"
#include "framework/OutsideFileReader.h"
#include "framework/OutsideFileWriter.h"
#include "framework/OutsideFolder.h"
#include "framework/RecordBuilder.h"
#include "framework/SingleInstance.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "framework/UserFolders.h"
#include "layout/HandlerTable.h"
#include "layout/LayoutValues.h"
#include "layout/MemberLookup.h"
#include "painting/DrawingCanvas.h"

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace pd {
namespace {

using namespace layout;

// The buttons' distance from the window's bottom edge (their tops at 391 and 385 in the
// 450-high design).
constexpr int kTakePicFromBottom = vidWin1::kVideoHeight - 391;
// These are 59 and 65 pixels, so at the 530-pixel height with buttons Event_Resized puts the
// take-picture button's top at 471 and the stop button's at 465.
constexpr int kStopFromBottom = vidWin1::kVideoHeight - 385;

// The window's controls in designer form: the timer with period 50, whose Action reaches
// Timer1_Action, two canvases handling MouseDown, and the no-camera text, which starts hidden.
std::vector<LayoutRow> Rows() {
  LayoutRow timer;
  timer.pos = 1;
  timer.name = "Timer1";
  timer.className = "Timer";
  timer.items = {Int("Mode", 2), Int("Period", 50)};
  timer.events = {"Action"};
  return {
      timer,
      {.pos = 2,
       .name = "TakePicButtonCanvas",
       .className = "Canvas",
       .left = 237,
       .top = 391,
       .width = 48,
       .height = 48,
       .picture = "takePicUp",
       .items = {Str("HelpTag", "Take Picture!"), Bool("LockBottom", true)},
       .events = {"MouseDown"}},
      {.pos = 3,
       .name = "CloseWinBut",
       .className = "Canvas",
       .left = 20,
       .top = 385,
       .width = 60,
       .height = 60,
       .picture = "notUp",
       .items = {Str("HelpTag", "Stop"), Bool("LockLeft", true), Bool("LockBottom", true)},
       .events = {"MouseDown"}},
      {.pos = 4,
       .name = "StaticText1",
       .className = "StaticText",
       .left = 20,
       .top = 140,
       .width = 483,
       .height = 89,
       .items = {Bool("Visible", false), Str("Text", "Sorry...\rNo camera is found"), Int("TextAlign", 1),
                 Rgb("TextColor", 0xBFBFBF), Str("TextFont", "Comic Sans MS"), Int("TextSize", 18),
                 Bool("Bold", true), Bool("MultiLine", true), Bool("LockLeft", true), Bool("LockTop", true),
                 Bool("LockRight", true)}},
  };
}

// Binds each control's event to its vidWin1 method; the table is built once, on first use.
const HandlerTable<vidWin1>& Handlers() {
  static const HandlerTable<vidWin1> table = {
      PD_HANDLER(vidWin1, Timer1, Action),
      PD_HANDLER(vidWin1, TakePicButtonCanvas, MouseDown),
      PD_HANDLER(vidWin1, CloseWinBut, MouseDown),
  };
  return table;
}

// Empty when there is no preferences folder; SavePref and LoadPref then do nothing.
fw::String SettingsPath() {
  fw::FolderItemPtr folder = fw::UserFolders::Preferences();
  if (folder == nullptr) return "";
  return folder->Path() + "/" + vidWin1::kSettingsFileName;
}

}  // namespace

const fw::ClassInfo& vidWin1::Class() {
  static const fw::ClassInfo info("vidWin1", &fw::Window::Class(), {}, {});
  return info;
}

// Does nothing without a preferences folder; the settings file name tells RemoveTemporaries which
// leftovers to look for.
void vidWin1::RemoveSettingsTemporaries() {
  fw::FolderItemPtr folder = fw::UserFolders::Preferences();
  if (folder == nullptr) return;
  fw::OutsideFileWriter::RemoveTemporaries(fw::OutsideFolder(folder->Path()), kSettingsFileName);
}

// The camera permission is checked on every call. Without an App or with cameraEnabled false it
// returns nullptr, and otherwise the window comes from fw::SingleInstance.
vidWin1* vidWin1::Get() {
  const App* app = App::Instance();
  if (app == nullptr || !app->PDActivePreferences.cameraEnabled) return nullptr;
  return &fw::SingleInstance<vidWin1>::Get();
}

// The window starts hidden and not resizeable, with no close, minimize or maximize button, at 523
// x 450. Init grows it to 530 when the grabber reports a maximum video size.
void vidWin1::Layout() {
  fw::DesignerRecord::Apply(*this, fw::RecordBuilder(Class())
                                       .Str("Title", "Video")
                                       .Int("Width", kVideoWidth)
                                       .Int("Height", kVideoHeight)
                                       .Int("MinWidth", 64)
                                       .Int("MinHeight", 64)
                                       .Int("MaxWidth", 32000)
                                       .Int("MaxHeight", 32000)
                                       .Int("Placement", 2)
                                       .Int("Frame", 2)
                                       .Bool("HasBackColor", true)
                                       .Col("BackColor", fw::Color(63, 63, 63))
                                       .Bool("Resizeable", false)
                                       .Bool("CloseButton", false)
                                       .Bool("MinimizeButton", false)
                                       .Bool("MaximizeButton", false)
                                       .Bool("FullScreen", false)
                                       .Bool("MenuBarVisible", false)
                                       .Bool("Visible", false)
                                       .Bytes());
}

void vidWin1::CreateControls() {
  CreateRows(*this, Rows(), Handlers());
}

void vidWin1::Event_Open() {
  Init();
}

// Output is bound and settings are loaded before Prepare, StartPreview and Play. With no video
// input only the text is shown, and the rest of the start-up still runs.
void vidWin1::Init() {
  q = pf::VideoGrabber::New();
  q->InitGrabber();
  q->InitSound();
  q->InitVideo();
  if (q->LastError() == pf::VideoGrabber::kNoVideoInput) Member<fw::StaticText>(*this, "StaticText1").SetVisible(true);
  SetGWorld();
  LoadPref();
  if (q->MaximumVideoSize()) {
    SetWidth(kVideoWidth);
    SetHeight(kHeightWithButtons);
    // A window not shown yet gets no resize event from the window system.
    Event_Resized();
  }
  q->Prepare(true, true);
  q->StartPreview();
  q->Play();
}

// The video keeps the top-left 523 x 450 pixels whatever the window's size; the buttons keep
// their distance from the bottom edge.
void vidWin1::Event_Resized() {
  // A resize that comes before Init has made the grabber is ignored.
  if (q == nullptr) return;
  pf::IntegerRect video;
  video.Width = kVideoWidth;
  video.Height = kVideoHeight;
  video.Left = 0;
  video.Top = 0;
  // The video rectangle stays 523 x 450 at the origin, so a taller window only adds room below it.
  q->SetCurrentVideoSize(video);
  SetGWorld();
  Member<fw::Canvas>(*this, "TakePicButtonCanvas").SetTop(Height() - kTakePicFromBottom);
  Member<fw::Canvas>(*this, "CloseWinBut").SetTop(Height() - kStopFromBottom);
}

// Each paint binds the grabber's output to the window again; the Graphics passed in is not used.
void vidWin1::Event_Paint(fw::Graphics&) {
  SetGWorld();
}

void vidWin1::SetGWorld() {
  if (q != nullptr) q->OutputToWindow(*this);
}

// Polling does nothing until Init has made the grabber.
void vidWin1::Timer1_Action() {
  if (q != nullptr) q->Poll();
}

// Grabs at the current video size with depth 32. A picture starts a new painting and shows the
// painting page with save and print, then the settings are saved and the grabber closed. With no
// grabber or no picture only Close runs.
bool vidWin1::TakePicButtonCanvas_MouseDown(int, int) {
  fw::PicturePtr picture = q != nullptr ? q->GrabPicture(q->CurrentVideoSize(), 32) : nullptr;
  if (picture != nullptr) {
    MainWindowLink::StartPaintingFrom(picture);
    MainWindowLink::ShowPage(ActivityPage::kPainting);
    MainWindowLink::ShowSaveAndPrint();
    SavePref();
    q->Close();
  }
  Close();
  return true;
}

// Saves the settings and closes the grabber before the window, then returns false.
bool vidWin1::CloseWinBut_MouseDown(int, int) {
  SavePref();
  if (q != nullptr) q->Close();
  Close();
  return false;
}

// The poll stops with the window: a closed window is released only on the next turn of the
// event loop, and its closed grabber is not polled meanwhile.
void vidWin1::Event_Close() {
  // With the timer off first, no Poll reaches the grabber once it is closed below.
  Member<fw::Timer>(*this, "Timer1").SetMode(fw::Timer::kModeOff);
  SavePref();
  if (q != nullptr) q->Close();
}

// The settings text as raw bytes, replacing the old file whole; an empty text is never
// written, so a grabber without a camera leaves the file of an earlier camera alone.
void vidWin1::SavePref() {
  // There is nothing to save before Init has made the grabber.
  if (q == nullptr) return;
  const fw::String settings = q->Settings();
  if (settings.empty()) return;
  const fw::String path = SettingsPath();
  // Replace writes with mode 0600, readable and writable by the owner only; a failed write skips
  // the file-type mark.
  if (path.empty() || !fw::OutsideFileWriter::Replace(path, settings, 0600)) return;
  // The file type is marked only when pPref gives a type and the path resolves to a folder item.
  if (auto type = FileTypes::pPref()) {
    if (auto file = fw::FolderItem::FromPath(path)) type->MarkFile(*file);
  }
}

// A missing, unreadable or empty file leaves the grabber's own settings.
void vidWin1::LoadPref() {
  const fw::String path = SettingsPath();
  if (path.empty() || q == nullptr) return;
  // Read is given the kMaxSettingsBytes limit of 64 KiB; only the Read outcome with non-empty text
  // is applied.
  const fw::OutsideFileReader::Result read = fw::OutsideFileReader::Read(path, kMaxSettingsBytes);
  if (read.outcome != fw::OutsideFileReader::Outcome::Read || read.text.empty()) return;
  q->SetSettings(read.text);
}

}  // namespace pd
