#include "framework/Window.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include "framework/Control.h"
#include "framework/CursorImpl.h"
#include "framework/PagePanel.h"
#include "framework/PlacedItem.h"
#include "framework/RectControl.h"
#include "framework/ScreenPlacement.h"
#include "framework/WindowSurface.h"

namespace fw {
namespace {
std::vector<Window*>& TopLevelWindows() {
  static std::vector<Window*> windows;
  return windows;
}

ScreenPlacement::Area AreaOf(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// The place of a window `width` x `height` kept centred on the main screen (ScreenPlacement).
QPoint CentredOnScreen(int width, int height, QPoint otherwise) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return otherwise;
  const ScreenPlacement::Area place = ScreenPlacement::Centred(AreaOf(screen->geometry()), width, height);
  return {place.x, place.y};
}

// A new main screen, or a new size or place of it (a display mode change, a monitor plugged in
// or taken away): a shown full-screen window covers it again, a shown window placed centred
// (Placement 2) is centred on it again, so nothing the child or the parent needs ends up off the
// main screen.
void FollowScreen(Window& w) {
  QWidget* content = w.ContentWidget();
  QWidget* surface = content != nullptr ? content->window() : nullptr;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (surface == nullptr || !surface->isVisible() || screen == nullptr) return;
  if (w.FullScreen()) {
    // A new geometry takes the toolkit's full-screen state away: it is given back.
    surface->setGeometry(screen->geometry());
    surface->setWindowState((surface->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                            Qt::WindowFullScreen);
  } else if (w.Placement() == 2) {
    const QPoint place = CentredOnScreen(surface->width(), surface->height(), surface->pos());
    w.SetLeft(place.x());
    w.SetTop(place.y());
  }
}

void FollowScreenChanges() {
  static QPointer<QObject> watcher;
  if (watcher != nullptr || qGuiApp == nullptr) return;
  watcher = new QObject(qGuiApp);
  // Once the toolkit is done with the change: a monitor that goes can make another the main one
  // before that one's new place is known (the others move up to the screen's top left corner),
  // and the toolkit reports the two in either order.
  auto replace = [] {
    QTimer::singleShot(0, watcher, [] {
      for (Window* w : Window::OpenWindows()) FollowScreen(*w);
    });
  };
  auto watch = [replace](QScreen* screen) {
    if (screen != nullptr) QObject::connect(screen, &QScreen::geometryChanged, watcher, replace);
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(qGuiApp, &QGuiApplication::screenAdded, watcher, watch);
  QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, watcher, replace);
}
}  // namespace

struct Window::Impl {
  std::unique_ptr<WindowSurface> surface;  // released last by ~Window, after the objects
  QEventLoop* modalLoop = nullptr;   // while ShowModal runs
  bool showingModal = false;         // ShowModal asked for modality
  // False once the window is destroyed: ShowModal's caller may outlive the window.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  // While the window builds its objects, placement updates only mark it; one update follows.
  int placementHold = 0;
  bool placementsPending = false;
  // An embedded panel is activated when it starts showing on its window and deactivated when
  // it stops (a top-level window hears of the system's focus instead, in WindowSurface): the
  // panel's Open has run, and whether it showed at the last Activate or Deactivate.
  bool opened = false;
  bool activeOnHost = false;
  // Raises Activate or Deactivate on the opened panel `w` when whether it shows on its window
  // changed since the last one; nothing once it closed or while it is torn down.
  void FollowShownOnHost(Window& w);
};

void Window::Impl::FollowShownOnHost(Window& w) {
  if (!w.embedded_ || !opened || w.closed_ || w.destroying_) return;
  const bool shown = !surface->isHidden();
  if (shown == activeOnHost) return;
  activeOnHost = shown;
  if (shown) {
    Dispatch::Guard([&w] { w.Event_Activate(); });
  } else {
    Dispatch::Guard([&w] { w.Event_Deactivate(); });
  }
}

Window::Window() : d_(std::make_unique<Impl>()) {
  d_->surface = std::make_unique<WindowSurface>(*this, false);
  d_->surface->resize(width_, height_);
  TopLevelWindows().push_back(this);
  FollowScreenChanges();
}

Window::Window(Embedded) : d_(std::make_unique<Impl>()), embedded_(true) {
  d_->surface = std::make_unique<WindowSurface>(*this, true);
  d_->surface->resize(width_, height_);
  d_->surface->hide();
}

Window::~Window() {
  // Deleting widgets makes Qt send leave and enter events; none may reach handlers of a
  // window that is half gone.
  SilenceInput();
  *d_->alive = false;
  if (d_->modalLoop != nullptr) d_->modalLoop->quit();
  auto& all = TopLevelWindows();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  // The objects go first, later ones first: their widgets are children of the surface.
  while (!owned_.empty()) owned_.pop_back();
  order_.clear();
  byName_.clear();
  d_->surface.reset();
}

void Window::SilenceInput() {
  destroying_ = true;
  for (Object* o : order_) {
    if (auto* control = dynamic_cast<RectControl*>(o)) control->StopInput();
    if (auto* panel = dynamic_cast<Window*>(o); panel != nullptr && panel->embedded_) panel->SilenceInput();
  }
}

const ClassInfo& Window::Class() {
  static const ClassInfo info = [] {
    std::vector<PropertyInfo> props = {
        Prop("Visible", &Window::SetVisible),
        Prop("Left", &Window::SetLeft),
        Prop("Top", &Window::SetTop),
        Prop("Width", &Window::SetWidth),
        Prop("Height", &Window::SetHeight),
        Prop("Placement", &Window::SetPlacement),
        Prop("Title", &Window::SetTitle),
        Prop("FullScreen", &Window::SetFullScreen),
        Prop("MenuBarVisible", &Window::SetMenuBarVisible),
        Unwritten("_window09"),
        Prop("CloseButton", &Window::SetCloseButton),
        Unwritten("_window0b"),
        Prop("Resizeable", &Window::SetResizeable),
        Unwritten("_window0d"),
        Prop("MaximizeButton", &Window::SetMaximizeButton),
        Prop("MinimizeButton", &Window::SetMinimizeButton),
        Prop("Frame", &Window::SetFrame),
        Prop("Composite", &Window::SetComposite),
        Prop("LiveResize", &Window::SetLiveResize),
        Unwritten("_window13"),
        Unwritten("_window14"),
        Prop("HasBackColor", &Window::SetHasBackColor),
        Prop("BackColor", &Window::SetBackColor),
        Prop("BalloonHelp", &Window::SetBalloonHelp),
        Prop("MinWidth", &Window::SetMinWidth),
        Prop("MinHeight", &Window::SetMinHeight),
        Prop("MaxWidth", &Window::SetMaxWidth),
        Prop("MaxHeight", &Window::SetMaxHeight),
        Prop("MacProcId", &Window::SetMacProcId),
    };
    // Internal fields of the window up to key 2e; records never write them.
    char name[16];
    for (int key = 0x1d; key <= 0x2e; ++key) {
      std::snprintf(name, sizeof name, "_window%02x", key);
      props.push_back(Unwritten(name));
    }
    return ClassInfo("Window", &Object::Class(), std::move(props),
                     {
                         Ev<void()>("Open"),
                         Ev<void()>("Close"),
                         Ev<bool()>("CancelClose"),
                         Ev<void()>("Activate"),
                         Ev<void()>("Deactivate"),
                         Ev<void()>("Moved"),
                         Ev<void()>("Resized"),
                         Ev<void(int, int)>("MouseMove"),
                         Ev<void()>("MouseEnter"),
                         Ev<void()>("MouseExit"),
                         Ev<bool(int, int)>("MouseDown"),
                         Ev<void(int, int)>("MouseDrag"),
                         Ev<void(int, int)>("MouseUp"),
                         Ev<bool(const String&)>("KeyDown"),
                         Ev<void(Graphics&)>("Paint"),
                     });
  }();
  return info;
}

QWidget* Window::ContentWidget() const {
  return d_->surface.get();
}

std::vector<Window*> Window::OpenWindows() {
  std::vector<Window*> open;
  for (Window* w : TopLevelWindows()) {
    if (!w->closed_) open.push_back(w);
  }
  return open;
}

void Window::Construct() {
  constructing_ = true;
  Build();
  OpenObjects();
  Dispatch::Guard([this] { Event_Open(); });
  constructing_ = false;
  if (!embedded_ && visible_ && !closed_) ApplyTopLevel();
}

// While a window builds its objects, placement updates only mark it; one pass follows at the
// end. Every object added and every property its record sets would otherwise recompute where
// all objects of the window show; the result depends only on the final state, so one pass at
// the end gives the same widgets.
namespace {
struct PlacementHold {
  Window& w;
  int& hold;
  bool& pending;
  PlacementHold(Window& window, int& h, bool& p) : w(window), hold(h), pending(p) { ++hold; }
  ~PlacementHold() {
    if (--hold == 0 && pending) w.UpdatePlacements();
  }
};
}  // namespace

void Window::Build() {
  if (built_) return;
  built_ = true;
  PlacementHold hold(*this, d_->placementHold, d_->placementsPending);
  Layout();
  CreateControls();
  AddMenuHandlers();
}

void Window::CreateContents() {
  PlacementHold hold(*this, d_->placementHold, d_->placementsPending);
  CreateControls();
  AddMenuHandlers();
}

void Window::EnsureContents() const {
  if (!contentsWaiting_) return;
  auto* self = const_cast<Window*>(this);
  self->contentsWaiting_ = false;  // lookups made while building find what exists so far
  self->CreateContents();
  if (self->openWaiting_) {
    self->openWaiting_ = false;
    self->OpenPanel();
  }
}

void Window::OpenPanel() {
  OpenObjects();
  Dispatch::Guard([this] { Event_Open(); });
  d_->opened = true;
  d_->FollowShownOnHost(*this);  // a panel that shows by now is activated after its Open
}

void Window::AddControl(const String& name, std::unique_ptr<Object> object) {
  if (object == nullptr) throw std::invalid_argument("AddControl: no object for " + name);
  if (byName_.count(name) != 0) throw std::logic_error("AddControl: a second object named " + name);
  Object* raw = object.get();
  owned_.push_back(std::move(object));
  order_.push_back(raw);
  byName_[name] = raw;
  // An embedded panel takes its own window record before its placement record applies; its
  // objects wait until they are first needed.
  if (auto* panel = dynamic_cast<Window*>(raw); panel != nullptr && panel->embedded_ && !panel->built_) {
    panel->built_ = true;
    {
      PlacementHold hold(*panel, panel->d_->placementHold, panel->d_->placementsPending);
      panel->Layout();
    }
    panel->contentsWaiting_ = true;
  }
  if (auto* item = dynamic_cast<Placeable*>(raw)) {
    ItemPlacement& p = item->GetPlacement();
    p.host = this;
    p.name = name;
    if (p.widget != nullptr) {
      p.widget->setParent(ContentWidget());
      p.widget->raise();  // creation order is stacking order
    }
  }
  raw->SetOwnerWindow(this);
  UpdatePlacements();
}

Object* Window::Registered(const String& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Object* Window::Lookup(const String& name) const {
  EnsureContents();
  Object* o = Registered(name);
  if (o == nullptr) {
    auto waiting = waitingByName_.find(name);
    if (waiting != waitingByName_.end()) {
      const_cast<Window*>(this)->MakeWaiting(waiting->second);
      o = Registered(name);
    }
  }
  if (auto* panel = dynamic_cast<Window*>(o); panel != nullptr && panel->contentsWaiting_) panel->EnsureContents();
  return o;
}

void Window::AddWaitingObjects(const String& pageOwner, int page, std::vector<String> names,
                               std::function<void()> create, std::function<void()> opened) {
  const size_t group = waiting_.size();
  for (const String& name : names) waitingByName_[name] = group;
  waiting_.push_back({pageOwner, page, std::move(names), std::move(create), std::move(opened)});
  UpdatePlacements();  // made at once when its page is the one showing
}

void Window::SetDesignedOrder(const std::vector<String>& names) {
  designedPlace_.clear();
  for (size_t i = 0; i < names.size(); ++i) designedPlace_[names[i]] = i;
}

void Window::CreateAllWaiting() {
  for (size_t g = 0; g < waiting_.size(); ++g) MakeWaiting(g);
}

void Window::MakeWaitingOfShownPages() {
  for (size_t g = 0; g < waiting_.size(); ++g) {
    if (waiting_[g].made) continue;
    auto* owner = dynamic_cast<PagePanel*>(Registered(waiting_[g].pageOwner));
    if (owner != nullptr && owner->Value() == waiting_[g].page) MakeWaiting(g);
  }
}

void Window::MakeWaiting(size_t group) {
  if (waiting_[group].made || destroying_) return;
  waiting_[group].made = true;
  const size_t before = order_.size();
  {
    PlacementHold hold(*this, d_->placementHold, d_->placementsPending);
    auto create = waiting_[group].create;  // may add more waiting groups
    create();
  }
  std::vector<Object*> made(order_.begin() + static_cast<std::ptrdiff_t>(before), order_.end());
  if (made.empty()) return;
  // Back into the designed order: the Open events and the stacking follow it. An object the
  // order does not name keeps its place after those it names.
  std::map<const Object*, size_t> place;
  for (const auto& [name, object] : byName_) {
    auto it = designedPlace_.find(name);
    place[object] = it != designedPlace_.end() ? it->second : designedPlace_.size();
  }
  std::stable_sort(order_.begin(), order_.end(),
                   [&place](const Object* a, const Object* b) { return place[a] < place[b]; });
  std::set<const Object*> isNew(made.begin(), made.end());
  // From the last to the first, each new widget goes just under the next widget in the order
  // (already in place), or stays on top when none follows.
  QWidget* next = nullptr;
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    auto* item = dynamic_cast<Placeable*>(*it);
    QWidget* widget = item != nullptr ? item->GetPlacement().widget : nullptr;
    if (widget == nullptr || widget->parentWidget() != ContentWidget()) continue;
    if (isNew.count(*it) != 0) {
      if (next != nullptr) widget->stackUnder(next);
    }
    next = widget;
  }
  if (objectsOpening_) {
    std::vector<Object*> inOrder;
    for (Object* o : order_) {
      if (isNew.count(o) != 0) inOrder.push_back(o);
    }
    OpenSome(inOrder);
    if (auto opened = waiting_[group].opened) Dispatch::Guard(opened);
  }
}

const std::vector<Object*>& Window::Objects() const {
  EnsureContents();
  return order_;
}

void Window::UpdatePlacements() {
  if (d_->placementHold > 0) {
    d_->placementsPending = true;
    return;
  }
  d_->placementsPending = false;
  MakeWaitingOfShownPages();
  // By index: a panel about to show creates its objects, and their Open handlers may add
  // objects to this window.
  for (size_t i = 0; i < order_.size(); ++i) {
    if (auto* item = dynamic_cast<Placeable*>(order_[i])) item->GetPlacement().Apply();
  }
  // The panels hear that they started or stopped showing once every object is in place, so a
  // handler sees the whole window as it now shows.
  for (size_t i = 0; i < order_.size(); ++i) {
    if (auto* panel = dynamic_cast<Window*>(order_[i])) panel->d_->FollowShownOnHost(*panel);
  }
}

void Window::OpenObjects() {
  objectsOpening_ = true;
  // A copy: objects made by an Open handler join order_ and open as they are made.
  const std::vector<Object*> objects = order_;
  OpenSome(objects);
}

void Window::OpenSome(const std::vector<Object*>& objects) {
  // The contents of each object, in creation order, found once: looking them up for every
  // pair of objects costs a window of a hundred objects tens of thousands of lookups by name.
  // (No Open handler moves an object into another container.)
  const size_t n = objects.size();
  std::map<const Object*, size_t> indexOf;
  for (size_t i = 0; i < n; ++i) indexOf[objects[i]] = i;
  std::vector<std::vector<Object*>> contents(n);
  std::vector<bool> contained(n, false);
  for (size_t i = 0; i < n; ++i) {
    auto* item = dynamic_cast<Placeable*>(objects[i]);
    const ItemPlacement* container = item != nullptr ? item->GetPlacement().Container() : nullptr;
    if (container == nullptr) continue;
    auto it = indexOf.find(&container->self);
    if (it == indexOf.end()) continue;  // its container is not among them: opened before
    contained[i] = true;
    if (it->second != i) contents[it->second].push_back(objects[i]);
  }
  std::vector<Object*> done;
  std::vector<bool> started(n, false);
  std::function<void(size_t)> open = [&](size_t i) {
    if (started[i]) return;
    started[i] = true;
    // The contents of a container open before it.
    for (Object* c : contents[i]) open(indexOf[c]);
    OpenOne(objects[i], done);
  };
  // Objects that sit in no container among them start the walk, in creation order.
  for (size_t i = 0; i < n; ++i) {
    if (!contained[i]) open(i);
  }
  for (size_t i = 0; i < n; ++i) open(i);  // anything left (a cycle of containers)
}

void Window::OpenOne(Object* o, std::vector<Object*>& done) {
  done.push_back(o);
  if (auto* panel = dynamic_cast<Window*>(o); panel != nullptr && panel->embedded_) {
    if (panel->contentsWaiting_) {
      panel->openWaiting_ = true;  // opens once its objects exist
    } else {
      panel->OpenPanel();
    }
  } else if (auto* control = dynamic_cast<Control*>(o)) {
    Dispatch::Guard([control] { control->Event_Open(); });
  }
}

void Window::SetVisible(bool v) {
  visible_ = v;
  if (embedded_) {
    PlacementChanged();
    return;
  }
  if (constructing_) return;  // shown once construction is over
  if (v) {
    closed_ = false;
    ApplyTopLevel();
  } else {
    d_->surface->hide();
    if (d_->modalLoop != nullptr) d_->modalLoop->quit();
  }
}

void Window::ShowModal() {
  if (embedded_ || d_->modalLoop != nullptr) return;
  d_->showingModal = true;
  Show();
  if (!closed_ && d_->surface->isVisible()) {
    std::shared_ptr<bool> alive = d_->alive;
    QEventLoop loop;
    d_->modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (!*alive) return;  // released while it was showing
    d_->modalLoop = nullptr;
  }
  d_->showingModal = false;
}

int Window::Left() const {
  return (!embedded_ && d_->surface->isVisible()) ? d_->surface->geometry().x() : left_;
}

int Window::Top() const {
  return (!embedded_ && d_->surface->isVisible()) ? d_->surface->geometry().y() : top_;
}

void Window::SetLeft(int v) {
  left_ = v;
  if (embedded_) {
    PlacementChanged();
  } else {
    d_->surface->move(left_, Top());
  }
}

void Window::SetTop(int v) {
  top_ = v;
  if (embedded_) {
    PlacementChanged();
  } else {
    d_->surface->move(Left(), top_);
  }
}

void Window::PlaceInFrontOf(const Window& other) {
  const ScreenPlacement::Area window{other.Left(), other.Top(), other.Width(), other.Height()};
  QScreen* screen = QGuiApplication::primaryScreen();
  const ScreenPlacement::Area place = ScreenPlacement::InFrontOf(
      window, screen != nullptr ? AreaOf(screen->geometry()) : window, Width(), Height());
  SetLeft(place.x);
  SetTop(place.y);
}

void Window::SetWidth(int v) {
  width_ = v;
  ApplySize();
}

void Window::SetHeight(int v) {
  height_ = v;
  ApplySize();
}

void Window::ApplySize() {
  if (embedded_) {
    PlacementChanged();
  } else if (d_->surface->isVisible()) {
    ApplyTopLevel();
  } else {
    d_->surface->resize(width_, height_);
  }
}

void Window::SetTitle(const String& v) {
  title_ = v;
  if (!embedded_) d_->surface->setWindowTitle(QString::fromStdString(v));
}

void Window::SetFullScreen(bool v) {
  fullScreen_ = v;
  ReapplyIfShown();
}

void Window::SetCloseButton(bool v) {
  closeButton_ = v;
  ReapplyIfShown();
}

void Window::SetResizeable(bool v) {
  resizeable_ = v;
  ReapplyIfShown();
}

void Window::SetMaximizeButton(bool v) {
  maximizeButton_ = v;
  ReapplyIfShown();
}

void Window::SetMinimizeButton(bool v) {
  minimizeButton_ = v;
  ReapplyIfShown();
}

void Window::SetFrame(int v) {
  frame_ = v;
  ReapplyIfShown();
}

void Window::SetHasBackColor(bool v) {
  hasBackColor_ = v;
  d_->surface->update();
}

void Window::SetBackColor(Color v) {
  backColor_ = v;
  d_->surface->update();
}

void Window::SetMinWidth(int v) {
  minWidth_ = v;
}
void Window::SetMinHeight(int v) {
  minHeight_ = v;
}
void Window::SetMaxWidth(int v) {
  maxWidth_ = v;
}
void Window::SetMaxHeight(int v) {
  maxHeight_ = v;
}

void Window::SetBackdrop(const PicturePtr& pic) {
  backdrop_ = pic;
  d_->surface->update();
}

void Window::SetMouseCursor(const MouseCursorPtr& cursor) {
  cursor_ = cursor;
  d_->surface->setCursor(ToQCursor(cursor));
}

void Window::Refresh() {
  d_->surface->update();
}

void Window::Close() {
  if (closed_) return;
  closed_ = true;
  Dispatch::Guard([this] { Event_Close(); });
  // A copy: a Close handler that reaches a waiting object makes it (and opens it) on the way.
  const std::vector<Object*> objects = order_;
  for (Object* o : objects) {
    if (auto* panel = dynamic_cast<Window*>(o); panel != nullptr && panel->embedded_) {
      // A panel whose objects were never needed never opened: it does not close either.
      if (panel->contentsWaiting_) {
        panel->closed_ = true;
        continue;
      }
      panel->Close();
    } else if (auto* control = dynamic_cast<Control*>(o)) {
      Dispatch::Guard([control] { control->Event_Close(); });
    }
  }
  if (!embedded_) d_->surface->hide();
  if (d_->modalLoop != nullptr) d_->modalLoop->quit();
  if (afterClose_) {
    auto afterClose = afterClose_;  // may release this window
    afterClose();
  }
}

void Window::PlacementChanged() {}

void Window::ReapplyIfShown() {
  if (!embedded_ && d_->surface->isVisible()) ApplyTopLevel();
}

void Window::ApplyTopLevel() {
  QWidget* s = d_->surface.get();
  Qt::WindowFlags flags = Qt::Window;
  if (frame_ == 3 || frame_ == 4) {
    flags |= Qt::FramelessWindowHint;
    // The full-screen backdrop never takes the keyboard: a click on it leaves the keys with
    // the window in front.
    if (frame_ == 4) flags |= Qt::WindowDoesNotAcceptFocus;
  } else {
    flags |= Qt::CustomizeWindowHint;
    const bool maximizeButton = maximizeButton_ && resizeable_;
    // A dialog frame (1, 2) that has none of the three buttons goes without a title bar:
    // window managers put buttons of their own on any title bar (openbox always puts minimise
    // and close there, whatever the window's hints ask), and a minimised dialog would take the
    // desk with it. Without a title bar no window manager adds any. The dialog's own way out
    // (its cancel button) answers a close request all the same (WindowSurface::closeEvent).
    const bool dialog = frame_ == 1 || frame_ == 2;
    if (!dialog || closeButton_ || minimizeButton_ || maximizeButton) {
      flags |= Qt::WindowTitleHint;
      if (closeButton_) flags |= Qt::WindowCloseButtonHint;
      if (minimizeButton_) flags |= Qt::WindowMinimizeButtonHint;
      if (maximizeButton) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (s->windowFlags() != flags) s->setWindowFlags(flags);  // hides the widget
  // Modal frames keep the rest of the program from input also when shown with Show. The
  // modality can change only while the window is hidden.
  bool modal = frame_ == 1 || frame_ == 2 || d_->showingModal;
  Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
  if (s->windowModality() != modality) {
    s->hide();
    s->setWindowModality(modality);
  }
  if (fullScreen_) {
    // A full-screen window takes the screen's size whatever its designed size and limits.
    s->setMinimumSize(0, 0);
    s->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Covering the screen itself as well keeps it full-screen where no window manager runs.
    if (QScreen* screen = QGuiApplication::primaryScreen()) s->setGeometry(screen->geometry());
    // As showFullScreen, but a window that takes no keyboard is not asked to be activated:
    // the toolkit refuses that with a warning.
    s->setWindowState((s->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) | Qt::WindowFullScreen);
    s->show();
    if (!flags.testFlag(Qt::WindowDoesNotAcceptFocus)) s->activateWindow();
    s->raise();
    return;
  }
  if (resizeable_) {
    s->setMinimumSize(minWidth_, minHeight_);
    s->setMaximumSize(maxWidth_, maxHeight_);
    s->resize(width_, height_);
  } else {
    s->setFixedSize(width_, height_);
  }
  if (placement_ == 2) {
    const QPoint place = CentredOnScreen(width_, height_, QPoint(left_, top_));
    left_ = place.x();
    top_ = place.y();
  }
  s->move(left_, top_);
  s->show();
  // Showing also brings the window to the front, when it was shown already too.
  s->raise();
  s->activateWindow();
}

}  // namespace fw
