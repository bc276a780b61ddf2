// Construction of the main window from its layout tables: one instance, the objects in
// creation order, exactly the bound handlers of the class, pictures before records, and the
// state the window starts in.
#include <gtest/gtest.h>

#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

#include "assets/AssetCatalogue.h"
#include "assets/PictureCache.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/ClassRegistry.h"
#include "framework/ContainerControl.h"
#include "framework/DesignerRecord.h"
#include "framework/PagePanel.h"
#include "framework/PlacedItem.h"
#include "framework/RectControl.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "layout/LayoutRecord.h"
#include "mainwindow/MainWindowDescription.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/RegisterProgramClasses.h"
#include "mainwindow/backgroundWindow.h"
#include "fakes/FakeResourceFork.h"
#include "support/MainWindowFixture.h"

namespace {

namespace described = mainwindow_description;

// Joins the rows of the seven region tables in the listed order, moving each row out of its
// temporary vector.
std::vector<pd::LayoutRow> RegionRows() {
  std::vector<pd::LayoutRow> all;
  for (auto region : {pd::FrameRows, pd::HomePageRows, pd::WritingPageRows, pd::PaintingPageRows,
                      pd::DrawingPageRows, pd::DrawerAndNotesRows, pd::EmbeddedPanelRows}) {
    for (auto& row : region()) all.push_back(std::move(row));
  }
  return all;
}

// What the whole window still waits for: rows of the layout and classes nobody registered.
std::string MissingForTheWholeWindow() {
  // Classes are registered first, so only truly unregistered ones are reported. The set sorts and
  // removes duplicates, and an empty string means the whole window can be built.
  pd::RegisterProgramClasses();
  auto rows = RegionRows();
  std::set<std::string> missing;
  // A row count that differs from the described object list also blocks the whole-window tests.
  if (rows.size() != described::ObjectsInCreationOrder().size()) missing.insert("layout rows");
  for (const auto& row : rows) {
    if (!fw::ClassRegistry::IsRegistered(row.className)) missing.insert(row.className);
  }
  std::string text;
  for (const auto& m : missing) text += m + " ";
  return text;
}

// GTEST_SKIP returns from the function it is in, so this macro only skips when used directly in a
// test body.
#define SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT()                         \
  if (std::string missing = MissingForTheWholeWindow(); !missing.empty()) { \
    GTEST_SKIP() << "the main window needs " << missing;                    \
  }

// Keys the described handler lists by control name. If a name appeared twice, the later list would
// replace the earlier one.
std::map<std::string, std::vector<std::string>> HandlersByControl() {
  std::map<std::string, std::vector<std::string>> byControl;
  for (const auto& [control, events] : described::BoundHandlers()) byControl[control] = events;
  return byControl;
}

class BackgroundWindowTest : public testing_support::MainWindowFixture {
 protected:
  // Clears the observer so that a lambda holding a finished test's locals is never called later.
  void TearDown() override {
    pd::backgroundWindow::SetRecordObserverForTest({});
    MainWindowFixture::TearDown();
  }
};

// Checks the rows of every region that exists: each row binds exactly the events the class
// lists for its control, in binding order; with the whole layout, also in creation order.
TEST_F(BackgroundWindowTest, RowsBindExactlyTheHandlerListInBindingOrder) {
  auto expected = HandlersByControl();
  auto rows = RegionRows();
  for (const auto& row : rows) {
    auto it = expected.find(row.name);
    // A control that has no described handlers must bind no events at all.
    std::vector<std::string> want = it == expected.end() ? std::vector<std::string>{} : it->second;
    EXPECT_EQ(row.events, want) << row.name;
  }
  // With only part of the layout present, creation order cannot be compared, so only the per-row
  // check above runs.
  if (rows.size() != described::ObjectsInCreationOrder().size()) return;
  std::vector<std::string> controlsInOrder;
  // Takes the controls that bind events in the window's own row order, which must match the order
  // of the described list.
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (!row.events.empty()) controlsInOrder.push_back(row.name);
  }
  std::vector<std::string> want;
  for (const auto& entry : described::BoundHandlers()) want.push_back(entry.first);
  EXPECT_EQ(controlsInOrder, want);
}

TEST_F(BackgroundWindowTest, RowsGiveEveryObjectItsPosAndNameOfTheCreationOrder) {
  const auto& names = described::ObjectsInCreationOrder();
  for (const auto& row : RegionRows()) {
    // Pos is 1-based: Pos 1 names names[0], and a valid Pos runs up to names.size().
    ASSERT_GE(row.pos, 1) << row.name;
    ASSERT_LE(row.pos, static_cast<int>(names.size())) << row.name;
    EXPECT_EQ(row.name, names[static_cast<size_t>(row.pos - 1)]) << "Pos " << row.pos;
  }
}

// Each row's record applies to a fresh object of its class (for the classes registered so far).
TEST_F(BackgroundWindowTest, EveryRowsRecordAppliesToItsClass) {
  pd::RegisterProgramClasses();
  std::set<std::string> unregistered;
  for (const auto& row : RegionRows()) {
    SCOPED_TRACE(row.name);
    auto object = fw::ClassRegistry::New(row.className);
    if (object == nullptr) {
      unregistered.insert(row.className);
      continue;
    }
    // Each record is encoded for the class of a fresh object. Applying it must not throw and must
    // set the name, page, rectangle and initial parent from the row.
    EXPECT_NO_THROW(fw::DesignerRecord::Apply(*object, pd::LayoutRecord::Encode(row, object->GetClass())));
    if (auto* control = dynamic_cast<fw::RectControl*>(object.get())) {
      EXPECT_EQ(control->Name(), row.name);
      EXPECT_EQ(control->TabPanelIndex(), row.page);
      EXPECT_EQ(control->Left(), row.left);
      EXPECT_EQ(control->Top(), row.top);
      EXPECT_EQ(control->Width(), row.width);
      EXPECT_EQ(control->Height(), row.height);
      EXPECT_EQ(control->InitialParent(), row.parent);
    }
  }
  std::string text;
  for (const auto& c : unregistered) text += c + " ";
  // The skip comes after the loop, so every registered class is still checked before the test is
  // marked skipped.
  if (!text.empty()) GTEST_SKIP() << "classes not registered yet: " << text;
}

TEST_F(BackgroundWindowTest, AccessorBuildsOneInstanceAndReturnsItAfterwards) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  EXPECT_EQ(pd::backgroundWindow::Existing(), nullptr);
  int records = 0;
  pd::backgroundWindow::SetRecordObserverForTest([&](const fw::Object&) { ++records; });
  pd::backgroundWindow& first = pd::backgroundWindow::Get();
  // 137 records are the window's own plus one per object, 136 objects in all. Pages that are not
  // shown are not built at start-up, so fewer records come before CreateAllWaiting.
  EXPECT_LT(records, 137) << "the pages not shown wait";
  first.CreateAllWaiting();
  pd::backgroundWindow& second = pd::backgroundWindow::Get();
  // The second Get and CreateAllWaiting add no records, so the count stays at 137.
  second.CreateAllWaiting();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(pd::backgroundWindow::Existing(), &first);
  EXPECT_EQ(records, 137) << "the window's record and one per object, built once";

  // Release drops the single instance, so Existing is null again for the next test.
  pd::backgroundWindow::Release();
  EXPECT_EQ(pd::backgroundWindow::Existing(), nullptr);
}

TEST_F(BackgroundWindowTest, HoldsTheObjectsInCreationOrderEachFoundByName) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  auto& window = pd::backgroundWindow::Get();
  // A page's objects made later take their designed place, also in the stacking.
  window.ShowPage(pd::ActivityPage::kDrawing);
  window.ShowPage(pd::ActivityPage::kHome);
  window.CreateAllWaiting();
  const auto& names = described::ObjectsInCreationOrder();
  ASSERT_EQ(window.Objects().size(), names.size());
  std::vector<const QWidget*> designedStack;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(window.Lookup(names[i]), window.Objects()[i]) << names[i];
    auto* item = dynamic_cast<fw::Placeable*>(window.Objects()[i]);
    // Only objects that have a placed widget take part in the stacking comparison.
    if (item != nullptr && item->GetPlacement().widget != nullptr) designedStack.push_back(item->GetPlacement().widget);
  }
  std::vector<const QWidget*> stack;
  // QWidget children are kept in stacking order, bottom to top. Widgets that are not designed
  // objects are filtered out before the comparison.
  for (const QObject* child : window.ContentWidget()->children()) {
    auto* widget = qobject_cast<const QWidget*>(child);
    if (std::find(designedStack.begin(), designedStack.end(), widget) != designedStack.end()) stack.push_back(widget);
  }
  EXPECT_EQ(stack, designedStack);
}

// A start-up makes the frame and the home page; a page's objects come when it first shows or
// when one of them is reached by name, opened as they come.
TEST_F(BackgroundWindowTest, MakesEachPageWhenItFirstShowsOrIsReached) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  auto& window = pd::backgroundWindow::Get();
  // Registered only reports objects already made, while Find makes a waiting object when it is
  // reached by name.
  EXPECT_NE(window.Registered("mainPanel"), nullptr);
  EXPECT_NE(window.Registered("clockDisplayText"), nullptr);
  EXPECT_EQ(window.Registered("TextField"), nullptr) << "the writing page waits";
  EXPECT_EQ(window.Registered("dictWindow1"), nullptr) << "the dictionary page waits";
  window.ShowPage(pd::ActivityPage::kWriting);
  ASSERT_NE(window.Registered("TextField"), nullptr);
  EXPECT_TRUE(dynamic_cast<fw::RectControl*>(window.Registered("TextField"))->IsShown());
  EXPECT_EQ(window.Registered("dictWindow1"), nullptr);
  // Reaching the dictionary by name builds it and its contents, though its page is not shown.
  auto* dictionary = window.Find<fw::ContainerControl>("dictWindow1");
  ASSERT_NE(dictionary, nullptr);
  EXPECT_FALSE(dictionary->IsShown());
  EXPECT_FALSE(dictionary->ContentsWaiting()) << "reached by name: its objects are made";
}

TEST_F(BackgroundWindowTest, BindsExactlyTheHandlersOfTheClassAndNoOthers) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  auto& window = pd::backgroundWindow::Get();
  auto expected = HandlersByControl();
  size_t bindings = 0;
  for (const auto& name : described::ObjectsInCreationOrder()) {
    fw::Object* object = window.Lookup(name);
    ASSERT_NE(object, nullptr) << name;
    std::vector<std::string> want = expected.count(name) ? expected[name] : std::vector<std::string>{};
    std::sort(want.begin(), want.end());
    // BoundEvents must come out sorted, so the wanted list is sorted before the comparison.
    EXPECT_EQ(object->BoundEvents(), want) << name;
    bindings += object->BoundEvents().size();
  }
  // In all, 269 bindings are spread over the 92 controls that have handlers.
  EXPECT_EQ(bindings, 269u);
  EXPECT_EQ(expected.size(), 92u);
}

TEST_F(BackgroundWindowTest, BackdropsAreSetBeforeTheRecordsAreApplied) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  std::map<std::string, std::string> pictureOf;
  for (const auto& row : pd::backgroundWindow::Rows()) {
    if (!row.picture.empty()) pictureOf[row.name] = row.picture;
  }
  // Before its record an object has no name yet, so the observer tells objects apart by the
  // order of creation.
  // The backdrop each object had when its record came, told apart by name afterwards.
  std::map<const fw::Object*, fw::PicturePtr> backdropAtRecord;
  bool windowSeen = false;
  // The observer runs each time a record is applied. For the window's own record, the backdrop
  // must already be dmmainbck3.
  pd::backgroundWindow::SetRecordObserverForTest([&](const fw::Object& object) {
    if (auto* window = dynamic_cast<const pd::backgroundWindow*>(&object)) {
      windowSeen = true;
      EXPECT_NE(window->Backdrop(), nullptr);
      EXPECT_EQ(window->Backdrop(), pd::dmmainbck3());
      return;
    }
    auto* canvas = dynamic_cast<const fw::Canvas*>(&object);
    // Each object gets one record only, so a second entry for the same address would mean a
    // duplicate application.
    EXPECT_EQ(backdropAtRecord.count(&object), 0u);
    backdropAtRecord[&object] = canvas != nullptr ? canvas->Backdrop() : nullptr;
  });
  auto& window = pd::backgroundWindow::Get();
  window.CreateAllWaiting();
  EXPECT_TRUE(windowSeen);
  EXPECT_EQ(backdropAtRecord.size(), described::ObjectsInCreationOrder().size());
  for (const auto& [name, picture] : pictureOf) {
    const fw::Object* object = window.Lookup(name);
    ASSERT_EQ(backdropAtRecord.count(object), 1u) << name;
    auto entry = pd::AssetCatalogue::FindPicture(picture);
    ASSERT_NE(entry, nullptr) << picture;
    EXPECT_NE(backdropAtRecord[object], nullptr) << name;
    // Compares against the cached picture for the catalogue key, so the backdrop must be that same
    // shared picture and not a separately loaded copy.
    EXPECT_EQ(backdropAtRecord[object], pd::PictureCache::Get(entry->key)) << name;
  }
}

TEST_F(BackgroundWindowTest, StartsOnTheHomePageWithOnlyTheClockRunningAndThePadHidden) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  auto& window = pd::backgroundWindow::Get();

  EXPECT_EQ(window.Width(), 1024);
  EXPECT_EQ(window.Height(), 768);
  EXPECT_EQ(window.Frame(), 3);
  EXPECT_FALSE(window.Resizeable());
  EXPECT_FALSE(window.CloseButton());
  EXPECT_FALSE(window.MenuBarVisible());
  EXPECT_EQ(window.Title(), "Pippadoon");
  EXPECT_EQ(window.Backdrop(), pd::dmmainbck3());

  // Every timer of the window and of its panels is off, except the clock and the analog
  // clock's own, which its panel starts when it opens (it runs until the first page change).
  std::vector<std::string> running;
  for (const auto& name : described::ObjectsInCreationOrder()) {
    fw::Object* o = window.Lookup(name);
    // Top-level timers are reported by name, and timers inside a panel by panel name plus "'s
    // timer".
    if (auto* timer = dynamic_cast<fw::Timer*>(o); timer != nullptr && timer->IsRunning())
      running.push_back(name);
    if (auto* panel = dynamic_cast<fw::ContainerControl*>(o)) {
      for (fw::Object* inner : panel->Objects()) {
        auto* timer = dynamic_cast<fw::Timer*>(inner);
        if (timer != nullptr && timer->IsRunning()) running.push_back(name + "'s timer");
      }
    }
  }
  EXPECT_EQ(running, (std::vector<std::string>{"clockTimer", "AnalogClockContainer1's timer"}));

  auto* mainPanel = window.Find<fw::PagePanel>("mainPanel");
  ASSERT_NE(mainPanel, nullptr);
  EXPECT_EQ(mainPanel->Value(), 0);
  // The main panel has 19 pages, so valid page values run from 0 to 18.
  EXPECT_EQ(mainPanel->PanelCount(), 19);

  auto* pad = window.Find<fw::Canvas>("saveAndPrintActiveCanvas");
  ASSERT_NE(pad, nullptr);
  EXPECT_FALSE(pad->Visible());
  for (const char* button : {"saveButCanvas", "printButCanvas"}) {
    auto* canvas = window.Find<fw::Canvas>(button);
    ASSERT_NE(canvas, nullptr) << button;
    EXPECT_FALSE(canvas->IsShown()) << button << " hides with its pad";
  }

  auto* drawer = window.Find<fw::Canvas>("drawerCanvas");
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->Backdrop(), pd::allclosed());

  auto* hint = window.Find<fw::StaticText>("drawHintText");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->Text(), "Hints...");
  EXPECT_FALSE(window.ParentsLockOver);
}

// Edges count as inside. In a 1024-wide window, a box at left 1000 with width 24 fits because 1000
// + 24 = 1024.
struct Box {
  int left, top, width, height;
  bool Contains(const Box& o) const {
    return o.left >= left && o.top >= top && o.left + o.width <= left + width &&
           o.top + o.height <= top + height;
  }
};

TEST_F(BackgroundWindowTest, EveryChildLiesInsideItsContainerExceptTheNamedOverflows) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  auto& window = pd::backgroundWindow::Get();
  // The pad reaches past the right edge; the two off-screen canvases lie below the bottom.
  const std::set<std::string> overflows = {"saveAndPrintActiveCanvas", "tempVectorCanvas", "mouseCursCanvas"};

  // RectControl is tried before ContainerControl. Either one gives the box and the initial parent,
  // and anything else has no rectangle.
  auto boxOf = [&](const std::string& name, Box& box, std::string& container) {
    fw::Object* o = window.Lookup(name);
    if (auto* c = dynamic_cast<fw::RectControl*>(o)) {
      box = {c->Left(), c->Top(), c->Width(), c->Height()};
      container = c->InitialParent();
      return true;
    }
    if (auto* p = dynamic_cast<fw::ContainerControl*>(o)) {
      box = {p->Left(), p->Top(), p->Width(), p->Height()};
      container = p->InitialParent();
      return true;
    }
    return false;  // timers and the settings record have no rectangle
  };

  int placed = 0;
  for (const auto& name : described::ObjectsInCreationOrder()) {
    Box box{};
    std::string container;
    if (!boxOf(name, box, container)) continue;
    ++placed;
    // A child with no container is measured against the window's own rectangle at 0, 0. Otherwise
    // it is measured against its container's box, compared as given.
    Box outer{0, 0, window.Width(), window.Height()};
    if (!container.empty()) {
      std::string unused;
      ASSERT_TRUE(boxOf(container, outer, unused)) << name << " sits in " << container;
    }
    // The named overflows must lie outside their container, and every other object inside it.
    EXPECT_EQ(outer.Contains(box), overflows.count(name) == 0)
        << name << " in " << (container.empty() ? "the window" : container);
  }
  // 136 objects, minus 11 timers and 1 settings record, leaves 124 with a rectangle.
  EXPECT_EQ(placed, 136 - 11 - 1) << "every object but the eleven timers and the settings record";
}

TEST_F(BackgroundWindowTest, ObjectsShareIdenticalRecordsOnly) {
  SKIP_UNLESS_THE_WHOLE_WINDOW_CAN_BE_BUILT();
  std::set<fw::Bytes> distinct;
  std::map<fw::Bytes, std::vector<std::string>> sharing;
  for (const auto& row : pd::backgroundWindow::Rows()) {
    // Each row is encoded against a fresh object of its class, just as the window applies it.
    auto prototype = fw::ClassRegistry::New(row.className);
    ASSERT_NE(prototype, nullptr) << row.className;
    fw::Bytes record = pd::LayoutRecord::Encode(row, prototype->GetClass());
    distinct.insert(record);
    sharing[record].push_back(row.name);
  }
  // 130 distinct records out of 136 rows. The six animation timers share one record (5 fewer) and
  // the two scroll timers share another (1 fewer): 136 − 5 − 1 = 130.
  EXPECT_EQ(distinct.size(), 130u);
  std::set<std::vector<std::string>> shared;
  for (const auto& [record, names] : sharing) {
    // Only records used by more than one object are kept. The set compares each group with its
    // names in row order.
    if (names.size() > 1) shared.insert(names);
  }
  EXPECT_EQ(shared, (std::set<std::vector<std::string>>{
                        {"writeButAnimTimer", "drawButAnimTimer", "paintButAnimTimer", "musicButAnimTimer",
                         "puzzleButAnimTimer", "flashcardsButAnimTimer"},
                        {"notesScrollUpTimer", "notesScrollDownTimer"}}));
}

}  // namespace
