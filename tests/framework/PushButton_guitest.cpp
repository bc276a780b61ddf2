/*
 * Checks that Return, Enter and Escape press the default or cancel button of whichever page a page
 * panel shows, including a button on a panel placed as a page, and that keys no enabled button
 * takes reach the window's KeyDown. PagedWindow builds the window once. Every button's Action and
 * the window's KeyDown append to the same log, and each case expects exactly one entry.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "framework/CheckBox.h"
#include "framework/ContainerControl.h"
#include "framework/PagePanel.h"
#include "framework/PushButton.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

// Page 0 leaves the control on the window. A positive page puts it in the container with that
// TabPanelIndex, which is one above the panel value that shows it: go0 has index 1 and answers at
// value 0.
template <class T>
T* Place(fw::Window& w, const std::string& name, int page, const std::string& container = "pages") {
  auto owned = std::make_unique<T>();
  T* raw = owned.get();
  w.AddControl(name, std::move(owned));
  raw->SetWidth(80);
  raw->SetHeight(20);
  if (page > 0) {
    raw->SetInitialParent(container);
    raw->SetTabPanelIndex(page);
  }
  return raw;
}

// The Action handler holds log by reference, so the log must outlive every click. The button's
// name is the entry it logs.
fw::PushButton* Button(fw::Window& w, const std::string& name, int page, bool isDefault, bool isCancel,
                       std::vector<std::string>& log) {
  auto* b = Place<fw::PushButton>(w, name, page);
  b->SetCaption(name);
  b->SetDefault(isDefault);
  b->SetCancel(isCancel);
  b->InstallEventHandler<void()>("Action", [&log, name] { log.push_back(name); });
  return b;
}

// A panel with a default button of its own, as the quit panel has.
class ButtonPanel : public fw::ContainerControl {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  // Dereferences log, so log must be set before the panel creates its controls.
  void CreateControls() override { Button(*this, "panelGo", 0, true, false, *log); }
};

// The first-run assistant's shape: a page panel whose pages each have their own default
// button, a cancel button on the first page, and on the third page an embedded panel.
struct PagedWindow {
  fw::Window w;
  std::vector<std::string> log;
  fw::PagePanel* pages = nullptr;
  fw::PushButton* go1 = nullptr;
  fw::CheckBox* box1 = nullptr;

  PagedWindow() {
    pages = Place<fw::PagePanel>(w, "pages", 0);
    pages->SetWidth(300);
    pages->SetHeight(200);
    pages->SetPanelCount(3);
    Button(w, "go0", 1, true, false, log);
    Button(w, "esc0", 1, false, true, log);
    go1 = Button(w, "go1", 2, true, false, log);
    Button(w, "plain1", 2, false, false, log);
    box1 = Place<fw::CheckBox>(w, "box1", 2);
    auto panel = std::make_unique<ButtonPanel>();
    panel->log = &log;
    w.AddControl("panel", std::move(panel));
    // The unique_ptr was moved into the window, so the panel is found again by name. It becomes
    // the third page, shown at panel value 2.
    auto* p = w.Find<ButtonPanel>("panel");
    p->SetInitialParent("pages");
    p->SetTabPanelIndex(3);
    w.InstallEventHandler<bool(const fw::String&)>("KeyDown", [this](const fw::String& key) {
      // Logs the code of the key's first character: Return gives 13, Escape 27 and 'a' 97.
      log.push_back("window " + std::to_string(int(key[0])));
      return true;
    });
    w.Construct();
  }
};

}  // namespace

TEST(PushButton, ReturnAndEscapeReachTheButtonsOfTheShownPage) {
  struct Case {
    const char* what;
    int page;
    Qt::Key key;
    bool fromCheckBox;  // sent to a focused control that does not take the key
    std::string pressed;
  };
  const Case cases[] = {
      {"return on the first page", 0, Qt::Key_Return, false, "go0"},
      {"return on the second page", 1, Qt::Key_Return, false, "go1"},
      {"enter on the second page", 1, Qt::Key_Enter, false, "go1"},
      {"return passed on by a control", 1, Qt::Key_Return, true, "go1"},
      {"escape on the first page", 0, Qt::Key_Escape, false, "esc0"},
      {"escape where no cancel button shows", 1, Qt::Key_Escape, false, "window 27"},
      {"another key goes to the window", 0, Qt::Key_A, false, "window 97"},
      {"return into the shown panel", 2, Qt::Key_Return, false, "panelGo"},
  };
  PagedWindow pw;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pw.pages->SetValue(c.page);
    pw.log.clear();
    // box1 sits on the page shown at value 1, and this is the only case that uses it.
    QWidget* target = c.fromCheckBox ? testing_support::WidgetOf(*pw.box1) : pw.w.ContentWidget();
    QTest::keyClick(target, c.key);
    EXPECT_EQ(pw.log, std::vector<std::string>{c.pressed});
  }
}

TEST(PushButton, DisabledDefaultButtonLetsTheKeyThrough) {
  PagedWindow pw;
  pw.pages->SetValue(1);
  // With go1 disabled, Return finds no default button to press and reaches the window as 13.
  pw.go1->SetEnabled(false);
  QTest::keyClick(pw.w.ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(pw.log, std::vector<std::string>{"window 13"});
}

TEST(PushButton, ClickRaisesActionAndCaptionIsLiteral) {
  std::vector<std::string> log;
  fw::Window w;
  fw::PushButton* b = Button(w, "Parent Settings & Quitting", 0, false, false, log);
  auto* q = static_cast<QPushButton*>(testing_support::WidgetOf(*b));
  // An ampersand in the caption is doubled for Qt, so it shows as itself instead of marking a
  // shortcut letter.
  EXPECT_EQ(q->text(), "Parent Settings && Quitting");
  q->click();
  EXPECT_EQ(log, std::vector<std::string>{"Parent Settings & Quitting"});
}
