// The fixture of the text entry field tests: a window of fields, each added at a given height,
// and the editor that shows a field's text now.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "framework/EditField.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace testing_support {

inline QWidget* Editor(fw::EditField& f) {
  return WidgetOf(f)->focusProxy();
}
inline QLineEdit* LineOf(fw::EditField& f) {
  return qobject_cast<QLineEdit*>(Editor(f));
}
inline QTextEdit* AreaOf(fw::EditField& f) {
  return qobject_cast<QTextEdit*>(Editor(f));
}

class EditFieldTest : public testing::Test {
 protected:
  void SetUp() override {
    window.SetWidth(700);
    window.SetHeight(500);
    window.Construct();
  }
  enum Kind { kLine, kMultiLine, kStyled };
  fw::EditField* Add(const fw::String& name, Kind kind, int top = 10, int height = 30) {
    auto f = std::make_unique<fw::EditField>();
    fw::EditField* raw = f.get();
    window.AddControl(name, std::move(f));
    raw->SetLeft(10);
    raw->SetTop(top);
    raw->SetWidth(300);
    raw->SetHeight(height);
    raw->SetMultiLine(kind != kLine);
    raw->SetStyled(kind == kStyled);
    return raw;
  }
  bool Show() { return ShowAndWait(window); }
  // The field has the keyboard focus, and its editor is what input methods ask.
  bool Focus(fw::EditField& f) {
    f.SetFocus();
    return QTest::qWaitFor([&] { return f.HasFocus() && QGuiApplication::focusObject() == Editor(f); });
  }
  fw::Window window;
};

}  // namespace testing_support
