// The ways the program makes and shows windows: single instances, windows made with
// arguments, modal windows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "framework/OwnedWindows.h"
#include "framework/SingleInstance.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {
// These counters are shared by every test in the file. Each test that reads them resets both
// first.
int made = 0;
int released = 0;

class Counted : public fw::Window {
 public:
  Counted() { ++made; }
  ~Counted() override { ++released; }
};

// Kind needs a constructor argument, so NewWindow is seen passing arguments through. Its Layout
// builds the title from that argument.
class Kind : public Counted {
 public:
  explicit Kind(std::string kind) : kind_(std::move(kind)) {}
  const std::string& KindName() const { return kind_; }

 protected:
  void Layout() override { SetTitle("Save " + kind_); }

 private:
  std::string kind_;
};

// Runs the loop, delivers posted events and runs the loop again. A release that Close queued is
// then done before released is checked.
void TurnTheLoop() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}
}  // namespace

TEST(SingleInstance, OneUntilClosedThenANewOne) {
  made = released = 0;
  Counted& first = fw::SingleInstance<Counted>::Get();
  EXPECT_EQ(&fw::SingleInstance<Counted>::Get(), &first);
  EXPECT_EQ(fw::SingleInstance<Counted>::Current(), &first);
  EXPECT_EQ(made, 1);
  first.Close();
  // Once closed, the window is no longer Current even though the object still lives. Get then
  // makes a second instance.
  EXPECT_EQ(fw::SingleInstance<Counted>::Current(), nullptr);
  Counted& second = fw::SingleInstance<Counted>::Get();
  EXPECT_FALSE(second.IsClosed());
  EXPECT_EQ(made, 2);
  EXPECT_EQ(released, 0);  // the closed one lives until the loop turns
  TurnTheLoop();
  EXPECT_EQ(released, 1);
  EXPECT_EQ(&fw::SingleInstance<Counted>::Get(), &second);
}

TEST(NewWindow, MadeWithArgumentsAndReleasedAfterClose) {
  made = released = 0;
  Kind* w = fw::NewWindow<Kind>("Painting");
  EXPECT_EQ(w->KindName(), "Painting");
  EXPECT_EQ(w->Title(), "Save Painting");  // constructed: its layout ran
  w->Close();
  EXPECT_EQ(released, 0);
  TurnTheLoop();
  EXPECT_EQ(released, 1);
}

TEST(ShowModal, ReturnsWhenTheWindowCloses) {
  fw::Window w;
  w.SetWidth(200);
  w.SetHeight(100);
  w.Construct();
  bool modalWhileShown = false;
  bool closedByTimer = false;
  // ShowModal blocks, so the check and the close must come from a timer queued before the call.
  // The timer records whether the window was visible and modal while it was shown.
  QTimer::singleShot(20, [&] {
    modalWhileShown = w.ContentWidget()->isVisible() && w.ContentWidget()->isModal();
    closedByTimer = true;
    w.Close();
  });
  w.ShowModal();
  EXPECT_TRUE(closedByTimer);
  EXPECT_TRUE(modalWhileShown);
  EXPECT_TRUE(w.IsClosed());
  EXPECT_FALSE(w.ContentWidget()->isVisible());
}

TEST(ShowModal, ReturnsWhenTheWindowIsReleasedWhileShowing) {
  made = released = 0;
  Kind* w = fw::NewWindow<Kind>("Writing");
  // The window pointer is captured by value. The window may be deleted once it closes, so w is not
  // used after ShowModal returns.
  QTimer::singleShot(20, [w] { w->Close(); });
  w->ShowModal();  // the window may be gone when this returns
  TurnTheLoop();
  EXPECT_EQ(released, 1);
}

TEST(WindowFrames, MovableModalShownWithShowIsModalAndShowReturns) {
  struct Case {
    int frame;
    bool modal;
  };
  // Frame 0 must come out non-modal and frames 1 and 2 modal, even though all of them are shown
  // with Show rather than ShowModal.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    fw::Window w;
    w.SetFrame(c.frame);
    w.SetCloseButton(false);
    w.SetMinimizeButton(false);
    w.SetMaximizeButton(false);
    w.SetResizeable(false);
    w.Construct();
    ASSERT_TRUE(testing_support::ShowAndWait(w));  // Show returned
    QWidget* s = w.ContentWidget();
    EXPECT_EQ(s->isModal(), c.modal) << c.frame;
    EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s->windowFlags() & Qt::WindowMinimizeButtonHint);
    s->close();  // a window manager's close request is ignored
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(w.IsClosed());
  }
}
