// Windows: stacking, coordinates, containers, pages, embedded panels, construction order and
// the window's own frame and close behaviour.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "framework/Canvas.h"
#include "framework/ContainerControl.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/StaticText.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

using testing_support::Grab;
using testing_support::PixelAt;

namespace {

fw::PicturePtr Solid(int w, int h, fw::Color c) {
  fw::PicturePtr p = fw::Picture::New(w, h);
  p->GetGraphics().ForeColor = c;
  p->GetGraphics().FillRect(0, 0, w, h);
  return p;
}

template <class T>
T* Place(fw::Window& w, const fw::String& name, int left, int top, int width, int height,
         const fw::String& parent = "", int page = 0) {
  auto obj = std::make_unique<T>();
  T* raw = obj.get();
  w.AddControl(name, std::move(obj));
  raw->SetName(name);
  raw->SetLeft(left);
  raw->SetTop(top);
  raw->SetWidth(width);
  raw->SetHeight(height);
  raw->SetTabPanelIndex(page);
  raw->SetInitialParent(parent);
  return raw;
}

fw::Canvas* Block(fw::Window& w, const fw::String& name, int left, int top, int width, int height,
                  fw::Color c, const fw::String& parent = "", int page = 0) {
  fw::Canvas* canvas = Place<fw::Canvas>(w, name, left, top, width, height, parent, page);
  canvas->SetBackdrop(Solid(width, height, c));
  return canvas;
}

// A window whose construction steps are given by the test.
class TestWindow : public fw::Window {
 public:
  std::function<void(TestWindow&)> layout;
  std::function<void(TestWindow&)> create;
  std::vector<std::string>* log = nullptr;

 protected:
  void Layout() override {
    if (log) log->push_back("Layout");
    if (layout) layout(*this);
  }
  void CreateControls() override {
    if (log) log->push_back("CreateControls");
    if (create) create(*this);
  }
  void AddMenuHandlers() override {
    if (log) log->push_back("AddMenuHandlers");
  }

 public:
  void Event_Open() override {
    if (log) log->push_back("window");
  }
};

constexpr fw::Color kRed{255, 0, 0};
constexpr fw::Color kBlue{0, 0, 255};
constexpr fw::Color kGreen{0, 200, 0};
constexpr fw::Color kWhite{255, 255, 255};

void Size(fw::Window& w, int width, int height) {
  w.SetWidth(width);
  w.SetHeight(height);
  w.SetHasBackColor(true);
  w.SetBackColor(kWhite);
}

TEST(WindowStacking, LaterObjectsLieAboveEarlierOnes) {
  TestWindow w;
  Size(w, 300, 200);
  int downsA = 0, downsB = 0;
  w.create = [&](TestWindow& win) {
    fw::Canvas* a = Block(win, "a", 10, 10, 100, 100, kRed);
    fw::Canvas* b = Block(win, "b", 60, 60, 100, 100, kBlue);
    a->InstallEventHandler<bool(int, int)>("MouseDown", [&](int, int) { return ++downsA, false; });
    b->InstallEventHandler<bool(int, int)>("MouseDown", [&](int, int) { return ++downsB, false; });
  };
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  QImage shot = Grab(w);
  EXPECT_EQ(PixelAt(shot, 30, 30).Hex(), kRed.Hex());
  EXPECT_EQ(PixelAt(shot, 80, 80).Hex(), kBlue.Hex());  // the overlap shows the later one
  testing_support::Click(w, 80, 80);
  EXPECT_EQ(downsB, 1);
  EXPECT_EQ(downsA, 0);
  testing_support::Click(w, 20, 20);
  EXPECT_EQ(downsA, 1);
  EXPECT_EQ(w.Objects().size(), 2u);
  EXPECT_EQ(w.Objects()[0], w.Lookup("a"));
  EXPECT_EQ(w.Objects()[1], w.Lookup("b"));
}

TEST(WindowCoordinates, ContainedControlsUseWindowCoordinatesAndMayOverflow) {
  TestWindow w;
  Size(w, 300, 200);
  w.create = [&](TestWindow& win) {
    Block(win, "box", 100, 50, 80, 80, kRed);
    // Inside the box in window coordinates, reaching 40 pixels past its right edge.
    Block(win, "inner", 150, 60, 70, 20, kBlue, "box");
  };
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  QImage shot = Grab(w);
  EXPECT_EQ(PixelAt(shot, 150, 60).Hex(), kBlue.Hex());
  EXPECT_EQ(PixelAt(shot, 149, 60).Hex(), kRed.Hex());
  EXPECT_EQ(PixelAt(shot, 210, 70).Hex(), kBlue.Hex());  // outside the box, still drawn
  EXPECT_EQ(PixelAt(shot, 210, 90).Hex(), kWhite.Hex());
}

struct CascadeCase {
  bool boxVisible, boxEnabled, innerVisible, innerEnabled;
  bool shown, enabled;
};

class ContainerCascade : public testing::TestWithParam<CascadeCase> {};

TEST_P(ContainerCascade, ContentsFollowTheirContainer) {
  const CascadeCase& c = GetParam();
  TestWindow w;
  Size(w, 300, 200);
  fw::Canvas* box = nullptr;
  fw::Canvas* mid = nullptr;
  fw::Canvas* inner = nullptr;
  int innerDowns = 0;
  w.create = [&](TestWindow& win) {
    box = Block(win, "box", 10, 10, 200, 150, kRed);
    mid = Block(win, "mid", 20, 20, 150, 100, kGreen, "box");  // a container inside a container
    inner = Block(win, "inner", 30, 30, 50, 50, kBlue, "mid");
    inner->InstallEventHandler<bool(int, int)>("MouseDown", [&](int, int) { return ++innerDowns, false; });
  };
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  box->SetVisible(c.boxVisible);
  box->SetEnabled(c.boxEnabled);
  inner->SetVisible(c.innerVisible);
  inner->SetEnabled(c.innerEnabled);
  EXPECT_EQ(inner->IsShown(), c.shown);
  EXPECT_EQ(inner->IsEnabled(), c.enabled);
  EXPECT_EQ(testing_support::WidgetOf(*inner)->isVisible(), c.shown);
  testing_support::Click(w, 40, 40);
  EXPECT_EQ(innerDowns, c.shown && c.enabled ? 1 : 0);
  // Showing and enabling the container again brings back exactly the contents' own state.
  box->SetVisible(true);
  box->SetEnabled(true);
  EXPECT_EQ(inner->IsShown(), c.innerVisible);
  EXPECT_EQ(inner->IsEnabled(), c.innerEnabled);
  EXPECT_TRUE(mid->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Cases, ContainerCascade,
                         testing::Values(CascadeCase{true, true, true, true, true, true},
                                         CascadeCase{false, true, true, true, false, true},
                                         CascadeCase{true, false, true, true, true, false},
                                         CascadeCase{false, false, true, true, false, false},
                                         CascadeCase{true, true, false, true, false, true},
                                         CascadeCase{true, true, true, false, true, false},
                                         CascadeCase{true, false, true, false, true, false}));

TEST(WindowPages, ObjectsShowOnlyOnTheirPage) {
  TestWindow w;
  Size(w, 400, 300);
  fw::PagePanel* panel = nullptr;
  fw::Canvas *always = nullptr, *first = nullptr, *second = nullptr, *nested = nullptr, *outside = nullptr;
  w.create = [&](TestWindow& win) {
    panel = Place<fw::PagePanel>(win, "pages", 10, 10, 300, 200);
    panel->SetPanelCount(3);
    always = Block(win, "always", 20, 20, 10, 10, kRed, "pages", 0);
    first = Block(win, "first", 40, 20, 10, 10, kRed, "pages", 1);
    second = Block(win, "second", 60, 20, 80, 80, kRed, "pages", 2);
    // On a container on page 2: it follows the container and the page.
    nested = Block(win, "nested", 70, 30, 10, 10, kBlue, "second", 2);
    outside = Block(win, "outside", 350, 20, 10, 10, kRed, "", 2);  // on no page panel
  };
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  struct Row {
    int value;
    bool always, first, second, nested;
  };
  for (Row r : {Row{0, true, true, false, false}, Row{1, true, false, true, true},
                Row{2, true, false, false, false}, Row{0, true, true, false, false}}) {
    SCOPED_TRACE(r.value);
    panel->SetValue(r.value);
    EXPECT_EQ(always->IsShown(), r.always);
    EXPECT_EQ(first->IsShown(), r.first);
    EXPECT_EQ(second->IsShown(), r.second);
    EXPECT_EQ(nested->IsShown(), r.nested);
    EXPECT_EQ(testing_support::WidgetOf(*second)->isVisible(), r.second);
    EXPECT_TRUE(outside->IsShown());
  }
  panel->SetValue(1);
  panel->SetVisible(false);
  EXPECT_FALSE(second->IsShown());
  EXPECT_FALSE(always->IsShown());
  panel->SetVisible(true);
  EXPECT_TRUE(nested->IsShown());
}

// A panel class: two controls of its own, laid out in the panel's coordinates.
class TestPanel : public fw::ContainerControl {
 public:
  std::vector<std::string>* log = nullptr;
  fw::Canvas* own = nullptr;

 protected:
  void Layout() override {
    SetWidth(100);
    SetHeight(80);
  }
  void CreateControls() override {
    own = Block(*this, "own", 10, 10, 20, 20, kBlue);
    own->InstallEventHandler<void()>("Open", [this] {
      if (log) log->push_back("panel.own");
    });
  }

 public:
  void Event_Open() override {
    if (log) log->push_back("panel");
  }
};

TEST(WindowConstruction, StepsThenOpensContentsBeforeContainersThenTheWindow) {
  std::vector<std::string> log;
  TestWindow w;
  w.log = &log;
  Size(w, 300, 200);
  w.create = [&](TestWindow& win) {
    auto note = [&](fw::Control* c, const std::string& name) {
      c->InstallEventHandler<void()>("Open", [&log, name] { log.push_back(name); });
    };
    note(Block(win, "box", 0, 0, 100, 100, kRed), "box");
    note(Block(win, "a", 0, 0, 10, 10, kRed, "box"), "a");
    note(Block(win, "c", 0, 0, 10, 10, kRed), "c");
    note(Block(win, "b", 0, 0, 10, 10, kRed, "box"), "b");
    auto panel = std::make_unique<TestPanel>();
    panel->log = &log;
    win.AddControl("panel", std::move(panel));
    // Every object exists before any Open runs.
    EXPECT_TRUE(log.size() == 2);
  };
  w.Construct();
  EXPECT_EQ(log, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "a", "b", "box",
                                           "c", "panel.own", "panel", "window"}));
}

// A window places its controls once when construction has built them all; the widgets must
// come out as they do for controls added one by one to a window that is already built, also
// where a control names a container that is added after it.
TEST(WindowConstruction, ControlsBuiltTogetherShowAsControlsAddedOneByOne) {
  struct Made {
    fw::Canvas *early, *late, *hidden, *inHidden, *disabled, *inDisabled, *onPage0, *onPage1;
    TestPanel* panel;
  };
  auto make = [](fw::Window& win) {
    Made m{};
    auto* pages = Place<fw::PagePanel>(win, "pages", 0, 0, 300, 200);
    pages->SetPanelCount(2);
    m.early = Block(win, "early", 5, 5, 10, 10, kRed, "late");  // its container comes later
    m.late = Block(win, "late", 0, 0, 50, 50, kGreen);
    m.late->SetVisible(false);
    m.hidden = Block(win, "hidden", 60, 0, 50, 50, kGreen);
    m.hidden->SetVisible(false);
    m.inHidden = Block(win, "inHidden", 65, 5, 10, 10, kBlue, "hidden");
    m.disabled = Block(win, "disabled", 120, 0, 50, 50, kGreen);
    m.disabled->SetEnabled(false);
    m.inDisabled = Block(win, "inDisabled", 125, 5, 10, 10, kBlue, "disabled");
    m.onPage0 = Block(win, "onPage0", 10, 100, 10, 10, kBlue, "pages", 1);
    m.onPage1 = Block(win, "onPage1", 30, 100, 10, 10, kBlue, "pages", 2);
    auto panel = std::make_unique<TestPanel>();
    m.panel = panel.get();
    win.AddControl("panel", std::move(panel));
    m.panel->SetPropertyByKey(0x01, int32_t{200});
    m.panel->SetPropertyByKey(0x2f, fw::String("pages"));
    m.panel->SetPropertyByKey(0x30, int32_t{2});
    return m;
  };
  auto state = [](const Made& m) {
    std::vector<std::string> out;
    for (fw::RectControl* c :
         std::initializer_list<fw::RectControl*>{m.early, m.late, m.hidden, m.inHidden, m.disabled,
                                                 m.inDisabled, m.onPage0, m.onPage1, m.panel->Find<fw::RectControl>("own")}) {
      QWidget* w = testing_support::WidgetOf(*c);
      const QRect g = w->geometry();
      out.push_back(c->Name() + (w->isHidden() ? " hidden" : " shown") +
                    (w->isEnabled() ? " enabled " : " disabled ") + std::to_string(g.x()) + "," +
                    std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                    std::to_string(g.height()));
    }
    QWidget* p = m.panel->ContentWidget();
    out.push_back(std::string("panel") + (p->isHidden() ? " hidden " : " shown ") + std::to_string(p->x()));
    return out;
  };
  TestWindow together;
  Size(together, 300, 200);
  Made a{};
  together.create = [&](TestWindow& win) { a = make(win); };
  together.Construct();
  TestWindow oneByOne;
  Size(oneByOne, 300, 200);
  oneByOne.Construct();
  const Made b = make(oneByOne);
  EXPECT_EQ(state(a), state(b));
  EXPECT_FALSE(a.early->IsShown()) << "the container added later decides";
  EXPECT_FALSE(testing_support::WidgetOf(*a.onPage1)->isVisibleTo(together.ContentWidget()));
  EXPECT_TRUE(testing_support::WidgetOf(*a.onPage0)->isVisibleTo(together.ContentWidget()));
}

TEST(EmbeddedPanel, PlacedInHostCoordinatesOnItsPageWithItsOwnNames) {
  TestWindow w;
  Size(w, 400, 300);
  fw::PagePanel* pages = nullptr;
  TestPanel* panel = nullptr;
  w.create = [&](TestWindow& win) {
    pages = Place<fw::PagePanel>(win, "pages", 0, 0, 400, 300);
    auto p = std::make_unique<TestPanel>();
    panel = p.get();
    win.AddControl("panel", std::move(p));
    // The host's record: window keys for the rectangle, then its container and page.
    panel->SetPropertyByKey(0x01, int32_t{200});
    panel->SetPropertyByKey(0x02, int32_t{100});
    panel->SetPropertyByKey(0x2f, fw::String("pages"));
    panel->SetPropertyByKey(0x30, int32_t{2});
  };
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  pages->SetValue(1);
  QImage shot = Grab(w);
  EXPECT_EQ(PixelAt(shot, 210, 110).Hex(), kBlue.Hex());  // panel (200,100) + own (10,10)
  EXPECT_EQ(PixelAt(shot, 209, 110).Hex(), kWhite.Hex());
  EXPECT_EQ(panel->Lookup("own"), panel->own);
  EXPECT_EQ(panel->Find<fw::Canvas>("own"), panel->own);
  EXPECT_EQ(panel->Find<fw::StaticText>("own"), nullptr);
  EXPECT_EQ(w.Lookup("own"), nullptr);  // the panel's names are its own
  EXPECT_EQ(w.Find<TestPanel>("panel"), panel);
  EXPECT_TRUE(panel->own->IsShown());
  pages->SetValue(0);
  EXPECT_FALSE(panel->IsShown());
  EXPECT_FALSE(panel->own->IsShown());
  EXPECT_FALSE(panel->ContentWidget()->isVisible());
  pages->SetValue(1);
  EXPECT_TRUE(panel->own->IsShown());
  EXPECT_EQ(panel->own->Window(), panel);
}

// A TestPanel named "panel" on the second page of the page panel "pages" (as its host's record
// places it), writing its Open events to `log`.
TestPanel* PanelOnSecondPage(TestWindow& win, std::vector<std::string>* log) {
  auto p = std::make_unique<TestPanel>();
  TestPanel* panel = p.get();
  panel->log = log;
  win.AddControl("panel", std::move(p));
  panel->SetPropertyByKey(0x2f, fw::String("pages"));
  panel->SetPropertyByKey(0x30, int32_t{2});
  return panel;
}

// A panel on a page not shown is only its frame until it is needed; then its objects are
// created and opened before it, once, whichever way it was reached.
TEST(EmbeddedPanel, ObjectsWaitUntilThePanelShowsOrIsReachedByName) {
  enum class Reach { kPageShows, kHostLookup, kOwnObjects, kNever };
  for (Reach reach : {Reach::kPageShows, Reach::kHostLookup, Reach::kOwnObjects, Reach::kNever}) {
    SCOPED_TRACE(static_cast<int>(reach));
    std::vector<std::string> log;
    TestWindow w;
    Size(w, 400, 300);
    fw::PagePanel* pages = nullptr;
    TestPanel* panel = nullptr;
    w.create = [&](TestWindow& win) {
      pages = Place<fw::PagePanel>(win, "pages", 0, 0, 400, 300);
      pages->SetPanelCount(2);
      panel = PanelOnSecondPage(win, &log);
    };
    w.Construct();
    EXPECT_EQ(panel->own, nullptr);
    EXPECT_EQ(panel->Width(), 100) << "its own window record applies at once";
    EXPECT_TRUE(log.empty());
    switch (reach) {
      case Reach::kPageShows:
        pages->SetValue(1);
        EXPECT_TRUE(panel->own != nullptr && panel->own->IsShown());
        break;
      case Reach::kHostLookup:
        EXPECT_EQ(w.Lookup("panel"), panel);
        break;
      case Reach::kOwnObjects:
        EXPECT_EQ(panel->Objects().size(), 1u);
        break;
      case Reach::kNever:
        break;
    }
    const bool reached = reach != Reach::kNever;
    EXPECT_EQ(panel->own != nullptr, reached);
    const std::vector<std::string> opened = {"panel.own", "panel"};
    EXPECT_EQ(log, reached ? opened : std::vector<std::string>{});
    pages->SetValue(0);
    pages->SetValue(1);
    EXPECT_EQ(panel->Lookup("own"), panel->own);
    EXPECT_EQ(log, opened) << "built and opened once";
  }
}

// A panel that writes its Open, Activate and Deactivate events to `events`, with its name.
class ActivationPanel : public TestPanel {
 public:
  std::string name;
  std::vector<std::string>* events = nullptr;
  void Event_Open() override { Note("open"); }
  void Event_Activate() override { Note("activate"); }
  void Event_Deactivate() override { Note("deactivate"); }

 private:
  void Note(const std::string& what) {
    if (events) events->push_back(name + "." + what);
  }
};

// An embedded panel hears when it starts and stops showing on its window (its page shown or
// left, its own Visible), only after its Open, and never while its window is torn down.
TEST(EmbeddedPanel, ActivatedWhenItStartsShowingAndDeactivatedWhenItStops) {
  std::vector<std::string> events;
  auto w = std::make_unique<TestWindow>();
  Size(*w, 400, 300);
  fw::PagePanel* pages = nullptr;
  ActivationPanel* front = nullptr;
  ActivationPanel* back = nullptr;
  auto add = [&](TestWindow& win, const std::string& name, int page) {
    auto p = std::make_unique<ActivationPanel>();
    ActivationPanel* panel = p.get();
    panel->name = name;
    panel->events = &events;
    win.AddControl(name, std::move(p));
    panel->SetPropertyByKey(0x2f, fw::String("pages"));
    panel->SetPropertyByKey(0x30, int32_t{page + 1});
    return panel;
  };
  w->create = [&](TestWindow& win) {
    pages = Place<fw::PagePanel>(win, "pages", 0, 0, 400, 300);
    pages->SetPanelCount(2);
    front = add(win, "front", 0);
    back = add(win, "back", 1);
  };
  w->Construct();
  EXPECT_EQ(events, (std::vector<std::string>{"front.open", "front.activate"}));
  events.clear();

  pages->SetValue(1);
  EXPECT_EQ(events, (std::vector<std::string>{"back.open", "front.deactivate", "back.activate"}));
  events.clear();
  pages->SetValue(1);
  EXPECT_TRUE(events.empty()) << "the same page again changes nothing";

  back->SetVisible(false);
  EXPECT_EQ(events, (std::vector<std::string>{"back.deactivate"}));
  pages->SetValue(0);
  pages->SetValue(1);
  EXPECT_EQ(events, (std::vector<std::string>{"back.deactivate", "front.activate", "front.deactivate"}))
      << "a panel hidden on its page stays quiet when the page comes back";
  events.clear();
  back->SetVisible(true);
  EXPECT_EQ(events, (std::vector<std::string>{"back.activate"}));
  events.clear();

  w.reset();
  EXPECT_TRUE(events.empty()) << "nothing while the window is destroyed";
}

// A panel reached while its host is still building exists at once but opens in its turn.
TEST(EmbeddedPanel, ReachedDuringTheHostsBuildItOpensInCreationOrder) {
  std::vector<std::string> log;
  TestWindow w;
  Size(w, 400, 300);
  w.create = [&](TestWindow& win) {
    Place<fw::PagePanel>(win, "pages", 0, 0, 400, 300)->SetPanelCount(2);
    PanelOnSecondPage(win, &log);
    EXPECT_NE(win.Find<TestPanel>("panel")->own, nullptr);
    Block(win, "after", 0, 0, 10, 10, kRed)->InstallEventHandler<void()>("Open", [&log] { log.push_back("after"); });
    EXPECT_TRUE(log.empty());
  };
  w.Construct();
  EXPECT_EQ(log, (std::vector<std::string>{"panel.own", "panel", "after"}));
}

TEST(WindowRegistry, NamesAreUniqueAndLookupOfMissingIsNil) {
  TestWindow w;
  w.AddControl("x", std::make_unique<fw::Canvas>());
  EXPECT_THROW(w.AddControl("x", std::make_unique<fw::Canvas>()), std::logic_error);
  EXPECT_THROW(w.AddControl("y", nullptr), std::invalid_argument);
  EXPECT_EQ(w.Lookup("missing"), nullptr);
  EXPECT_EQ(w.Find<fw::Canvas>("missing"), nullptr);
  EXPECT_EQ(w.Find<fw::Canvas>("x")->Window(), &w);
}

TEST(WindowFrame, RecordValuesBecomeWindowFlagsAndPlacement) {
  TestWindow w;
  w.SetWidth(200);
  w.SetHeight(100);
  w.SetPlacement(2);
  w.SetFrame(3);
  w.SetCloseButton(false);
  w.SetResizeable(false);
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  QWidget* s = w.ContentWidget();
  EXPECT_TRUE(s->windowFlags() & Qt::FramelessWindowHint);
  QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(s->geometry().center().x() / 2, screen.center().x() / 2);
  EXPECT_EQ(s->geometry().center().y() / 2, screen.center().y() / 2);
  EXPECT_EQ(s->minimumSize(), s->maximumSize());

  fw::Window titled;
  titled.SetMinimizeButton(false);
  titled.SetMaximizeButton(false);
  titled.Construct();
  titled.Show();
  Qt::WindowFlags f = titled.ContentWidget()->windowFlags();
  EXPECT_FALSE(f & Qt::FramelessWindowHint);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
}

TEST(WindowFrame, ANewScreenSizeRecentresAndRecoversAndTheBackdropTakesNoKeyboard) {
  // The offscreen screen keeps its size: its signal is raised with that size, as the toolkit
  // raises it after a display mode change. The windows follow once the toolkit is done with the
  // change (the events queued meanwhile handled).
  QScreen* primary = QGuiApplication::primaryScreen();
  const QRect screen = primary->geometry();
  auto screenChanged = [&] {
    emit primary->geometryChanged(screen);
    QCoreApplication::processEvents();
  };
  TestWindow centred;
  centred.SetWidth(200);
  centred.SetHeight(100);
  centred.SetPlacement(2);
  centred.SetFrame(3);
  centred.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(centred));
  centred.ContentWidget()->move(screen.topLeft() + QPoint(3, 4));
  screenChanged();
  EXPECT_EQ(centred.ContentWidget()->geometry().center().x() / 2, screen.center().x() / 2);
  EXPECT_EQ(centred.ContentWidget()->geometry().center().y() / 2, screen.center().y() / 2);

  TestWindow backdrop;
  backdrop.SetFrame(4);
  backdrop.SetFullScreen(true);
  backdrop.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(backdrop));
  EXPECT_TRUE(backdrop.ContentWidget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
  backdrop.ContentWidget()->setGeometry(10, 10, 50, 50);
  screenChanged();
  EXPECT_EQ(backdrop.ContentWidget()->geometry(), screen);
  // Still full-screen: the new geometry does not take the state away.
  EXPECT_TRUE(backdrop.ContentWidget()->windowState() & Qt::WindowFullScreen);

  // A window placed where its record says stays there; a hidden one is left alone.
  TestWindow placed;
  placed.SetLeft(5);
  placed.SetTop(6);
  placed.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(placed));
  const QRect before = placed.ContentWidget()->geometry();
  screenChanged();
  EXPECT_EQ(placed.ContentWidget()->geometry(), before);
  centred.Hide();
  centred.ContentWidget()->move(screen.topLeft());
  screenChanged();
  EXPECT_EQ(centred.ContentWidget()->pos(), screen.topLeft());
}

// A window kept centred that is larger than the screen (the offscreen screen is smaller than
// the main window) stands with its top right corner at the screen's, where the main window keeps
// the parents' button; a dialog in front of it is centred on what the screen shows of it.
TEST(WindowFrame, AWindowLargerThanTheScreenKeepsItsTopRightCornerOnIt) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  TestWindow large;
  large.SetWidth(screen.width() + 224);
  large.SetHeight(screen.height() + 168);
  large.SetPlacement(2);
  large.SetFrame(3);
  large.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(large));
  EXPECT_EQ(large.ContentWidget()->pos(), QPoint(screen.right() + 1 - large.Width(), screen.top()));

  TestWindow dialog;
  dialog.SetWidth(screen.width() / 2);
  dialog.SetHeight(screen.height() / 2);
  dialog.Construct();
  dialog.PlaceInFrontOf(large);
  EXPECT_EQ(QRect(dialog.Left(), dialog.Top(), dialog.Width(), dialog.Height()).center() / 2,
            screen.center() / 2);
}

// The toolkit warns (on every start, in the session's log) when a window that takes no keyboard
// is asked to be activated: the full-screen backdrop is shown without that request.
TEST(WindowFrame, TheBackdropShowsFullScreenWithoutAnActivationRequest) {
  static std::vector<std::string> warnings;
  warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) warnings.push_back(text.toStdString());
  });
  TestWindow backdrop;
  backdrop.SetFrame(4);
  backdrop.SetFullScreen(true);
  backdrop.Construct();
  backdrop.Show();  // not ShowAndWait: that activates the window itself
  const bool shown = QTest::qWaitForWindowExposed(backdrop.ContentWidget());
  backdrop.Hide();
  backdrop.Show();  // and shown again
  qInstallMessageHandler(previous);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(backdrop.ContentWidget()->isFullScreen());
  EXPECT_TRUE(backdrop.ContentWidget()->isVisible());
  for (const std::string& w : warnings) EXPECT_EQ(w.find("requestActivate"), std::string::npos) << w;
}

TEST(WindowClose, CloseRequestsFollowCloseButtonAndCancelClose) {
  struct Case {
    bool closeButton;
    bool cancel;
    bool closes;
  };
  for (Case c : {Case{false, false, false}, Case{false, true, false}, Case{true, true, false},
                 Case{true, false, true}}) {
    fw::Window w;
    w.SetCloseButton(c.closeButton);
    int closes = 0, asked = 0;
    w.InstallEventHandler<bool()>("CancelClose", [&] { return ++asked, c.cancel; });
    w.InstallEventHandler<void()>("Close", [&] { ++closes; });
    w.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(w));
    w.ContentWidget()->close();  // what a window manager's close button does
    EXPECT_EQ(w.ContentWidget()->isVisible(), !c.closes);
    EXPECT_EQ(closes, c.closes ? 1 : 0);
    EXPECT_EQ(asked, 1);  // every window may refuse, with a close button or without
  }
}

// The window decorations a frame asks the window manager for: a dialog frame without buttons
// has no title bar at all (a window manager could put buttons of its own on one), a document
// window keeps its title bar, and a dialog with a close button shows only that one.
TEST(WindowFrame, DialogsGetTitleBarsOnlyForTheButtonsTheyHave) {
  const struct {
    int frame;
    bool closeButton;
    bool titled;
  } cases[] = {{0, false, true}, {1, false, false}, {2, false, false}, {1, true, true}, {2, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.closeButton ? " with close" : ""));
    fw::Window w;
    w.SetFrame(c.frame);
    w.SetCloseButton(c.closeButton);
    w.SetMinimizeButton(false);
    w.SetMaximizeButton(true);  // not resizable: no maximise button all the same
    w.SetResizeable(false);
    w.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(w));
    const Qt::WindowFlags f = w.ContentWidget()->windowFlags();
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_EQ(bool(f & Qt::WindowTitleHint), c.titled);
    EXPECT_EQ(bool(f & Qt::WindowCloseButtonHint), c.closeButton);
    EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint));
    w.Close();
  }
}

// A window manager's close request on a dialog without a close button is answered as Escape
// is: by the dialog's cancel button where it has one, and not at all where it has none or
// where the dialog refuses the request in CancelClose.
TEST(WindowClose, ACloseRequestPressesTheCancelButtonOfADialogWithoutCloseButton) {
  const struct {
    bool hasCancel;
    bool refuses;
  } cases[] = {{true, false}, {false, false}, {true, true}};
  for (const auto& c : cases) {
    const bool hasCancel = c.hasCancel;
    SCOPED_TRACE(testing::Message() << (hasCancel ? "with a cancel button" : "without one")
                                    << (c.refuses ? ", refusing" : ""));
    TestWindow w;
    w.SetFrame(1);
    w.SetCloseButton(false);
    int cancels = 0, others = 0;
    w.InstallEventHandler<bool()>("CancelClose", [&] { return c.refuses; });
    w.create = [&](TestWindow& win) {
      auto* ok = Place<fw::PushButton>(win, "ok", 10, 10, 80, 24);
      ok->SetDefault(true);
      ok->InstallEventHandler<void()>("Action", [&] { ++others; });
      if (!hasCancel) return;
      auto* cancel = Place<fw::PushButton>(win, "cancel", 100, 10, 80, 24);
      cancel->SetCancel(true);
      cancel->InstallEventHandler<void()>("Action", [&win, &cancels] {
        ++cancels;
        win.Close();
      });
    };
    w.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(w));
    w.ContentWidget()->close();  // what a window manager's close request does
    const bool pressed = hasCancel && !c.refuses;
    EXPECT_EQ(cancels, pressed ? 1 : 0);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(w.IsClosed(), pressed);
    EXPECT_EQ(w.ContentWidget()->isVisible(), !pressed);
    if (!pressed) w.Close();
  }
}

TEST(WindowSurface, BackColourThenBackdropUnderTheControls) {
  fw::Window w;
  Size(w, 200, 100);
  w.SetBackColor(kGreen);
  w.SetBackdrop(Solid(50, 50, kRed));
  w.Construct();
  ASSERT_TRUE(testing_support::ShowAndWait(w));
  QImage shot = Grab(w);
  EXPECT_EQ(PixelAt(shot, 10, 10).Hex(), kRed.Hex());
  EXPECT_EQ(PixelAt(shot, 49, 49).Hex(), kRed.Hex());
  EXPECT_EQ(PixelAt(shot, 50, 50).Hex(), kGreen.Hex());
}

}  // namespace
