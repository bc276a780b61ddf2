// The program's main window: 1024 x 768, without title bar or window buttons, in front of the
// full-screen backdrop for the whole run. It carries every control the child uses: the page
// panel `mainPanel` with one page per activity, and around it the launchers, clock and date,
// drawer, hint line, save-and-print pad and parents' button.
//
// The window is built entirely from data: Layout sets the backdrop `dmmainbck3` and then
// applies the window record; CreateControls creates the 136 objects of the layout tables
// (MainWindowLayout.h) in Pos order, each given its creation picture, its designer property
// record and its handlers, bound by event name to the methods below named
// <control>_<Event>. Other code reaches the controls by name (Find/Lookup), never by index.
//
// There is one instance, created by the first call of Get() and kept until Release().
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "app/ActivityPage.h"
#include "app/MainWindowLink.h"
#include "documents/StickyNotes.h"
#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/Window.h"
#include "layout/LayoutRow.h"

namespace pf {
class OverlayWindow;
}

namespace pd {

class Dialog1;  // the colour picker window

class backgroundWindow : public fw::Window {
 public:
  // The single instance: created and built on the first call (its Open events have run when
  // this returns), the same object on every later call.
  static backgroundWindow& Get();
  // The instance, or nullptr when there is none (also while it is being built: the instance).
  static backgroundWindow* Existing();
  // Destroys the instance (at exit, and between tests).
  static void Release();
  // Makes this window the application's main window (MainWindowLink).
  static void LinkAsMainWindow();
  // This window's page and named operations, as LinkAsMainWindow links them (a test may
  // replace one of them and link the rest).
  static MainWindowLink::Accessors LinkOperations();

  // Turns the page panel to `page`: the one way the program changes the activity page.
  void ShowPage(ActivityPage page);
  // The page the page panel shows.
  ActivityPage CurrentPage() const;

  ~backgroundWindow() override;

  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Tests: called with each object, and with the window itself, just before its designer
  // property record is applied. An empty function removes the observer.
  static void SetRecordObserverForTest(std::function<void(const fw::Object&)> observer);

  // The layout table: every row of MainWindowLayout.h, in creation (Pos) order.
  static const std::vector<LayoutRow>& Rows();

  // Own properties, in declaration order. All zero, empty, false or nil at creation.
  bool texthaschanged = false;  // the writing changed since it was opened or saved
  // Completed animation cycles of the launcher buttons.
  int writeButCounter = 0;
  int drawButCounter = 0;
  int paintButCounter = 0;
  int musicButCounter = 0;
  int puzzleButCounter = 0;
  int flashcardsButCounter = 0;
  int bord = 0;                            // line width of the drawing page's width preview
  fw::Color curBC;                         // outline colour of the drawing page
  fw::Color curFC;                         // fill colour of the drawing page
  std::shared_ptr<Dialog1> colorPaintWin;  // picker opened by the painting or drawing swatches
  std::shared_ptr<Dialog1> colorTextWin;   // picker opened by the writing page's swatch
  fw::PicturePtr paintPreviewPic;          // the painting chosen in the paintings drawer
  fw::PicturePtr drawPreviewPic;           // the drawing chosen in the drawings drawer
  bool writeIsTalking = false;             // the writing is being read aloud
  fw::PicturePtr randomPainting;           // the home page's large painting
  fw::PicturePtr randomPainting2;          // the home page's small painting
  fw::String paintButClicked;              // "Inside" or "Outside": the swatch that opened the picker
  int noteViewNum = 0;                     // number of the note shown, from 1
  bool ParentsLockOver = false;            // the pointer is over the parents' button

  // The window's own events.
  void Event_Close() override;
  void Event_Activate() override;
  void Event_Open() override;
  void Event_Deactivate() override;
  void Event_Moved() override;
  void Event_MouseMove(int x, int y) override;
  void Event_MouseEnter() override;
  void Event_MouseExit() override;
  void Event_MouseDrag(int x, int y) override;
  bool Event_MouseDown(int x, int y) override;
  // Keys nothing else took: on the music keyboard's page they play its notes.
  bool Event_KeyDown(const fw::String& key) override;

  // Own methods.
  void setSecurityFeatures();
  void RefreshColors();
  void loadWritingFiles();
  void loadPaintingFiles();
  void loadDrawingFiles();
  void galleryPhotos();
  // True while the home frames wait for their paintings' reads: they show neither a painting
  // nor their "?" yet.
  bool HomePaintingsWaiting() const { return homePaintingsWaiting_; }
  // True while the paintings drawer reads the chosen painting: for its preview (the preview is
  // empty meanwhile, without its "?") or to open it.
  bool PaintingsDrawerReading() const { return paintPreviewReading_ || paintOpening_; }
  void noteNumberUpdate();
  void StopUnneededTimers();
  // The music page has just been shown: its keyboard sets up the note player the first time.
  void MusicPageShown();

  // The bound event handlers, control by control in creation order, each control's events in
  // binding order.
  void magnifyGlassCanvas_MouseExit();
  void magnifyGlassCanvas_MouseEnter();
  bool magnifyGlassCanvas_MouseDown(int, int);
  void clockDisplayText_MouseExit();
  bool clockDisplayText_MouseDown(int, int);
  void clockDisplayText_MouseEnter();
  void clockDisplayText_Open();
  void clockTimer_Action();
  void dateDisplayText_MouseExit();
  void dateDisplayText_MouseEnter();
  void dateDisplayText_Open();
  bool dateDisplayText_MouseDown(int, int);
  void calculatorBut_MouseExit();
  void calculatorBut_MouseEnter();
  bool calculatorBut_MouseDown(int, int);
  void dictionaryBut_MouseExit();
  void dictionaryBut_MouseEnter();
  bool dictionaryBut_MouseDown(int, int);
  void mainPanel_Open();
  void mainPanel_Change();
  void TextField_SelChange();
  void TextField_Open();
  void TextField_TextChange();
  void writeButCanvas_MouseExit();
  bool writeButCanvas_MouseDown(int, int);
  void writeButCanvas_MouseEnter();
  void writeButAnimTimer_Action();
  bool drawButCanvas_MouseDown(int, int);
  void drawButCanvas_MouseEnter();
  void drawButCanvas_MouseExit();
  void drawButAnimTimer_Action();
  void paintButAnimTimer_Action();
  void musicButCanvas_MouseExit();
  void musicButCanvas_MouseEnter();
  bool musicButCanvas_MouseDown(int, int);
  void musicButAnimTimer_Action();
  void puzzleButCanvas_MouseExit();
  void puzzleButCanvas_MouseEnter();
  bool puzzleButCanvas_MouseDown(int, int);
  void puzzleButAnimTimer_Action();
  void flashcardsButCanvas_MouseExit();
  bool flashcardsButCanvas_MouseDown(int, int);
  void flashcardsButCanvas_MouseEnter();
  void flashcardsButAnimTimer_Action();
  void Slider1_Open();
  void Slider1_MouseEnter();
  void Slider1_MouseExit();
  void Slider1_ValueChanged();
  void fillCheckbox_Open();
  void fillCheckbox_Action();
  void EditField4_MouseEnter();
  void EditField4_MouseExit();
  void EditField4_TextChange();
  void fillCanvas_Open();
  void fillCanvas_MouseEnter();
  void fillCanvas_MouseExit();
  void fillCanvas_MouseUp(int, int);
  void fillCanvas_MouseDrag(int, int);
  bool fillCanvas_MouseDown(int, int);
  void fillCanvas_Paint(fw::Graphics&);
  void borderCanvas_MouseEnter();
  void borderCanvas_MouseExit();
  void borderCanvas_MouseUp(int, int);
  void borderCanvas_MouseDrag(int, int);
  bool borderCanvas_MouseDown(int, int);
  void borderCanvas_Paint(fw::Graphics&);
  void Canvas21_Paint(fw::Graphics&);
  void paintColorChooseCanvas_MouseExit();
  void paintColorChooseCanvas_MouseEnter();
  void paintColorChooseCanvas_Open();
  void paintColorChooseCanvas_MouseUp(int, int);
  void paintColorChooseCanvas_MouseDrag(int, int);
  bool paintColorChooseCanvas_MouseDown(int, int);
  void paintColorChooseCanvas_Paint(fw::Graphics&);
  void writeFilesListBox_MouseExit();
  void writeFilesListBox_MouseEnter();
  void writeFilesListBox_DoubleClick();
  void writeFilesListBox_Change();
  bool writeFilesListBox_CellTextPaint(fw::Graphics&, int, int, int, int);
  bool writeFilesListBox_CellBackgroundPaint(fw::Graphics&, int, int);
  void drawLoadList_MouseEnter();
  void drawLoadList_MouseExit();
  void drawLoadList_DoubleClick();
  void drawLoadList_Change();
  bool drawLoadList_CellTextPaint(fw::Graphics&, int, int, int, int);
  bool drawLoadList_CellBackgroundPaint(fw::Graphics&, int, int);
  void paintLoadList_MouseEnter();
  void paintLoadList_MouseExit();
  void paintLoadList_DoubleClick();
  void paintLoadList_Change();
  bool paintLoadList_CellTextPaint(fw::Graphics&, int, int, int, int);
  bool paintLoadList_CellBackgroundPaint(fw::Graphics&, int, int);
  void tempVectorCanvas_SelChanged(int);
  void notesCanvas_Open();
  void notesText_GotFocus();
  void notesText_MouseExit();
  void notesText_MouseEnter();
  void noteNumberText_Open();
  void noteSelectSlider_Open();
  void noteSelectSlider_ValueChanged();
  void noteTitleText_GotFocus();
  void noteTitleText_MouseEnter();
  void noteTitleText_MouseExit();
  void paintButCanvas_MouseExit();
  bool paintButCanvas_MouseDown(int, int);
  void paintButCanvas_MouseEnter();
  void writingDrawerBut_MouseExit();
  void writingDrawerBut_MouseEnter();
  bool writingDrawerBut_MouseDown(int, int);
  void paintingDrawerBut_MouseExit();
  void paintingDrawerBut_MouseEnter();
  bool paintingDrawerBut_MouseDown(int, int);
  void drawingDrawerBut_MouseExit();
  void drawingDrawerBut_MouseEnter();
  bool drawingDrawerBut_MouseDown(int, int);
  void noteDrawerBut_MouseExit();
  void noteDrawerBut_MouseEnter();
  bool noteDrawerBut_MouseDown(int, int);
  void drawToolbarCanvas_MouseExit();
  void drawToolbarCanvas_MouseEnter();
  bool drawToolbarCanvas_MouseDown(int, int);
  void drawToolbarCanvas_Paint(fw::Graphics&);
  void drawUnfilledRect_Open();
  void drawUnfilledRect_MouseExit();
  void drawUnfilledRect_MouseEnter();
  bool drawUnfilledRect_MouseDown(int, int);
  void drawFilledRect_Open();
  void drawFilledRect_MouseExit();
  void drawFilledRect_MouseEnter();
  bool drawFilledRect_MouseDown(int, int);
  void drawClearCanvas_MouseEnter();
  void drawClearCanvas_MouseExit();
  bool drawClearCanvas_MouseDown(int, int);
  void drawClearSelCanvas_MouseExit();
  void drawClearSelCanvas_MouseEnter();
  bool drawClearSelCanvas_MouseDown(int, int);
  void drawCanvas_MouseExit();
  void drawCanvas_MouseEnter();
  void drawCanvas_SelChanged(int);
  void drawCanvas_DrawingFull();
  void paintClearBut_MouseEnter();
  void paintClearBut_MouseExit();
  bool paintClearBut_MouseDown(int, int);
  void paintFreehandBut_MouseEnter();
  void paintFreehandBut_MouseExit();
  bool paintFreehandBut_MouseDown(int, int);
  void paintOvalBut_MouseEnter();
  void paintOvalBut_MouseExit();
  bool paintOvalBut_MouseDown(int, int);
  void paintRectBut_MouseExit();
  void paintRectBut_MouseEnter();
  bool paintRectBut_MouseDown(int, int);
  void paintLineBut_MouseEnter();
  void paintLineBut_MouseExit();
  bool paintLineBut_MouseDown(int, int);
  void paintUnfilledRect_MouseExit();
  void paintUnfilledRect_MouseEnter();
  bool paintUnfilledRect_MouseDown(int, int);
  void paintFilledRect_Open();
  void paintFilledRect_MouseExit();
  void paintFilledRect_MouseEnter();
  bool paintFilledRect_MouseDown(int, int);
  void drawOpenBut_MouseExit();
  void drawOpenBut_MouseEnter();
  bool drawOpenBut_MouseDown(int, int);
  void drawDeleteBut_MouseEnter();
  void drawDeleteBut_MouseExit();
  bool drawDeleteBut_MouseDown(int, int);
  void writeOpenBut_MouseEnter();
  void writeOpenBut_MouseExit();
  bool writeOpenBut_MouseDown(int, int);
  void writeDeleteBut_MouseEnter();
  void writeDeleteBut_MouseExit();
  bool writeDeleteBut_MouseDown(int, int);
  void paintOpenBut_MouseEnter();
  void paintOpenBut_MouseExit();
  bool paintOpenBut_MouseDown(int, int);
  void paintDeleteBut_MouseExit();
  void paintDeleteBut_MouseEnter();
  bool paintDeleteBut_MouseDown(int, int);
  void writeFilesPreviewText_MouseEnter();
  void writeFilesPreviewText_MouseExit();
  void notesAddButCanvas_MouseExit();
  void notesAddButCanvas_MouseEnter();
  bool notesAddButCanvas_MouseDown(int, int);
  void notesDeleteButCanvas_MouseEnter();
  void notesDeleteButCanvas_MouseExit();
  bool notesDeleteButCanvas_MouseDown(int, int);
  bool notesScrollDownArrow_MouseDown(int, int);
  void notesScrollDownArrow_MouseEnter();
  void notesScrollDownArrow_MouseExit();
  void notesScrollUpTimer_Action();
  void notesScrollUpArrow_MouseExit();
  void notesScrollUpArrow_MouseEnter();
  void notesScrollDownTimer_Action();
  void notesRtArrowButCanvas_MouseEnter();
  void notesRtArrowButCanvas_MouseExit();
  bool notesRtArrowButCanvas_MouseDown(int, int);
  void notesLtArrowButCanvas_MouseEnter();
  void notesLtArrowButCanvas_MouseExit();
  bool notesLtArrowButCanvas_MouseDown(int, int);
  void Canvas3_MouseEnter();
  void Canvas3_MouseExit();
  void Canvas3_Paint(fw::Graphics&);
  void textCopyBut_Action();
  void textCopyBut_Open();
  void textCopyBut_MouseEnter();
  void textCopyBut_MouseExit();
  void textPasteBut_Action();
  void textPasteBut_Open();
  void textPasteBut_MouseEnter();
  void textPasteBut_MouseExit();
  void BoldButton_MouseEnter();
  void BoldButton_MouseExit();
  void BoldButton_Action();
  void ItalicButton_MouseExit();
  void ItalicButton_MouseEnter();
  void ItalicButton_Action();
  void UnderlineButton_MouseEnter();
  void UnderlineButton_MouseExit();
  void UnderlineButton_Action();
  void sizeSlider_MouseEnter();
  void sizeSlider_MouseExit();
  void sizeSlider_ValueChanged();
  void textColorCanvas_MouseExit();
  void textColorCanvas_MouseEnter();
  void textColorCanvas_MouseUp(int, int);
  void textColorCanvas_MouseDrag(int, int);
  bool textColorCanvas_MouseDown(int, int);
  void textColorCanvas_Paint(fw::Graphics&);
  void speechBut_MouseEnter();
  void speechBut_MouseExit();
  void speechBut_Action();
  void speechBut_Open();
  void paintEraserCanvas_MouseExit();
  void paintEraserCanvas_MouseEnter();
  bool paintEraserCanvas_MouseDown(int, int);
  bool galleryButCanvas_MouseDown(int, int);
  void galleryButCanvas_MouseExit();
  void galleryButCanvas_MouseEnter();
  void writeFontSlider_Open();
  void writeFontSlider_ValueChanged();
  void Slider2_ValueChanged();
  void printButCanvas_MouseExit();
  void printButCanvas_MouseEnter();
  bool printButCanvas_MouseDown(int, int);
  void saveButCanvas_MouseExit();
  void saveButCanvas_MouseEnter();
  bool saveButCanvas_MouseDown(int, int);
  void recentPaintingCanvas_MouseExit();
  void recentPaintingCanvas_MouseEnter();
  void recentPaintingCanvas_Open();
  void recentPaintingCanvas_Paint(fw::Graphics&);
  void drawLoadPreviewCanvas_MouseEnter();
  void drawLoadPreviewCanvas_MouseExit();
  void drawLoadPreviewCanvas_Paint(fw::Graphics&);
  void paintLoadPreviewCanvas_MouseEnter();
  void paintLoadPreviewCanvas_MouseExit();
  void paintLoadPreviewCanvas_Paint(fw::Graphics&);
  void Timer1_Action();
  void notesErrorMsgStaticText_Open();
  bool paintCameraButCanvas_MouseDown(int, int);
  void paintCameraButCanvas_Open();
  bool paintGalleryButCanas_MouseDown(int, int);
  void parentsButCanvas_MouseExit();
  void parentsButCanvas_MouseEnter();
  bool parentsButCanvas_MouseDown(int, int);
  void parentsButCanvas_Paint(fw::Graphics&);
  void QuitTimer_Action();

 protected:
  void Layout() override;
  void CreateControls() override;
  void AddMenuHandlers() override;

 private:
  backgroundWindow();

  // Creates the rows given, in their order.
  void CreateRows(const std::vector<const LayoutRow*>& rows);
  // The drawing page's objects were made and opened after the window opened.
  void DrawingPageMade();
  bool startDrawingWhenMade_ = false;
  // The home page's paintings (backgroundWindowDisplays.cpp): the paintings' folder's files and
  // the reads of the likely picks, begun on a worker thread as the window begins to build and
  // taken by galleryPhotos, at once when they are over by the time the home frames open, else
  // when they end (the window shows meanwhile, its frames waiting); a further draw's file is
  // read on a worker too.
  void StartReadingPaintings();
  void StartReadingPainting(const fw::FolderItemPtr& file, int width, int height);
  void PaintingReadEnded(const char* painting = nullptr);
  bool PickPaintings();
  std::vector<fw::FolderItemPtr> paintingFiles_;
  bool paintingFilesListed_ = false;
  // The reads going on or not taken yet, by file of paintingFiles_.
  std::map<const fw::FolderItem*, fw::PictureAhead> paintingReads_;
  // What the reads taken by picks that were not made yet gave (nil: no picture).
  std::map<const fw::FolderItem*, fw::PicturePtr> paintingsTaken_;
  bool homePaintingsWaiting_ = false;
  // Binds one event of a control to its handler method (backgroundWindowHandlers.cpp).
  void BindHandler(fw::Object& object, const fw::String& control, const fw::String& event);

  // Navigation (backgroundWindowNavigation.cpp).
  void SetDrawerArt(const fw::PicturePtr& art);
  void StartPanelTimer(const char* panel, const char* timer);
  // Hover hints (backgroundWindowHints.cpp).
  void SetHint(const fw::String& hint);
  bool ControlEnabled(const char* control) const;
  void SetHandOrCancel(bool enabled);
  void StandardExit();
  void EnterLauncher(const char* control, const char* timer, const char* spoken, const char* hint);
  void EnterButton(const char* control, const char* spoken, const char* hint);
  void EnterSpeakingFirst(const char* control, const char* spoken, const char* hint, bool handAlways);
  // One tick of a launcher animation (backgroundWindowAnimations.cpp).
  void AdvanceAnimation(const char* button, const char* timer, int& counter, int cycleLimit,
                        std::initializer_list<fw::PicturePtr (*)()> frames);
  // The painting page and the paintings drawer (backgroundWindowPainting.cpp,
  // backgroundWindowPaintingsDrawer.cpp).
  // Makes `tool` DrawingCanvas1's CurrentTool and shows it on the tool panel, the eraser and
  // the colour swatch.
  void SelectPaintTool(const char* tool);
  // Filled or unfilled shapes: DrawingCanvas1.Fill and the marks of the two samples.
  void SelectPaintFill(bool filled);
  void OpenSelectedPainting();
  // The paintings drawer's reads, on worker threads: the chosen painting's preview and, when it
  // is opened, the whole painting. `paintChoice_` counts the choices; a read's end is told with
  // the choice it was begun for, and one for an earlier choice is dropped.
  void PaintingPreviewRead(int choice);
  void PaintingOpenRead(int choice);
  int paintChoice_ = 0;
  fw::PictureAhead paintPreviewRead_;
  bool paintPreviewReading_ = false;
  fw::PictureAhead paintOpenRead_;
  bool paintOpening_ = false;
  // Why the chosen painting cannot be opened, from its header; "" when nothing says so.
  fw::String paintRefusal_;
  // The drawing page's start state and the drawings drawer (backgroundWindowDrawing.cpp,
  // backgroundWindowDrawingsDrawer.cpp).
  void StartDrawingPage();
  void OpenSelectedDrawing();
  // The notes page (backgroundWindowNotes.cpp): the load step, and a press on the hover hand.
  void LoadNoteAtSlider();
  void EnterNoteButton(const char* hint);
  // The home page frames (backgroundWindowDisplays.cpp).
  void PaintHomeFrame(fw::Graphics& g, const char* frame, const fw::PicturePtr& painting,
                      const char* placeholder);
  void ShowHomePlaceholders();
  // Printing (backgroundWindowPrinting.cpp): the brief cancel cursor after a press that
  // printed nothing.
  void ShowNothingPrinted();

  // The notes of the notes page; nothing while there is no documents folder.
  std::optional<StickyNotes> stickyNotes_;

  // Where the big cursor's follower last put the overlay (a tick with nothing new does nothing).
  std::weak_ptr<pf::OverlayWindow> followedOverlay_;
  int followedX_ = 0;
  int followedY_ = 0;
  int stillTicks_ = 0;  // follower ticks in a row with the pointer where it was
  static constexpr int kStillTicksBeforeRest = 50;
  // Lives as long as the window: a wake-up or a read's end that comes later finds it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);

  // The cancel cursor ShowNothingPrinted put up, and the cursor it puts back.
  fw::MouseCursorPtr nothingPrintedCursor_;
  fw::MouseCursorPtr cursorBeforeNothingPrinted_;
};

}  // namespace pd
