// Start-up and quit of the application object with the platform's fakes, in a fresh home
// for every test: the Documents and configuration folders are real folders.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/App.h"
#include "app/FirstRunLink.h"
#include "app/MacSystemVersion.h"
#include "app/MainWindowLink.h"
#include "app/PreferencesFile.h"
#include "app/PreferencesFileReader.h"
#include "app/blackBackdropWindow.h"
#include "assets/Pictures.h"
#include "fakes/FakeDockShell.h"
#include "fakes/FakeOSVersionQuery.h"
#include "fakes/FakeOverlayWindow.h"
#include "fakes/FakeResourceFork.h"
#include "fakes/FakeSystemUIMode.h"
#include "fakes/FakeTransitionConnection.h"
#include "framework/EditField.h"
#include "framework/FolderChooser.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"
#include "framework/OutsideFileWriter.h"
#include "framework/OutsideFolder.h"
#include "framework/OutsideText.h"
#include "framework/PagePanel.h"
#include "framework/RectControl.h"
#include "framework/StaticText.h"
#include "framework/System.h"
#include "framework/Timer.h"
#include "mainwindow/backgroundWindow.h"
#include "parental/FirstRunHandOver.h"
#include "parental/firstStartWindow.h"
#include "platform/lock/DockShell.h"
#include "platform/lock/PasswordHash.h"
#include "platform/lock/SystemUIMode.h"
#include "support/MainWindowFixture.h"
#include "support/PlatformServices.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;
using Lock = std::pair<uint32_t, uint32_t>;

const Lock kLock61{3, 61};
const Lock kLock60{3, 60};

// A settings file with these switches; the rest are on.
std::string PrefsText(bool standard, bool enhanced, bool kidCursor, const std::string& welcome = "Hi Sam") {
  pd::PDPreferences p;
  p.childName = welcome;
  p.parentPassword = "secret";
  p.writeEnabled = p.drawEnabled = p.paintEnabled = p.musicEnabled = p.gamesEnabled = true;
  p.calculatorEnabled = p.dictionaryEnabled = p.allowPrinting = p.flashcardsEnabled = p.cameraEnabled = true;
  p.UseStandardSecurity = standard;
  p.UseEnhancedSecurity = enhanced;
  p.KidFriendlyCursor = kidCursor;
  return pd::PreferencesFile::Format(p);
}

class Startup : public testing_support::MainWindowFixture {
 public:
  // The desk as the program starts it: the App's start-up sets its folders itself.
  Startup() : MainWindowFixture({.linked = true, .appStarted = false, .pictureWidth = 52, .pictureHeight = 68}) {}

  void SetUp() override {
    // Table cases run SetUp again: every case starts from an empty folder and fresh fakes.
    fs::remove_all(scratch_.Path());
    fs::create_directories(scratch_.Path());
    savedHome_ = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    savedConfig_ = config != nullptr ? config : "";
    home_ = scratch_ / "home";
    fs::create_directories(home_ + "/.config");
    fs::create_directories(home_ + "/Documents");
    UseFolders(home_, home_ + "/.config");
    lock_ = std::make_shared<pf::FakeSystemUIMode>();
    overlays_ = std::make_shared<pf::FakeOverlayWindow::Log>();
    dock_ = std::make_shared<pf::FakeDockShell>();
    transitions_ = std::make_shared<pf::FakeTransitionConnection::Log>();
    version_ = pf::FakeOSVersionQuery();

    MainWindowFixture::SetUp();
    pf::DockShell::Install(dock_);
    pf::FakeTransitionConnection::InstallInto(transitions_);
    pd::MacSystemVersion::SetQueryForTest(&version_);
    fw::MessageBoxSeam::SetAnswerForTest(fw::kMsgOK);
    // The parent goes through the first-run assistant and chooses "Tulip7".
    assistantShown_ = 0;
    pd::FirstRunHandOver::SetDriverForTest([this](pd::firstStartWindow& assistant) {
      ++assistantShown_;
      assistant.PushButton2_Action();
      assistant.Find<fw::EditField>("parentPasswordText")->SetText("Tulip7");
      assistant.Find<fw::EditField>("parentPassConfirmStaticText")->SetText("Tulip7");
      assistant.PushButton1_Action();
      assistant.PushButton5_Action();
    });
    fw::FolderChooserSeam::SetAnswerForTest(nullptr);
    pd::FirstRunLink::Link(&pd::FirstRunHandOver::ShowModal);
  }

  void TearDown() override {
    pd::FirstRunLink::Link(nullptr);
    pd::blackBackdropWindow::Release();
    MainWindowFixture::TearDown();
    pd::MacSystemVersion::SetQueryForTest(nullptr);
    fw::MessageBoxSeam::ResetForTest();
    pd::FirstRunHandOver::SetDriverForTest(nullptr);
    fw::FolderChooserSeam::ResetForTest();
    setenv("HOME", savedHome_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
  }

  static void UseFolders(const std::string& home, const std::string& config) {
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }

  void WritePrefs(const std::string& text) {
    scratch_.Write("home/.config/" + pd::PreferencesFile::kFileName, text);
  }

  void Start() { app_->Event_Open(); }

  fw::Window* Main() const { return pd::MainWindowLink::Existing(); }
  fw::Timer* Follower() const { return Main()->Find<fw::Timer>("Timer1"); }
  bool WindowsShown() const {
    return Main() != nullptr && Main()->Visible() && pd::blackBackdropWindow::Existing() != nullptr &&
           pd::blackBackdropWindow::Existing()->Visible();
  }
  // Writes "backdrop closed" into the transitions' log when the backdrop closes.
  void NoteBackdropClose() {
    auto log = transitions_;
    pd::blackBackdropWindow::Get().InstallEventHandler<void()>(
        "Close", std::function<void()>([log] { log->Note("backdrop closed"); }));
  }
  std::vector<std::string> DockCommands() const { return dock_->Commands(); }

  // The table cases' arrangements reach these through the fixture.
  using MainWindowFixture::scratch_;
  std::string home_;
  std::string savedHome_;
  std::string savedConfig_;
  std::shared_ptr<pf::FakeDockShell> dock_ = std::make_shared<pf::FakeDockShell>();
  std::shared_ptr<pf::FakeTransitionConnection::Log> transitions_ =
      std::make_shared<pf::FakeTransitionConnection::Log>();
  pf::FakeOSVersionQuery version_;  // answers failure, as Linux does
  int assistantShown_ = 0;
};

TEST_F(Startup, FirstStartLocksShowsTheWindowsAndHandsOverToTheParent) {
  Start();
  EXPECT_TRUE(WindowsShown());
  // The main window's Open, then the backdrop's Open; nothing replaces the options 61.
  EXPECT_EQ(lock_->Calls(), (std::vector<Lock>{kLock61, kLock61}));
  EXPECT_EQ(lock_->Lookups().front(), "Carbon.framework:SetSystemUIMode");
  EXPECT_TRUE(StandardPointer());
  EXPECT_TRUE(DockCommands().empty());
  EXPECT_EQ(overlays_->Count("new"), 0);
  // The assistant showed once and stored the password, hashed; nothing was written yet.
  EXPECT_EQ(assistantShown_, 1);
  EXPECT_TRUE(app_->CheckParentPassword("Tulip7"));
  EXPECT_TRUE(pf::PasswordHash::IsHash(app_->PDActivePreferences.parentPassword));
  EXPECT_FALSE(app_->prefFileLocation->Exists());
  // The assistant ended on the parents' settings, which showed the first-run defaults and so
  // ended the first-run state.
  EXPECT_EQ(Main()->Find<fw::PagePanel>("mainPanel")->Value(), 18);
  EXPECT_FALSE(app_->firstStart);
  // enablePrefSettings did not run: the layout's state stays (enabled, empty welcome line).
  EXPECT_TRUE(Main()->Find<fw::RectControl>("writeButCanvas")->Enabled());
  EXPECT_EQ(Main()->Find<fw::StaticText>("welcomeText")->Text(), "");
  // The documents folder with its four sub-folders.
  EXPECT_EQ(app_->docsFolder->Path(), home_ + "/Documents/Pippadoon");
  for (const char* sub : {"Write", "Draw", "Paint", "Notes"}) {
    EXPECT_TRUE(fs::is_directory(home_ + "/Documents/Pippadoon/" + sub)) << sub;
  }
  EXPECT_EQ(app_->appVersion, "2.1");
  EXPECT_NE(app_->randGlobal, nullptr);
  EXPECT_TRUE(fw::MessageBoxSeam::ShownForTest().empty());
}

TEST_F(Startup, SecurityOptionsFromTheSettingsFile) {
  struct Case {
    const char* name;
    bool standard, enhanced;
    Lock lastLock;
    std::vector<std::string> dockAtStart;
  };
  const Case cases[] = {
      {"none", false, false, kLock61, {}},
      {"standard", true, false, kLock60, {}},
      {"enhanced", false, true, kLock61, {"killall -STOP Dock"}},
      {"both", true, true, kLock60, {"killall -STOP Dock"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    WritePrefs(PrefsText(c.standard, c.enhanced, false));
    Start();
    EXPECT_FALSE(app_->firstStart);
    EXPECT_TRUE(WindowsShown());
    EXPECT_EQ(lock_->Calls().back(), c.lastLock);
    EXPECT_EQ(DockCommands(), c.dockAtStart);
    EXPECT_EQ(app_->NEEDTORESTARTDOCK, c.enhanced);
    EXPECT_TRUE(StandardPointer());
    EXPECT_EQ(assistantShown_, 0);
    EXPECT_EQ(Main()->Find<fw::StaticText>("welcomeText")->Text(), "Hi Sam");

    // Quit: the main window closes, and the Dock is thawed exactly once when it was frozen.
    app_->QUITMethod();
    EXPECT_TRUE(Main()->IsClosed());
    app_->Event_Close();  // what Application::Run does after the loop
    std::vector<std::string> all = c.dockAtStart;
    if (c.enhanced) all.push_back("killall -CONT Dock");
    EXPECT_EQ(DockCommands(), all);
  }
}

TEST_F(Startup, BigCursorBuildsOneOverlayAndStartsTheFollower) {
  WritePrefs(PrefsText(false, false, true));
  Start();
  // The overlay stands under the pointer before it shows.
  EXPECT_EQ(overlays_->lines,
            (std::vector<std::string>{"new", "create 0 0 52 68", "left " + std::to_string(fw::System::MouseX()),
                                      "top " + std::to_string(fw::System::MouseY()), "show", "level 14", "context",
                                      "clear 0 0 52 68", "draw 1/2 0 0 52 68", "flush"}));
  EXPECT_EQ(overlays_->alive, 1);
  EXPECT_TRUE(fw::System::Cursors().Hidden());
  EXPECT_EQ(app_->GetMouseCursor()->StandardShape(), fw::MouseCursor::Standard::Invisible);
  EXPECT_EQ(Follower()->Mode(), 2);
  EXPECT_EQ(Follower()->Period(), 1);
  // The overlay's pictures hold the cursor art (the fake fork fills each picture with its
  // own colour; the cursor picture is drawn through its mask partner).
  EXPECT_NE(app_->cursOverlayPic->GetRGBSurface().Pixel(10, 10), fw::Color(255, 255, 255));
  EXPECT_EQ(app_->CURSOverlayMask->GetRGBSurface().Pixel(10, 10), pf::FakeResourceFork::ColorFor(307));

  // A second call replaces the overlay: the first one's window is gone.
  auto first = app_->cursOverlayWindow;
  first.reset();
  app_->ShowCustomMouseCursor();
  EXPECT_EQ(overlays_->Count("gone"), 1);
  EXPECT_EQ(overlays_->alive, 1);
  EXPECT_EQ(Follower()->Mode(), 2);

  // A follower tick puts the overlay at the mouse; quitting hides it.
  EXPECT_TRUE(Follower()->FireForTest());
  EXPECT_EQ(app_->cursOverlayWindow->Left(), fw::System::MouseX());
  EXPECT_EQ(app_->cursOverlayWindow->Top(), fw::System::MouseY());
  app_->QUITMethod();
  EXPECT_FALSE(app_->cursOverlayWindow->Visible());
}

TEST_F(Startup, BigCursorOffLeavesAnOverlayAndOnlyChangesThePointer) {
  WritePrefs(PrefsText(false, false, true));
  Start();
  app_->PDActivePreferences.KidFriendlyCursor = false;
  const size_t before = overlays_->lines.size();
  app_->ShowCustomMouseCursor();
  EXPECT_EQ(overlays_->lines.size(), before);
  EXPECT_TRUE(StandardPointer());
  EXPECT_EQ(Follower()->Mode(), 2);
  EXPECT_TRUE(app_->cursOverlayWindow->Visible());
}

TEST_F(Startup, FailedOverlayGivesTheStandardPointerBack) {
  overlays_->createStatus = -108;
  WritePrefs(PrefsText(false, false, true));
  Start();
  EXPECT_EQ(overlays_->Count("create 0 0 52 68"), 1);
  EXPECT_EQ(overlays_->Count("show"), 0);
  EXPECT_TRUE(StandardPointer());
  EXPECT_EQ(Follower()->Mode(), 0);
  EXPECT_TRUE(WindowsShown());
  app_->QUITMethod();  // hiding the overlay object that has no window is harmless
}

TEST_F(Startup, FailedLockLookupIsReportedAndStartUpGoesOn) {
  lock_->SetMissing(true);
  WritePrefs(PrefsText(true, true, true));
  Start();
  EXPECT_TRUE(lock_->Calls().empty());
  EXPECT_GE(lock_->Lookups().size(), 3u);  // every call looks the function up anew
  EXPECT_TRUE(WindowsShown());
  EXPECT_EQ(DockCommands(), (std::vector<std::string>{"killall -STOP Dock"}));
  EXPECT_EQ(overlays_->alive, 1);
  EXPECT_EQ(Follower()->Mode(), 2);
}

TEST_F(Startup, ExistingProductFolderIsReused) {
  scratch_.Write("home/Documents/Pippadoon/Paint/cat.jpg", "JPEG");
  fs::create_directories(home_ + "/Documents/Pippadoon/Write");
  Start();
  EXPECT_EQ(app_->docsFolder->Path(), home_ + "/Documents/Pippadoon");
  EXPECT_EQ(testing_support::ScratchDir::Read(home_ + "/Documents/Pippadoon/Paint/cat.jpg"), "JPEG");
  EXPECT_TRUE(fs::is_directory(home_ + "/Documents/Pippadoon/Notes"));
  EXPECT_TRUE(fw::MessageBoxSeam::ShownForTest().empty());
  EXPECT_EQ(fw::FolderChooserSeam::ShownForTest(), 0);
}

// Saves a kill or a power cut interrupted leave hidden temporary files: start-up takes away
// those of the program's own writers in the kinds' folders and beside the settings file, and
// nothing else (documents, the settings, other programs' files, near misses, links).
TEST_F(Startup, LeftoversOfInterruptedSavesAreRemoved) {
  const std::string docs = "home/Documents/Pippadoon/";
  const std::string config = "home/.config/";
  const std::string saving = std::string(".") + fw::OutsideFileWriter::kNewFileStem + ".";
  const std::string settings = "." + pd::PreferencesFile::kFileName + ".";
  const std::vector<std::string> leftovers = {
      docs + "Write/" + saving + "Ab12Cd", docs + "Paint/" + saving + "x0X0x0",
      docs + "Draw/" + saving + "ZZZZZZ",  docs + "Notes/" + saving + "n0t3s9",
      config + settings + "Q1w2E3",
  };
  const std::vector<std::string> kept = {
      docs + "Write/Story",
      docs + "Write/" + saving.substr(1) + "Ab12Cd",  // a child may name a writing so
      docs + "Paint/.hidden",
      docs + "Paint/" + saving + "Ab12C",
      docs + "Draw/" + settings + "Ab12Cd",  // a settings leftover belongs beside the settings only
      config + "other-program.conf",
      config + ".other-program.conf.Ab12Cd",
      config + settings + "Ab12Cd~",
      config + saving + "Ab12Cd",  // no document is ever saved there
  };
  WritePrefs(PrefsText(false, false, false));
  for (const std::string& name : leftovers) scratch_.Write(name, "half");
  for (const std::string& name : kept) scratch_.Write(name, "keep");
  scratch_.Write("elsewhere/target", "not yours");
  fs::create_symlink(scratch_.Path() / "elsewhere/target", scratch_.Path() / (config + settings + "LinkAa"));
  Start();
  EXPECT_TRUE(WindowsShown());
  EXPECT_EQ(app_->PDActivePreferences.childName, "Hi Sam");
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(scratch_.Path() / name)) << name;
  for (const std::string& name : kept)
    EXPECT_EQ(testing_support::ScratchDir::Read(scratch_ / name), "keep") << name;
  EXPECT_TRUE(fs::is_symlink(scratch_.Path() / (config + settings + "LinkAa")));
  EXPECT_EQ(testing_support::ScratchDir::Read(scratch_ / "elsewhere/target"), "not yours");
}

// Another desk on the same home is saving a writing and its settings while this one starts:
// each save holds its complete temporary file just before naming it while start-up cleans
// up. The clean-up leaves both, both saves complete, and nothing is left behind.
TEST_F(Startup, SavesInProgressOfAnotherDeskSurviveTheStart) {
  const std::string writings = home_ + "/Documents/Pippadoon/Write";
  fs::create_directories(writings);
  WritePrefs(PrefsText(false, false, false));
  const std::string prefsPath = home_ + "/.config/" + pd::PreferencesFile::kFileName;
  const std::string otherPrefs = PrefsText(false, false, false, "Hi Kim");

  std::mutex mutex;
  std::condition_variable changed;
  int holding = 0;
  int finished = 0;
  bool go = false;
  const std::thread::id starting = std::this_thread::get_id();
  fw::OutsideFileWriter::SetBeforeNamingForTest([&](const std::string&) {
    if (std::this_thread::get_id() == starting) return;  // this desk's own saves go on
    std::unique_lock<std::mutex> lock(mutex);
    ++holding;
    changed.notify_all();
    changed.wait(lock, [&] { return go; });
  });
  const auto done = [&] {
    const std::lock_guard<std::mutex> lock(mutex);
    ++finished;
    changed.notify_all();
  };
  fw::OutsideFileWriter::Created document = fw::OutsideFileWriter::Created::kFailed;
  bool settings = false;
  std::thread saveDocument([&] {
    document = fw::OutsideFileWriter::CreateIn(fw::OutsideFolder(writings), "Story", "Once upon");
    done();
  });
  std::thread saveSettings([&] {
    settings = fw::OutsideFileWriter::Replace(prefsPath, otherPrefs, 0600);
    done();
  });
  {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return holding + finished == 2; });
  }
  // The temporary files the two saves hold, in the writings' folder and beside the settings.
  const auto temporaries = [&] {
    std::vector<std::string> names;
    for (const std::string& folder : {writings, home_ + "/.config"}) {
      for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().filename().string().front() == '.') names.push_back(e.path().string());
      }
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> held = temporaries();
  Start();
  const std::vector<std::string> afterStart = temporaries();
  {
    const std::lock_guard<std::mutex> lock(mutex);
    go = true;
    changed.notify_all();
  }
  saveDocument.join();
  saveSettings.join();
  fw::OutsideFileWriter::SetBeforeNamingForTest(nullptr);

  EXPECT_TRUE(WindowsShown());
  EXPECT_EQ(app_->PDActivePreferences.childName, "Hi Sam");  // the settings as they were
  EXPECT_EQ(held.size(), 2u);
  EXPECT_EQ(afterStart, held);
  EXPECT_EQ(document, fw::OutsideFileWriter::Created::kWritten);
  EXPECT_EQ(testing_support::ScratchDir::Read(writings + "/Story"), "Once upon");
  EXPECT_TRUE(settings);
  EXPECT_EQ(testing_support::ScratchDir::Read(prefsPath), otherPrefs);
  EXPECT_TRUE(temporaries().empty());
}

TEST_F(Startup, ChosenFolderTakesTheSubfoldersDirectly) {
  // HOME under a file: there is no Documents folder and none can be made.
  scratch_.Write("blocker", "x");
  UseFolders(scratch_ / "blocker/home", home_ + "/.config");
  fs::create_directories(scratch_ / "chosen");
  fw::FolderChooserSeam::SetAnswerForTest(fw::FolderItem::FromPath(scratch_ / "chosen"));
  Start();
  EXPECT_EQ(fw::FolderChooserSeam::ShownForTest(), 1);
  EXPECT_EQ(app_->docsFolder->Path(), scratch_ / "chosen");
  EXPECT_TRUE(fs::is_directory(scratch_ / "chosen/Write"));
  EXPECT_FALSE(fs::exists(scratch_ / "chosen/Pippadoon"));
  EXPECT_TRUE(WindowsShown());
}

TEST_F(Startup, NoDocumentsFolderShowsTheMessageAndQuitsWithoutAWindow) {
  struct Case {
    const char* name;
    std::function<void(Startup&)> arrange;
  };
  const Case cases[] = {
      {"no Documents folder, chooser cancelled",
       [](Startup& t) {
         t.scratch_.Write("blocker", "x");
         UseFolders(t.scratch_ / "blocker/home", t.home_ + "/.config");
       }},
      // "Pippadoon" exists but is a file: the sub-folders cannot be made.
      {"product folder is a file", [](Startup& t) { t.scratch_.Write("home/Documents/Pippadoon", "x"); }},
      // A sub-folder's name is taken by a file.
      {"sub-folder is a file", [](Startup& t) { t.scratch_.Write("home/Documents/Pippadoon/Notes", "x"); }},
      {"Documents is a file",
       [](Startup& t) {
         fs::remove_all(t.home_ + "/Documents");
         t.scratch_.Write("home/Documents", "x");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    c.arrange(*this);
    Start();
    EXPECT_EQ(fw::MessageBoxSeam::ShownForTest(),
              (std::vector<std::string>{pd::App::kNoDocumentsFolderMessage}));
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(pd::blackBackdropWindow::Existing(), nullptr);
    EXPECT_TRUE(lock_->Calls().empty());
    // The quit was not refused: a refused one would have asked for the password. A start
    // that could not go on ends with status 1 (a parent's quit ends with 0).
    EXPECT_FALSE(app_->Event_CancelClose());
    EXPECT_EQ(app_->QuitStatus(), 1);
  }
}

// A settings file that is there but cannot be read is never taken for the empty record: the
// message names the file and the reason, nothing is shown or unlocked, the program quits with
// status 1 and the file stays as it was.
TEST_F(Startup, UnreadableSettingsFileStopsStartUpWithoutTouchingIt) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { fs::create_directories(p); }, "it is a folder"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
      {"a link to a good settings file",
       [](const std::string& p) {
         const std::string target = p + ".real";
         std::ofstream(target) << PrefsText(false, false, false);
         fs::create_symlink(target, p);
       },
       "it is a symbolic link"},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "it is a symbolic link"},
      {"over 64 KiB", [](const std::string& p) { std::ofstream(p) << std::string(64 * 1024 + 1, 'x'); },
       "it is larger than 64 KiB"},
      // Anyone could have put their own parent password into it (root may give a file away).
      {"another user's, writable by all",
       [](const std::string& p) {
         std::ofstream(p) << PrefsText(false, false, false);
         ASSERT_EQ(::chown(p.c_str(), 4242, 4242), 0);
         ASSERT_EQ(::chmod(p.c_str(), 0666), 0);
       },
       "it belongs to another user"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.reason) == "it belongs to another user" && ::geteuid() != 0) continue;
    TearDown();
    SetUp();
    const std::string path = home_ + "/.config/" + pd::PreferencesFile::kFileName;
    c.make(path);
    const auto before = fs::symlink_status(path).type();
    struct stat was {};
    ::lstat(path.c_str(), &was);
    Start();
    ASSERT_EQ(fw::MessageBoxSeam::ShownForTest().size(), 1u);
    const std::string message = fw::MessageBoxSeam::ShownForTest().front();
    EXPECT_EQ(message, pd::PreferencesFileReader::FailureMessage(path, c.reason));
    EXPECT_NE(message.find(path), std::string::npos);
    EXPECT_FALSE(app_->firstStart);
    EXPECT_EQ(assistantShown_, 0);
    EXPECT_FALSE(Main()->Visible());
    EXPECT_EQ(pd::blackBackdropWindow::Existing(), nullptr);
    EXPECT_FALSE(app_->Event_CancelClose());
    EXPECT_EQ(app_->QuitStatus(), 1);
    // No save can reach the file: the desk never ran. It is still what it was.
    EXPECT_EQ(fs::symlink_status(path).type(), before);
    struct stat now {};
    ::lstat(path.c_str(), &now);
    EXPECT_EQ(now.st_mode, was.st_mode);
    EXPECT_EQ(now.st_uid, was.st_uid);
  }
}

// The user's own settings file that others may write is made the user's alone before it is
// read, and then used as usual.
TEST_F(Startup, SettingsFileOthersMayWriteIsMadePrivateAndUsed) {
  for (mode_t mode : {0666, 0660, 0646, 0622}) {
    SCOPED_TRACE(mode);
    TearDown();
    SetUp();
    WritePrefs(PrefsText(false, false, false, "Hi Kim"));
    const std::string path = home_ + "/.config/" + pd::PreferencesFile::kFileName;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    Start();
    EXPECT_TRUE(fw::MessageBoxSeam::ShownForTest().empty());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(app_->PDActivePreferences.childName, "Hi Kim");
    EXPECT_TRUE(app_->CheckParentPassword("secret"));
    EXPECT_TRUE(WindowsShown());
  }
}

// A settings file that reads as empty is the empty record, not a first start: the desk runs
// with every switch off and no assistant.
TEST_F(Startup, EmptySettingsFileIsTheEmptyRecord) {
  WritePrefs("");
  Start();
  EXPECT_TRUE(fw::MessageBoxSeam::ShownForTest().empty());
  EXPECT_FALSE(app_->firstStart);
  EXPECT_EQ(assistantShown_, 0);
  EXPECT_TRUE(WindowsShown());
  EXPECT_EQ(app_->PDActivePreferences, pd::PDPreferences{});
  EXPECT_FALSE(Main()->Find<fw::RectControl>("writeButCanvas")->Enabled());
}

TEST_F(Startup, NoPreferencesFolderShowsTheMessageAndQuits) {
  scratch_.Write("blocker", "x");
  UseFolders(home_, scratch_ / "blocker/config");
  Start();
  EXPECT_EQ(fw::MessageBoxSeam::ShownForTest(),
            (std::vector<std::string>{pd::App::kNoPreferencesFolderMessage}));
  EXPECT_FALSE(app_->firstStart);
  EXPECT_EQ(app_->safePrefsFolder, nullptr);
  EXPECT_FALSE(Main()->Visible());
  EXPECT_EQ(pd::blackBackdropWindow::Existing(), nullptr);
  EXPECT_EQ(assistantShown_, 0);
  EXPECT_FALSE(app_->Event_CancelClose());
  EXPECT_EQ(app_->QuitStatus(), 1);
}

TEST_F(Startup, VersionDecidesTheScreenTransitions) {
  struct Case {
    int32_t packed;  // 0: the query fails
    bool transitions;
  };
  const Case cases[] = {{0x1040, true},  {0x104B, true},  {0x1039, false},
                        {0x1050, false}, {0x1068, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packed);
    TearDown();
    SetUp();
    if (c.packed != 0) version_.AnswerVersion(c.packed);
    WritePrefs(PrefsText(false, false, false));
    Start();
    EXPECT_EQ(app_->UseMacCGEffects, c.transitions);
    EXPECT_TRUE(WindowsShown());
    NoteBackdropClose();
    app_->QUITMethod();
    if (c.transitions) {
      // The backdrop closes under the closing transition, before the framework's quit.
      EXPECT_EQ(transitions_->lines,
                (std::vector<std::string>{"connect", "request 6 1 false false nil", "invoke 1", "wait 1",
                                          "release", "connect", "request 6 2 false false nil",
                                          "backdrop closed", "invoke 1", "wait 1", "release"}));
    } else {
      // Nothing but the framework's quit closes it.
      EXPECT_EQ(transitions_->lines, (std::vector<std::string>{"backdrop closed"}));
    }
  }
}

TEST_F(Startup, TransitionsWithoutATransitionObjectShowPlainly) {
  version_.AnswerVersion(0x1049);
  transitions_->giveTransitions = false;
  WritePrefs(PrefsText(false, false, false));
  Start();
  EXPECT_TRUE(WindowsShown());
  NoteBackdropClose();
  app_->QUITMethod();
  EXPECT_EQ(transitions_->lines,
            (std::vector<std::string>{"connect", "request 6 1 false false nil", "none", "connect",
                                      "request 6 2 false false nil", "none", "backdrop closed"}));
}

TEST_F(Startup, QuitsOnlyThroughTheQuitRoad) {
  WritePrefs(PrefsText(false, true, false));
  Start();
  // The menu's Quit, a shortcut or the window manager: refused, nothing closes.
  app_->Quit(0);
  EXPECT_FALSE(Main()->IsClosed());
  EXPECT_TRUE(app_->Event_CancelClose());
  // The quit timer's road closes the main window and is not refused.
  Main()->Find<fw::Timer>("QuitTimer")->SetMode(1);
  EXPECT_TRUE(Main()->Find<fw::Timer>("QuitTimer")->FireForTest());
  EXPECT_TRUE(Main()->IsClosed());
  EXPECT_FALSE(app_->Event_CancelClose());
}

TEST_F(Startup, BackdropIsOneBlackFullScreenWindowThatIgnoresClicks) {
  WritePrefs(PrefsText(false, false, false));
  Start();
  pd::blackBackdropWindow& backdrop = pd::blackBackdropWindow::Get();
  EXPECT_EQ(&backdrop, pd::blackBackdropWindow::Existing());
  EXPECT_TRUE(backdrop.FullScreen());
  EXPECT_EQ(backdrop.Frame(), 4);
  EXPECT_EQ(backdrop.BackColor(), fw::Color(0, 0, 0));
  EXPECT_FALSE(backdrop.CloseButton());
  EXPECT_FALSE(backdrop.Event_MouseDown(5, 5));
  const size_t locks = lock_->Calls().size();
  pd::blackBackdropWindow::Get();  // no second Open
  EXPECT_EQ(lock_->Calls().size(), locks);
}

// ---- enablePrefSettings.

TEST_F(Startup, EnablePrefSettingsSwitchesExactlyItsTenControls) {
  WritePrefs(PrefsText(false, false, false));
  Start();
  struct Switch {
    bool pd::PDPreferences::*field;
    const char* control;
  };
  const Switch switches[] = {
      {&pd::PDPreferences::allowPrinting, "printButCanvas"},
      {&pd::PDPreferences::calculatorEnabled, "calculatorBut"},
      {&pd::PDPreferences::writeEnabled, "writeButCanvas"},
      {&pd::PDPreferences::dictionaryEnabled, "dictionaryBut"},
      {&pd::PDPreferences::drawEnabled, "drawButCanvas"},
      {&pd::PDPreferences::gamesEnabled, "puzzleButCanvas"},
      {&pd::PDPreferences::musicEnabled, "musicButCanvas"},
      {&pd::PDPreferences::paintEnabled, "paintButCanvas"},
      {&pd::PDPreferences::flashcardsEnabled, "flashcardsButCanvas"},
      {&pd::PDPreferences::cameraEnabled, "paintCameraButCanvas"},
  };
  pd::PDPreferences& prefs = app_->PDActivePreferences;
  for (const Switch& off : switches) {
    SCOPED_TRACE(off.control);
    for (const Switch& s : switches) prefs.*s.field = true;
    prefs.*off.field = false;
    app_->enablePrefSettings();
    for (const Switch& s : switches) {
      EXPECT_EQ(Main()->Find<fw::RectControl>(s.control)->Enabled(), s.field != off.field) << s.control;
    }
  }
  // Switched on again: enabled again, without a restart.
  for (const Switch& s : switches) prefs.*s.field = true;
  app_->enablePrefSettings();
  for (const Switch& s : switches)
    EXPECT_TRUE(Main()->Find<fw::RectControl>(s.control)->Enabled()) << s.control;
  // Switches without a control change nothing.
  prefs.soundEnabled = prefs.speechHints = prefs.KidFriendlyCursor = true;
  app_->enablePrefSettings();
  for (const Switch& s : switches)
    EXPECT_TRUE(Main()->Find<fw::RectControl>(s.control)->Enabled()) << s.control;
}

TEST_F(Startup, EnablePrefSettingsSetsTheWelcomeLine) {
  WritePrefs(PrefsText(false, false, false));
  Start();
  const std::string unbroken(65000, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"", "Welcome to Pippadoon"},
      {" ", " "},
      {"Hello Mia!", "Hello Mia!"},
      // A settings file's line without a break: only as much as the rule for text from outside
      // lets on screen.
      {unbroken, unbroken.substr(0, fw::OutsideText::kMaxUnbrokenCharacters)}};
  for (const auto& [message, shown] : cases) {
    app_->PDActivePreferences.childName = message;
    app_->enablePrefSettings();
    EXPECT_EQ(Main()->Find<fw::StaticText>("welcomeText")->Text(), shown) << "'" << message.substr(0, 40) << "'";
  }
}

TEST_F(Startup, SettingsAreAppliedBeforeTheWindowsShow) {
  pd::PDPreferences p;
  p.childName = "";
  WritePrefs(pd::PreferencesFile::Format(p));  // every switch off
  Start();
  EXPECT_FALSE(Main()->Find<fw::RectControl>("writeButCanvas")->Enabled());
  EXPECT_FALSE(Main()->Find<fw::RectControl>("paintCameraButCanvas")->Enabled());
  EXPECT_EQ(Main()->Find<fw::StaticText>("welcomeText")->Text(), "Welcome to Pippadoon");
}

}  // namespace
