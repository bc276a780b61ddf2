// The program's single application object. It holds the global state every area reaches
// through App::Instance(): the active settings record, the documents folder, the version,
// the shared random generator, the big-cursor overlay objects and three flags.
#pragma once

#include <memory>

#include "app/KioskApplication.h"
#include "app/PDPreferences.h"
#include "framework/FolderItem.h"

namespace fw {
class Random;
}

namespace pf {
// The big cursor's overlay window and its drawing objects (made by the big-cursor code).
class OverlayWindow;
class OverlayImage;
class OverlayRect;
class OverlayContext;
}  // namespace pf

namespace pd {

class App : public KioskApplication {
 public:
  App();
  ~App() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // The installed application object as an App; nullptr before one is installed.
  static App* Instance();

  // ---- Properties. Every one starts empty (strings "", objects nil, booleans false).
  fw::String appVersion;               // "2.1", set at start-up
  fw::FolderItemPtr docsFolder;        // parent of each document kind's folder (DocumentKinds)
  fw::FolderItemPtr prefFileLocation;  // the preferences file, whether or not it exists yet
  bool firstStart = false;             // start-up found no preferences file
  std::shared_ptr<fw::Random> randGlobal;
  fw::FolderItemPtr safePrefsFolder;                     // the usable configuration folder, or nil
  std::shared_ptr<pf::OverlayWindow> cursOverlayWindow;  // nil until the big cursor is first shown
  fw::PicturePtr cursOverlayPic;
  std::shared_ptr<pf::OverlayImage> cursOverlayCGImage;
  std::shared_ptr<pf::OverlayRect> cursOverlayCGRect;
  std::shared_ptr<pf::OverlayContext> cursOverlayCGContext;
  fw::PicturePtr CURSOverlayMask;
  // The active settings record: it always exists and is never replaced, only refilled.
  PDPreferences PDActivePreferences;
  bool NEEDTORESTARTDOCK = false;  // start-up froze the Dock; quitting thaws it
  bool UseMacCGEffects = false;    // the screen transitions are used

  // ---- Events.
  // The Open event of KioskApplication: the first half of start-up.
  void Event_KioskOpen();
  // Every exception nothing else caught counts as handled: the running handler has ended
  // where it was raised and the program goes on with the next event.
  bool Event_UnhandledException(const std::exception_ptr& error) override;
  void Event_Close() override;
  // Refuses every quit that does not come through QUITMethod or a failed start, and turns the
  // main window to the parents' quit panel instead.
  bool Event_CancelClose() override;

  // ---- Operations.
  // Fills PDActivePreferences from the preferences file. False (the record unchanged) when
  // there is no location or the file is missing or cannot be read (PreferencesFileReader).
  bool loadPrefs();
  void checkPrefs();
  // Writes PDActivePreferences to the preferences file, atomically and readable only by
  // the user. A password still held in plain text is replaced by its hash first. False
  // when nothing could be written (no location, hashing or writing failed): the old file
  // is then untouched.
  [[nodiscard]] bool savePrefs();
  void enablePrefSettings();
  // Called by savePrefs with startupAutomatically; starting at log-in is not offered.
  void startupItemFunction(bool startAutomatically);
  void ShowCustomMouseCursor();
  void OpenContinueEvents();
  void macCGEffectWinQUIT();
  void macCGEffectWin();
  void QUITMethod();

  // Puts the overlay's top-left corner at the mouse, when there is an overlay (the slider
  // that keeps the big cursor with its knob).
  void MoveCursorOverlayToMouse();

  // The messages of start-up.
  static constexpr const char* kNoDocumentsFolderMessage =
      "Pippadoon was not able to create a directory on your computer to store your documents and cannot "
      "continue. Please contact Brambleco Software if this problem continues.";
  static constexpr const char* kNoPreferencesFolderMessage =
      "Pippadoon could not save your preferences. Please contact Brambleco Software if this problem "
      "continues.";

  // The exit status the last allowed quit asked for: 0 for the parents' quit, 1 for a start
  // that could not go on.
  int QuitStatus() const { return quitStatus_; }

  // ---- The parent password. Nothing else reads or fills PDActivePreferences.parentPassword.
  // True when `typed` is the parent password, ignoring letter case.
  bool CheckParentPassword(const fw::String& typed) const;
  // Stores the hash of `password` in the record (written at the next savePrefs). False,
  // with the record unchanged, when hashing failed.
  [[nodiscard]] bool SetParentPassword(const fw::String& password);

 private:
  // The product folder in the user's Documents folder, or the folder the user chooses; nil
  // when there is neither.
  fw::FolderItemPtr FindDocumentsFolder();
  // Makes the documents folder's sub-folder of each document kind; false when one is missing afterwards.
  bool CreateDocumentSubfolders();
  // Takes away the hidden temporary files of saves that never ended (the program was killed
  // or the power went in the middle) from each kind's folder; documents are never touched.
  void RemoveUnfinishedDocuments();
  // Quits on a road that needs no password (a failed start, QUITMethod) with `status`.
  void QuitAllowed(int status = 0);
  // A start that cannot go on: the message on stderr and in a message window, then a quit
  // with status 1.
  void FailStart(const fw::String& message);
  bool quitAllowed_ = false;
  int quitStatus_ = 0;
};

}  // namespace pd
