// A window: a surface with a backdrop and the objects created on it (controls, timers, plain
// objects), owned and registered by name in creation order. Embedded panels
// (ContainerControl) are windows placed inside another window.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/Graphics.h"
#include "framework/MouseCursor.h"
#include "framework/Object.h"
#include "framework/Picture.h"

class QWidget;

namespace fw {

class Window : public Object {
 public:
  Window();
  ~Window() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // Builds the window: Layout(), CreateControls(), AddMenuHandlers(); then raises the Open
  // events of the objects in creation order (the contents of a container before the
  // container), then the window's own Open; then shows it when Visible is still true.
  void Construct();

  // The objects of the window. AddControl takes ownership; names are unique. An object
  // created later lies above those created before it.
  //
  // An embedded panel added to a window creates its own objects only when they are first
  // needed: when the panel is about to show, or when it is reached by name (on its host, or
  // through its own Lookup, Find or Objects). Its objects' and its own Open events follow as
  // soon as both its objects exist and its host has opened it. Until then the panel is only
  // its frame (its Layout), so a start-up does not build the panels of pages never shown.
  void AddControl(const String& name, std::unique_ptr<Object> object);
  Object* Lookup(const String& name) const;  // nullptr when there is none
  template <class T>
  T* Find(const String& name) const {
    return dynamic_cast<T*>(Lookup(name));
  }
  const std::vector<Object*>& Objects() const;
  // Framework: the object registered under `name` as it stands, building nothing.
  Object* Registered(const String& name) const;
  // True for an embedded panel whose objects are not created yet.
  bool ContentsWaiting() const { return contentsWaiting_; }

  // Objects made only when first needed: `create` adds the objects named `names` (through
  // AddControl) when page `page` of the page panel named `pageOwner` is about to show, or when
  // one of the names is looked up. Once made they stand where `SetDesignedOrder` puts them
  // among the window's objects (stacking and the order of Open events), and they open at once
  // when the window has already begun opening its objects; `opened` follows their Open events.
  void AddWaitingObjects(const String& pageOwner, int page, std::vector<String> names,
                         std::function<void()> create, std::function<void()> opened = {});
  // The names of all the window's objects, waiting ones included, in their designed order.
  void SetDesignedOrder(const std::vector<String>& names);
  // Makes every waiting object now.
  void CreateAllWaiting();
  // Framework: creates an embedded panel's objects now if they wait (and opens them and the
  // panel when its host has already asked it to open).
  void EnsureContents() const;

  // Designer properties.
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  int Left() const;
  void SetLeft(int v);
  int Top() const;
  void SetTop(int v);
  int Width() const { return width_; }
  void SetWidth(int v);
  int Height() const { return height_; }
  void SetHeight(int v);
  // Places the window centred in front of what the main screen shows of `other` (all of it
  // where it fits): a dialog where the user is looking.
  void PlaceInFrontOf(const Window& other);
  int Placement() const { return placement_; }  // 2: centred on the main screen (ScreenPlacement)
  void SetPlacement(int v) { placement_ = v; }
  const String& Title() const { return title_; }
  void SetTitle(const String& v);
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool v);
  bool MenuBarVisible() const { return menuBarVisible_; }
  void SetMenuBarVisible(bool v) { menuBarVisible_ = v; }
  bool CloseButton() const { return closeButton_; }
  void SetCloseButton(bool v);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool v);
  bool MaximizeButton() const { return maximizeButton_; }
  void SetMaximizeButton(bool v);
  bool MinimizeButton() const { return minimizeButton_; }
  void SetMinimizeButton(bool v);
  int Frame() const { return frame_; }  // 3 and 4: no frame (4: full-screen backdrop)
  void SetFrame(int v);
  bool Composite() const { return composite_; }
  void SetComposite(bool v) { composite_ = v; }
  bool LiveResize() const { return liveResize_; }
  void SetLiveResize(bool v) { liveResize_ = v; }
  bool HasBackColor() const { return hasBackColor_; }
  void SetHasBackColor(bool v);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color v);
  const String& BalloonHelp() const { return balloonHelp_; }
  void SetBalloonHelp(const String& v) { balloonHelp_ = v; }
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int v);
  int MinHeight() const { return minHeight_; }
  void SetMinHeight(int v);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int v);
  int MaxHeight() const { return maxHeight_; }
  void SetMaxHeight(int v);
  int MacProcId() const { return macProcId_; }
  void SetMacProcId(int v) { macProcId_ = v; }

  // Drawn at (0, 0) under every control, over the back colour.
  PicturePtr Backdrop() const { return backdrop_; }
  void SetBackdrop(const PicturePtr& pic);

  // The pointer over the window where the control under it sets none.
  MouseCursorPtr GetMouseCursor() const { return cursor_; }
  void SetMouseCursor(const MouseCursorPtr& cursor);

  // Frame 1 (movable modal) and 2 (modal dialog) windows are modal however they are shown:
  // while one shows, the program's other windows take no input. Show returns at once.
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shows the window modal and returns when it is closed (or hidden); events keep running
  // meanwhile. Returns at once for an embedded panel or a window already closed.
  void ShowModal();
  // Closes the window: the objects' and the window's Close events, then it disappears.
  void Close();
  bool IsClosed() const { return closed_; }
  void Refresh();

  // The window's events. Each default raises the event bound by that name, if any; a window
  // class overrides them as its own handlers.
  virtual void Event_Open() { RaiseEvent<void>("Open"); }
  virtual void Event_Close() { RaiseEvent<void>("Close"); }
  virtual bool Event_CancelClose() { return RaiseEvent<bool>("CancelClose"); }
  virtual void Event_Activate() { RaiseEvent<void>("Activate"); }
  virtual void Event_Deactivate() { RaiseEvent<void>("Deactivate"); }
  virtual void Event_Moved() { RaiseEvent<void>("Moved"); }
  virtual void Event_Resized() { RaiseEvent<void>("Resized"); }
  virtual void Event_MouseMove(int x, int y) { RaiseEvent<void>("MouseMove", x, y); }
  virtual void Event_MouseEnter() { RaiseEvent<void>("MouseEnter"); }
  virtual void Event_MouseExit() { RaiseEvent<void>("MouseExit"); }
  virtual bool Event_MouseDown(int x, int y) { return RaiseEvent<bool>("MouseDown", x, y); }
  virtual void Event_MouseDrag(int x, int y) { RaiseEvent<void>("MouseDrag", x, y); }
  virtual void Event_MouseUp(int x, int y) { RaiseEvent<void>("MouseUp", x, y); }
  virtual bool Event_KeyDown(const String& key) { return RaiseEvent<bool, const String&>("KeyDown", key); }
  virtual void Event_Paint(Graphics& g) { RaiseEvent<void, Graphics&>("Paint", g); }
  // True when the window draws in Paint (a bound handler, or a class that overrides this).
  virtual bool HasPaintHandler() const { return HasEventHandler("Paint"); }

  // The top-level windows that are open (constructed or shown, not closed).
  static std::vector<Window*> OpenWindows();

  // Framework: the widget that the window's controls are children of, and recomputing where
  // and whether every placed object shows (after a container, a page or the window changed).
  QWidget* ContentWidget() const;
  void UpdatePlacements();
  // Framework: true once destruction began; the window and its objects raise no more events.
  bool Destroying() const { return destroying_; }
  // Framework: called once after every Close (the owner of a window created on demand releases
  // it there).
  void SetAfterClose(std::function<void()> afterClose) { afterClose_ = std::move(afterClose); }

 protected:
  // The construction steps, in this order.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}

  // For ContainerControl: a window embedded in another window's surface.
  struct Embedded {};
  explicit Window(Embedded);
  bool IsEmbedded() const { return embedded_; }
  // Runs Layout, CreateControls and AddMenuHandlers once.
  void Build();
  // Raises Open on every object, the contents of a container before the container.
  void OpenObjects();
  // Called after Visible, Left, Top, Width or Height changed (embedded windows place
  // themselves).
  virtual void PlacementChanged();

 private:
  struct Impl;
  void ApplyTopLevel();
  // A new width or height: the host places an embedded window; a shown top-level window applies
  // its whole frame, a hidden one only takes the size.
  void ApplySize();
  // A frame or size setting of a shown top-level window applies at once.
  void ReapplyIfShown();
  void OpenOne(Object* o, std::vector<Object*>& done);

  std::unique_ptr<Impl> d_;
  bool embedded_ = false;
  bool built_ = false;
  // An embedded panel whose objects wait for first use, and whether its host asked it to open.
  bool contentsWaiting_ = false;
  bool openWaiting_ = false;
  // Runs CreateControls and AddMenuHandlers, placing once at the end.
  void CreateContents();
  // The panel's objects' Open events, then its own.
  void OpenPanel();
  // Objects waiting to be made (AddWaitingObjects).
  struct WaitingGroup {
    String pageOwner;
    int page = 0;
    std::vector<String> names;
    std::function<void()> create;
    std::function<void()> opened;
    bool made = false;
  };
  std::vector<WaitingGroup> waiting_;
  std::map<String, size_t> waitingByName_;
  std::map<String, size_t> designedPlace_;
  bool objectsOpening_ = false;  // OpenObjects has begun: later objects open as they are made
  void MakeWaiting(size_t group);
  void MakeWaitingOfShownPages();
  // Raises Open on `objects`, the contents of a container among them before the container.
  void OpenSome(const std::vector<Object*>& objects);
  bool constructing_ = false;
  bool closed_ = false;
  bool destroying_ = false;
  void SilenceInput();

  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> order_;
  std::map<String, Object*> byName_;

  bool visible_ = false;
  int left_ = 0;
  int top_ = 0;
  int width_ = 300;
  int height_ = 300;
  int placement_ = 0;
  String title_;
  bool fullScreen_ = false;
  bool menuBarVisible_ = true;
  bool closeButton_ = true;
  bool resizeable_ = true;
  bool maximizeButton_ = true;
  bool minimizeButton_ = true;
  int frame_ = 0;
  bool composite_ = false;
  bool liveResize_ = false;
  bool hasBackColor_ = false;
  Color backColor_{255, 255, 255};
  String balloonHelp_;
  int minWidth_ = 64;
  int minHeight_ = 64;
  int maxWidth_ = 32000;
  int maxHeight_ = 32000;
  int macProcId_ = 0;
  PicturePtr backdrop_;
  MouseCursorPtr cursor_;
  std::function<void()> afterClose_;

  friend class WindowSurface;
  friend class ContainerControl;
};

}  // namespace fw
