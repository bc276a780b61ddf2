// Building a window's objects from layout rows: the steps in their order (picture before
// record, events bound in row order), and the layout errors found on the first build.
#include <gtest/gtest.h>

#include "assets/AssetCatalogue.h"
#include "assets/Pictures.h"
#include "framework/Canvas.h"
#include "framework/ClassRegistry.h"
#include "framework/DesignerRecord.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "layout/LayoutBuilder.h"
#include "fakes/FakeResourceFork.h"
#include "support/InstalledStoreFixture.h"

namespace {

using Calls = std::vector<std::pair<fw::String, fw::String>>;

// Gives every row the same geometry (left 10, top 20, width 30, height 40) on page 0, so the first
// test can check Left() against 10 and Height() against 40.
pd::LayoutRow Row(int pos, const char* name, const char* className, const char* parent = "",
                  const char* picture = "", std::vector<fw::String> events = {},
                  std::vector<pd::LayoutItem> items = {}) {
  return {.pos = pos,
          .name = name,
          .className = className,
          .parent = parent,
          .page = 0,
          .left = 10,
          .top = 20,
          .width = 30,
          .height = 40,
          .picture = picture,
          .items = std::move(items),
          .events = std::move(events)};
}

// The fake store fixture supplies fork_, the resource fork that the picture test edits.
class LayoutBuilderTest : public testing_support::FakeStoreTest {
 protected:
  // Binds void() events to a handler that does nothing and records every binding.
  pd::LayoutBuilder Builder(pd::LayoutBuilder::RecordObserver observer = {}) {
    return pd::LayoutBuilder(
        window_,
        [this](fw::Object& object, const fw::String& control, const fw::String& event) {
          // "NoHandler" plays a window that lacks the handler. The throw comes before anything is
          // installed or recorded, so a failed binding leaves bound_ unchanged.
          if (event == "NoHandler") throw fw::BindingError("no handler " + control + "_" + event);
          object.InstallEventHandler<void()>(event, [] {});
          bound_.emplace_back(control, event);
        },
        std::move(observer));
  }

  // Receives every built object. Objects() keeps them in creation order, and Lookup and Find reach
  // them by row name.
  fw::Window window_;
  // Holds (control, event) pairs in the order the builder asked for them.
  Calls bound_;
};

TEST_F(LayoutBuilderTest, CreatesEachObjectRegisteredWithItsPictureBeforeItsRecordAndItsEventsInOrder) {
  std::vector<fw::String> seenBeforeRecord;
  // The observer runs once for each object. A canvas is logged as "canvas" after checking that it
  // has its picture but not yet its name. Any other class is logged by its class name, so the
  // expected list shows one call per Create in order.
  auto builder = Builder([&](const fw::Object& object) {
    if (auto* canvas = dynamic_cast<const fw::Canvas*>(&object)) {
      // The record sets Name: before it, the name is still empty but the picture is there.
      EXPECT_EQ(canvas->Name(), "");
      EXPECT_EQ(canvas->Backdrop(), pd::allclosed());
      EXPECT_NE(canvas->Backdrop(), nullptr);
      seenBeforeRecord.push_back("canvas");
    } else {
      seenBeforeRecord.push_back(object.GetClass().Name());
    }
  });
  builder.Create(Row(1, "drawer", "Canvas", "", "allclosed", {"MouseExit", "MouseEnter"}));
  builder.Create(Row(2, "label", "StaticText", "drawer", "", {}, {pd::layout::Str("Text", "Hi")}));
  // Mode 2 and Period 500 come from the record. The test later expects the timer to be running
  // with period 500.
  builder.Create(Row(3, "tick", "Timer", "", "", {"Action"}, {pd::layout::Int("Mode", 2), pd::layout::Int("Period", 500)}));

  ASSERT_EQ(window_.Objects().size(), 3u);
  const char* names[] = {"drawer", "label", "tick"};
  // Each name maps to the object at the same index, so objects are registered under their row
  // names in Create order.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(window_.Lookup(names[i]), window_.Objects()[i]);
  EXPECT_EQ(seenBeforeRecord, (std::vector<fw::String>{"canvas", "StaticText", "Timer"}));

  auto* drawer = window_.Find<fw::Canvas>("drawer");
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->Name(), "drawer");
  EXPECT_EQ(drawer->Left(), 10);
  EXPECT_EQ(drawer->Height(), 40);
  auto* label = window_.Find<fw::StaticText>("label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Text(), "Hi");
  EXPECT_EQ(label->InitialParent(), "drawer");
  auto* tick = window_.Find<fw::Timer>("tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_EQ(tick->Period(), 500);
  EXPECT_TRUE(tick->IsRunning());

  // Bindings follow each row's event list as written, with MouseExit before MouseEnter, and are
  // not sorted. The label has no events, so it gets no handler.
  EXPECT_EQ(bound_, (Calls{{"drawer", "MouseExit"}, {"drawer", "MouseEnter"}, {"tick", "Action"}}));
  EXPECT_TRUE(drawer->HasEventHandler("MouseEnter"));
  EXPECT_FALSE(label->HasEventHandler("MouseEnter"));
}

TEST_F(LayoutBuilderTest, PictureMissingFromTheResourcesLeavesTheBackdropEmpty) {
  // The catalogue still knows "allclosed", so no LayoutError is raised. The fork no longer holds
  // the picture, and the builder leaves the backdrop null instead of throwing.
  fork_->DropPicture(pd::AssetCatalogue::FindPicture("allclosed")->id);
  Builder().Create(Row(1, "drawer", "Canvas", "", "allclosed"));
  auto* drawer = window_.Find<fw::Canvas>("drawer");
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(drawer->Backdrop(), nullptr);
  EXPECT_EQ(drawer->Name(), "drawer") << "the record is applied all the same";
}

TEST_F(LayoutBuilderTest, LayoutDataErrorsThrowOnTheFirstBuild) {
  // A class registered under a name that is not its own.
  if (!fw::ClassRegistry::IsRegistered("CanvasUnderAnotherName")) {
    fw::ClassRegistry::Register("CanvasUnderAnotherName", [] { return std::make_unique<fw::Canvas>(); });
  }
  struct Case {
    const char* what;
    pd::LayoutRow row;
    std::function<void(const pd::LayoutBuilder&, const pd::LayoutRow&)> expectThrow;
  };
  auto layoutError = [](const pd::LayoutBuilder& b, const pd::LayoutRow& r) {
    EXPECT_THROW(b.Create(r), pd::LayoutError);
  };
  auto recordError = [](const pd::LayoutBuilder& b, const pd::LayoutRow& r) {
    EXPECT_THROW(b.Create(r), fw::RecordError);
  };
  auto bindingError = [](const pd::LayoutBuilder& b, const pd::LayoutRow& r) {
    EXPECT_THROW(b.Create(r), fw::BindingError);
  };
  // Class and picture problems give LayoutError, an item unknown to the class gives RecordError,
  // and a failing binder's BindingError passes through unchanged.
  const Case cases[] = {
      {"unknown class", Row(1, "a", "NoSuchClass"), layoutError},
      {"object of another class", Row(1, "b", "CanvasUnderAnotherName"), layoutError},
      {"unknown picture", Row(1, "c", "Canvas", "", "noSuchPicture"), layoutError},
      {"picture on an object without a backdrop", Row(1, "d", "StaticText", "", "allclosed"), layoutError},
      {"item the class does not have", Row(1, "e", "Canvas", "", "", {}, {pd::layout::Int("Period", 5)}), recordError},
      {"event the window has no handler for", Row(1, "f", "Canvas", "", "", {"NoHandler"}), bindingError},
  };
  // One builder serves all cases, so an earlier throw must not stop later Create calls from
  // reaching their own error.
  auto builder = Builder();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.expectThrow(builder, c.row);
  }
}

TEST_F(LayoutBuilderTest, CreationOrderIsPosOrderWithEveryPosOnce) {
  // Rows given as pos 3, 1, 2 come back as a, b, c.
  auto sorted =
      pd::LayoutBuilder::InCreationOrder({Row(3, "c", "Timer"), Row(1, "a", "Timer"), Row(2, "b", "Timer")});
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].name, "a");
  EXPECT_EQ(sorted[1].name, "b");
  EXPECT_EQ(sorted[2].name, "c");

  // The pos values must run 1 to n with no gap or repeat, and names must be unique. For example,
  // {2} fails because the first pos is not 1.
  const std::vector<pd::LayoutRow> bad[] = {
      {Row(1, "a", "Timer"), Row(3, "c", "Timer")},  // a gap
      {Row(1, "a", "Timer"), Row(1, "b", "Timer")},  // a Pos twice
      {Row(2, "a", "Timer")},                        // not starting at 1
      {Row(1, "a", "Timer"), Row(2, "a", "Timer")},  // a name twice
  };
  for (const auto& rows : bad) EXPECT_THROW(pd::LayoutBuilder::InCreationOrder(rows), pd::LayoutError);
}

}  // namespace
