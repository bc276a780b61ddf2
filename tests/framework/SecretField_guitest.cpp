// The secret field (the parents' new password) edits as any field does: every editing key does
// in it what it does in a plain field beside it, while its text still goes nowhere: not to the
// clipboard, not to an input method (which is told the text is sensitive, after every key), and
// not out by a drag. (The X primary selection, which this platform lacks, is checked on a real
// X server end to end.)
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QTest>

#include "framework/EditField.h"
#include "framework/EditFieldFixture.h"
#include "support/GuiKit.h"

namespace {

using testing_support::LineOf;

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// What a field holds after some editing: its text and selection.
struct Outcome {
  std::string text;
  int selStart = 0;
  int selLength = 0;
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << '"' << o.text << "\" selected " << o.selStart << "+" << o.selLength;
}

// Counts the drags a line edit starts. Each is a QDrag made its child, not yet a QDrag when it
// is added, and let go of (deleted later) when the drag is over: it is seen then.
class DragCounter : public QObject {
 public:
  explicit DragCounter(QWidget* editor) { editor->installEventFilter(this); }
  int Drags() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drags_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ChildAdded) {
      static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    } else if (event->type() == QEvent::DeferredDelete && qobject_cast<QDrag*>(watched) != nullptr) {
      ++drags_;
    }
    return false;
  }

 private:
  int drags_ = 0;
};

// A secret field, and a plain field below it to compare with.
class SecretFieldTest : public testing_support::EditFieldTest {
 protected:
  void SetUp() override {
    EditFieldTest::SetUp();
    secret = Add("secret", kLine, 10);
    secret->SetSecret(true);
    plain = Add("plain", kLine, 60);
  }
  static void Press(fw::EditField& f, const std::vector<Key>& keys) {
    for (const Key& k : keys) QTest::keyClick(LineOf(f), k.key, k.modifiers);
  }
  static Outcome Of(fw::EditField& f) { return {f.Text(), f.SelStart(), f.SelLength()}; }

  fw::EditField* secret = nullptr;
  fw::EditField* plain = nullptr;
};

// Each case: the insertion point in "tulip rose lily", what is typed there, then the keys; the
// outcome a plain field gives, which the secret field must give too.
struct KeyCase {
  const char* name;
  int at;
  const char* typed;
  std::vector<Key> keys;
  Outcome plain;
};

TEST_F(SecretFieldTest, EditingKeysDoWhatTheyDoInAPlainField) {
  const std::string text = "tulip rose lily";
  const Key undo{Qt::Key_Z, kCtrl};
  const Key wordBack{Qt::Key_Left, kCtrlShift};
  const KeyCase cases[] = {
      {"undo after typing", 15, " iris", {undo}, {text, 15, 0}},
      {"undo of the last edit", 15, "7", {{Qt::Key_Home}, {Qt::Key_X}, undo}, {text + "7", 0, 0}},
      {"redo with Ctrl+Shift+Z", 15, " iris", {undo, {Qt::Key_Z, kCtrlShift}}, {text + " iris", 20, 0}},
      {"redo with Ctrl+Y", 15, " iris", {undo, {Qt::Key_Y, kCtrl}}, {text + " iris", 20, 0}},
      {"undo of a word deleted", 15, "", {{Qt::Key_Backspace, kCtrl}, undo}, {text, 11, 4}},
      {"undo of a word retyped", 15, "", {wordBack, {Qt::Key_L}, undo}, {text, 11, 4}},
      {"Ctrl+Left moves back a word", 15, "", {{Qt::Key_Left, kCtrl}}, {text, 11, 0}},
      {"Ctrl+Right moves on a word", 0, "", {{Qt::Key_Right, kCtrl}}, {text, 6, 0}},
      {"Ctrl+Shift+Left selects a word", 15, "", {wordBack}, {text, 11, 4}},
      {"Ctrl+Shift+Right selects a word", 0, "", {{Qt::Key_Right, kCtrlShift}}, {text, 0, 6}},
      {"Ctrl+Backspace deletes a word", 15, "", {{Qt::Key_Backspace, kCtrl}}, {"tulip rose ", 11, 0}},
      {"Ctrl+Delete deletes a word", 0, "", {{Qt::Key_Delete, kCtrl}}, {"rose lily", 0, 0}},
      {"Ctrl+Shift+Backspace deletes a word", 15, "", {{Qt::Key_Backspace, kCtrlShift}}, {"tulip rose ", 11, 0}},
      {"Home", 4, "", {{Qt::Key_Home}}, {text, 0, 0}},
      {"End", 4, "", {{Qt::Key_End}}, {text, 15, 0}},
      {"Shift+arrows select", 15, "", {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}}, {text, 13, 2}},
      {"Shift+Home selects to the start", 4, "", {{Qt::Key_Home, kShift}}, {text, 0, 4}},
  };
  ASSERT_TRUE(Show());
  QGuiApplication::clipboard()->setText("before");
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome outcomes[2];
    for (int i = 0; i < 2; ++i) {
      fw::EditField& f = i == 0 ? *plain : *secret;
      f.SetText(text);
      f.SetSelStart(c.at);
      ASSERT_TRUE(Focus(f));
      QTest::keyClicks(LineOf(f), c.typed);
      Press(f, c.keys);
      outcomes[i] = Of(f);
    }
    EXPECT_EQ(outcomes[0], c.plain) << "a plain field";
    EXPECT_EQ(outcomes[1], outcomes[0]) << "the secret field does otherwise";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  }
}

// A word delete with a selection deletes the selection alone, as text editors do. (The
// toolkit's plain line edit of this version first stretches the selection to the word's end and
// deletes both, so this is not compared with a plain field.)
TEST_F(SecretFieldTest, AWordDeleteWithASelectionDeletesTheSelectionAlone) {
  struct Case {
    const char* name;
    int at;  // in "tulip rose lily"
    std::vector<Key> keys;
    Outcome outcome;
  };
  const Case cases[] = {
      {"Ctrl+Backspace", 15, {{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Backspace, kCtrl}},
       {"tulip rose li", 13, 0}},
      {"Ctrl+Delete", 0, {{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_Delete, kCtrl}},
       {"lip rose lily", 0, 0}},
  };
  ASSERT_TRUE(Show());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    secret->SetText("tulip rose lily");
    secret->SetSelStart(c.at);
    ASSERT_TRUE(Focus(*secret));
    Press(*secret, c.keys);
    EXPECT_EQ(Of(*secret), c.outcome);
  }
}

// An input method is told the field's text is sensitive and not to predict it, before and after
// every kind of key and edit; and whether it asks by an event or through the focus object's
// method, it learns nothing of the text (a plain field tells it all, so it is asked rightly).
TEST_F(SecretFieldTest, InputMethodsAreToldItIsSensitiveAndLearnNothingOfIt) {
  const Qt::InputMethodHints secretHints =
      Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
  const Qt::InputMethodQuery texts[] = {Qt::ImSurroundingText, Qt::ImCurrentSelection, Qt::ImTextBeforeCursor,
                                        Qt::ImTextAfterCursor};
  // What the field with the focus tells an input method of its text, asked both ways, and of
  // the insertion point, the selection's other end and the insertion point in the whole text.
  const auto told = [&](fw::EditField& f) {
    QInputMethodQueryEvent query(Qt::ImQueryAll);
    QCoreApplication::sendEvent(LineOf(f), &query);
    std::string answers;
    for (Qt::InputMethodQuery q : texts) {
      answers += query.value(q).toString().toStdString() + "|";
      answers += QInputMethod::queryFocusObject(q, QVariant()).toString().toStdString() + "|";
    }
    for (Qt::InputMethodQuery q : {Qt::ImCursorPosition, Qt::ImAnchorPosition, Qt::ImAbsolutePosition}) {
      answers += std::to_string(query.value(q).toInt()) + ",";
      answers += std::to_string(QInputMethod::queryFocusObject(q, QVariant()).toInt()) + ",";
    }
    return answers;
  };
  // The hints an input method is given: those it is told when it asks, and held by the editor.
  const auto hints = [&](fw::EditField& f) {
    QInputMethodQueryEvent query(Qt::ImHints);
    QCoreApplication::sendEvent(LineOf(f), &query);
    return Qt::InputMethodHints(query.value(Qt::ImHints).toInt()) & LineOf(f)->inputMethodHints();
  };
  const std::string nothing = "||||||||0,0,0,0,0,0,";
  ASSERT_TRUE(Show());
  ASSERT_TRUE(Focus(*plain));
  QTest::keyClicks(LineOf(*plain), "rose");
  QTest::keyClick(LineOf(*plain), Qt::Key_Left, kShift);
  ASSERT_EQ(told(*plain), "rose|rose|e|e|ros|ros|e|e|3,3,4,4,3,3,") << "a plain field tells it otherwise";

  ASSERT_TRUE(Focus(*secret));
  EXPECT_EQ(hints(*secret) & secretHints, secretHints) << "before any key";
  const std::pair<const char*, std::vector<Key>> steps[] = {
      {"the first key", {{Qt::Key_T}}},
      {"more letters", {{Qt::Key_U}, {Qt::Key_L}, {Qt::Key_I}, {Qt::Key_P}, {Qt::Key_Space}, {Qt::Key_R}}},
      {"undo", {{Qt::Key_Z, kCtrl}}},
      {"redo", {{Qt::Key_Z, kCtrlShift}}},
      {"a word deleted", {{Qt::Key_Backspace, kCtrl}}},
      {"a selection by word", {{Qt::Key_Left, kCtrlShift}}},
      {"a selection by character", {{Qt::Key_Right, kShift}, {Qt::Key_Left, kShift}}},
      {"select all", {{Qt::Key_A, kCtrl}}},
  };
  for (const auto& [name, keys] : steps) {
    SCOPED_TRACE(name);
    Press(*secret, keys);
    EXPECT_EQ(hints(*secret) & secretHints, secretHints);
    EXPECT_EQ(told(*secret), nothing);
  }
  EXPECT_EQ(secret->Text(), "tulip ") << "the keys did not all reach the field";
  // A double click selects (its release is handled apart from the keys).
  QTest::mouseDClick(LineOf(*secret), Qt::LeftButton, Qt::NoModifier,
                     QPoint(8, LineOf(*secret)->height() / 2));
  EXPECT_EQ(secret->SelText(), "tulip");
  EXPECT_EQ(hints(*secret) & secretHints, secretHints) << "after a double click";
  EXPECT_EQ(told(*secret), nothing) << "after a double click";
}

// The line edit drags a selection out only when dragging is enabled; a secret field has it off
// even when it was on before the field became secret. A press in the selection then starts a
// new selection, as in any field without drags.
TEST_F(SecretFieldTest, NoDragStartsFromItsSelection) {
  ASSERT_TRUE(Show());
  auto dragAcross = [&](fw::EditField& f, int top) {
    f.SetText("tulip rose lily");
    f.SetSelStart(0);
    f.SetSelLength(15);
    DragCounter counter(LineOf(f));
    testing_support::MousePress(window, 30, top + 15);
    for (int x = 40; x <= 250; x += 30) testing_support::MouseMove(window, x, top + 15);
    testing_support::MouseRelease(window, 250, top + 15);
    return counter.Drags();
  };
  LineOf(*plain)->setDragEnabled(true);
  EXPECT_EQ(dragAcross(*plain, 60), 1)
      << "a plain field with drags enabled starts none: the test sees no drag";

  LineOf(*secret)->setDragEnabled(true);
  secret->SetSecret(false);
  secret->SetSecret(true);
  EXPECT_EQ(dragAcross(*secret, 10), 0);
  EXPECT_GT(secret->SelStart(), 0) << "the press did not start a new selection";
  EXPECT_EQ(secret->Text(), "tulip rose lily");
}

}  // namespace
