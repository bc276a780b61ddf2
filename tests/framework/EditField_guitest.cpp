// Text entry fields: line ends, events and when they are raised, keys, masks and limits,
// password fields, styled text and its saving, alignment, colours, scrolling and the clipboard.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "framework/Beep.h"
#include "framework/DesignerRecord.h"
#include "framework/EditField.h"
#include "framework/EditFieldFixture.h"
#include "framework/EditFieldWidget.h"
#include "framework/RecordBuilder.h"
#include "framework/Window.h"
#include "support/GuiKit.h"

namespace {

// Records the events of one field as readable lines.
struct EventLog {
  std::vector<std::string> lines;
  std::function<bool(const fw::String&)> keyAnswer = [](const fw::String&) { return false; };

  void Attach(fw::EditField& f) {
    f.InstallEventHandler<void()>("TextChange", [this, &f] { lines.push_back("text " + f.Text()); });
    f.InstallEventHandler<void()>("SelChange", [this, &f] {
      lines.push_back("sel " + std::to_string(f.SelStart()) + "," + std::to_string(f.SelLength()));
    });
    f.InstallEventHandler<bool(const fw::String&)>("KeyDown", [this](const fw::String& k) {
      lines.push_back("key " + std::to_string(int(static_cast<unsigned char>(k[0]))));
      return keyAnswer(k);
    });
    f.InstallEventHandler<void()>("GotFocus", [this] { lines.push_back("got focus"); });
    f.InstallEventHandler<void()>("LostFocus", [this] { lines.push_back("lost focus"); });
    f.InstallEventHandler<void()>("MouseEnter", [this] { lines.push_back("enter"); });
    f.InstallEventHandler<void()>("MouseExit", [this] { lines.push_back("exit"); });
  }
  int Count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.starts_with(prefix); }));
  }
};

using testing_support::AreaOf;
using testing_support::EditFieldTest;
using testing_support::Editor;
using testing_support::LineOf;

TEST_F(EditFieldTest, TheProgramSeesCarriageReturnsAsLineEnds) {
  for (Kind kind : {kMultiLine, kStyled}) {
    SCOPED_TRACE(kind);
    fw::EditField* f = Add(kind == kStyled ? "styled" : "plain", kind, 10, 200);
    f->SetText("one\rtwo\r\nthree\nfour");
    EXPECT_EQ(f->Text(), "one\rtwo\rthree\rfour");
    EXPECT_EQ(AreaOf(*f)->document()->blockCount(), 4);
    f->SetSelStart(3);
    f->SetSelLength(5);
    EXPECT_EQ(f->SelText(), "\rtwo\r");
    // A line typed by the user ends the same way.
    f->SetSelStart(static_cast<int>(f->Text().size()));
    QTest::keyClick(Editor(*f), Qt::Key_Return);
    QTest::keyClicks(Editor(*f), "five");
    EXPECT_EQ(f->Text(), "one\rtwo\rthree\rfour\rfive");
  }
}

TEST_F(EditFieldTest, MarkupInPlainTextStaysText) {
  for (Kind kind : {kLine, kMultiLine, kStyled}) {
    SCOPED_TRACE(kind);
    fw::EditField* f = Add("f" + std::to_string(kind), kind);
    f->SetText("<b>bold?</b> &amp;");
    EXPECT_EQ(f->Text(), "<b>bold?</b> &amp;");
    EXPECT_FALSE(f->SelBold());
    if (kind != kLine) {
      EXPECT_FALSE(AreaOf(*f)->acceptRichText());
    }
  }
}

TEST_F(EditFieldTest, CodeRaisesTextChangeOnlyForARealChange) {
  struct Row {
    Kind kind;
    const char* name;
  };
  for (Row r : {Row{kLine, "line"}, Row{kMultiLine, "multi"}, Row{kStyled, "styled"}}) {
    SCOPED_TRACE(r.name);
    fw::EditField* f = Add(r.name, r.kind);
    EventLog log;
    log.Attach(*f);
    f->SetText("2009");
    f->SetText("2009");  // the same text: nothing
    f->SetSelStart(0);
    f->SetSelText("x");
    f->SetSelText("");  // nothing selected, nothing inserted: nothing
    f->SetText("");
    EXPECT_EQ(log.Count("text"), 3);
    std::vector<std::string> texts;
    for (const auto& l : log.lines) {
      if (l.starts_with("text")) texts.push_back(l);
    }
    // The handler sees the new text.
    EXPECT_EQ(texts, (std::vector<std::string>{"text 2009", "text x2009", "text "}));
  }
}

TEST_F(EditFieldTest, ADesignerRecordRaisesNothing) {
  fw::EditField* f = Add("rec", kLine);
  EventLog log;
  log.Attach(*f);
  fw::DesignerRecord::Apply(*f, fw::RecordBuilder(fw::EditField::Class())
                                    .Str("Text", "5")
                                    .Bool("MultiLine", false)
                                    .Bool("Styled", false)
                                    .Col("TextColor", fw::Color(255, 255, 255))
                                    .Col("BackColor", fw::Color(255, 0, 0))
                                    .Int("Alignment", 2)
                                    .Str("Mask", "##")
                                    .Bytes());
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(f->Text(), "5");
  EXPECT_EQ(f->Alignment(), 2);
  EXPECT_EQ(f->Mask(), "##");
  f->SetText("6");
  EXPECT_EQ(log.lines.front(), "text 6");
}

TEST_F(EditFieldTest, SelectionCountsCharactersNotBytes) {
  for (Kind kind : {kLine, kStyled}) {
    SCOPED_TRACE(kind);
    fw::EditField* f = Add("sel" + std::to_string(kind), kind);
    EventLog log;
    log.Attach(*f);
    f->SetText(
        "a\xf0\x9f\x98\x80"
        "b\xc3\xa9"
        "c");  // a😀bé c: five characters
    log.lines.clear();
    f->SetSelStart(2);
    EXPECT_EQ(f->SelStart(), 2);
    EXPECT_EQ(f->SelLength(), 0);
    f->SetSelLength(2);
    EXPECT_EQ(f->SelText(), "b\xc3\xa9");
    f->SetSelText("XY");
    EXPECT_EQ(f->Text(), "a\xf0\x9f\x98\x80XYc");
    EXPECT_EQ(f->SelStart(), 4);  // the insertion point follows the inserted text
    // Out of range positions are held to the text.
    f->SetSelStart(99);
    EXPECT_EQ(f->SelStart(), 5);
    f->SetSelStart(1);
    f->SetSelLength(99);
    EXPECT_EQ(f->SelText(), "\xf0\x9f\x98\x80XYc");
    f->SetSelStart(1);  // the selection shrinks to an insertion point: a change
    EXPECT_EQ(log.lines, (std::vector<std::string>{"sel 2,0", "sel 2,2", "text a\xf0\x9f\x98\x80XYc",
                                                   "sel 4,0", "sel 5,0", "sel 1,0", "sel 1,4", "sel 1,0"}));
  }
}

TEST_F(EditFieldTest, InsertingAtTheStartKeepsTheRest) {
  // The dictionary's result area: an insertion at its start through the selection.
  fw::EditField* f = Add("dict", kStyled, 10, 200);
  f->SetReadOnly(true);
  f->SetText("definition");
  f->SetSelStart(0);
  f->SetSelLength(0);
  f->SetSelText("Looking...\r");
  EXPECT_EQ(f->Text(), "Looking...\rdefinition");
}

TEST_F(EditFieldTest, TypingRaisesKeyDownFirstAndTrueDiscardsTheKey) {
  fw::EditField* f = Add("year", kLine);
  EventLog log;
  log.Attach(*f);
  // The year field: only digits and Backspace go through.
  log.keyAnswer = [](const fw::String& k) { return !(k == "\x08" || (k[0] >= '0' && k[0] <= '9')); };
  ASSERT_TRUE(Show());
  ASSERT_TRUE(Focus(*f));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"got focus"}));
  log.lines.clear();
  QTest::keyClicks(Editor(*f), "2x0");
  QTest::keyClick(Editor(*f), Qt::Key_Backspace);
  QTest::keyClick(Editor(*f), Qt::Key_Left);
  EXPECT_EQ(f->Text(), "2");
  EXPECT_EQ(log.lines,
            (std::vector<std::string>{"key 50", "text 2", "sel 1,0", "key 120", "key 48", "text 20",
                                      "sel 2,0", "key 8", "text 2", "sel 1,0", "key 28"}));
}

TEST_F(EditFieldTest, KeysTheFieldDoesNotUseReachTheWindowOnce) {
  fw::EditField* f = Add("word", kLine);
  fw::EditField* styledLine = Add("styledLine", kLine, 50);
  styledLine->SetStyled(true);  // styled but one line: a text edit that must not take Return
  EventLog log;
  log.Attach(*f);
  std::vector<int> windowKeys;
  window.InstallEventHandler<bool(const fw::String&)>("KeyDown", [&](const fw::String& k) {
    windowKeys.push_back(static_cast<unsigned char>(k[0]));
    return true;
  });
  ASSERT_TRUE(Show());
  for (fw::EditField* field : {f, styledLine}) {
    SCOPED_TRACE(field->Name());
    windowKeys.clear();
    ASSERT_TRUE(Focus(*field));
    field->SetText("cat");
    QTest::keyClick(Editor(*field), Qt::Key_Return);
    QTest::keyClick(Editor(*field), Qt::Key_Escape);
    EXPECT_EQ(field->Text(), "cat");
    EXPECT_EQ(windowKeys, (std::vector<int>{13, 27}));
  }
  // The field itself saw Return once, before the window.
  EXPECT_EQ(log.Count("key 13"), 1);
}

TEST_F(EditFieldTest, FocusAndPointerEvents) {
  fw::EditField* a = Add("a", kLine, 10);
  fw::EditField* b = Add("b", kMultiLine, 100, 100);
  EventLog la, lb;
  la.Attach(*a);
  lb.Attach(*b);
  ASSERT_TRUE(Show());
  ASSERT_TRUE(Focus(*a));
  ASSERT_TRUE(Focus(*b));
  testing_support::MouseMove(window, 400, 400);
  testing_support::MouseMove(window, 50, 150);
  testing_support::MouseMove(window, 400, 400);
  EXPECT_EQ(la.lines, (std::vector<std::string>{"got focus", "lost focus"}));
  EXPECT_EQ(lb.lines, (std::vector<std::string>{"got focus", "enter", "exit"}));
}

TEST_F(EditFieldTest, TypingAndPastingAreHeldToTheMask) {
  struct Row {
    const char* why;
    Kind kind;
    const char* mask;
    const char* typed;
    const char* expected;
  };
  const Row rows[] = {
      {"sides: two digits", kLine, "##", "1a2-3", "12"},
      {"password: letters and digits", kLine, "aaaaaaaaaaaaaaaaaaaa", "pa ss-W0rd!", "passW0rd"},
      {"twenty at most", kLine, "aaaaaaaaaaaaaaaaaaaa", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
      {"mask in a text edit", kStyled, "##", "1a2-3", "12"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    fw::EditField* f = Add(r.why, r.kind);
    f->SetMask(r.mask);
    QTest::keyClicks(Editor(*f), r.typed);
    EXPECT_EQ(f->Text(), r.expected);
    // A paste that would break the mask puts nothing in.
    QGuiApplication::clipboard()->setText("9 9");
    f->Paste();
    EXPECT_EQ(f->Text(), r.expected);
  }
  // Code is not held to the mask.
  fw::EditField* f = Add("code", kLine);
  f->SetMask("##");
  f->SetText("123x");
  EXPECT_EQ(f->Text(), "123x");
}

TEST_F(EditFieldTest, LimitTextHoldsTypingAndPasting) {
  for (Kind kind : {kLine, kMultiLine}) {
    SCOPED_TRACE(kind);
    fw::EditField* f = Add("limit" + std::to_string(kind), kind);
    f->SetLimitText(5);
    QTest::keyClicks(Editor(*f), "abc");
    QGuiApplication::clipboard()->setText("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    f->Paste();
    EXPECT_EQ(f->Text(), "abc\xc3\xa9\xc3\xa9");
    QTest::keyClicks(Editor(*f), "z");
    EXPECT_EQ(f->Text(), "abc\xc3\xa9\xc3\xa9");
  }
}

// Typing, pasting and dropping never bring more than the framework's ceiling into a field,
// whatever its LimitText: the excess is refused with the alert sound and what was there stays.
// (How long the largest texts take is measured by bench/editfield_bench.)
TEST_F(EditFieldTest, CeilingRefusesTheExcessOfTypingAndPastingWithABeep) {
  struct Case {
    const char* name;
    Kind kind;
    int limitText;
    int ceiling;
  };
  const Case cases[] = {
      {"multi-line", kMultiLine, 0, fw::EditFieldWidget::kMaxTypedCharacters},
      {"styled", kStyled, 0, fw::EditFieldWidget::kMaxTypedCharacters},
      {"styled, LimitText above the ceiling", kStyled, 5000000, fw::EditFieldWidget::kMaxTypedCharacters},
      {"one line", kLine, 0, fw::EditFieldWidget::kMaxLineCharacters},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::EditField* f = Add(std::string("ceiling ") + c.name, c.kind, 10, 100);
    f->SetLimitText(c.limitText);
    // Code may set any text; the user's insertions stop at the ceiling.
    std::string start;
    while (start.size() + 10 <= static_cast<size_t>(c.ceiling - 3)) start += "xxxxxxxxx ";
    start += std::string(static_cast<size_t>(c.ceiling - 3) - start.size(), 'x');
    f->SetText(start);
    f->SetSelStart(c.ceiling);  // the end
    int beeps = fw::BeepCount();
    QGuiApplication::clipboard()->setText("abcdef");
    QTest::keyClick(Editor(*f), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), start + "abc");
    EXPECT_EQ(fw::BeepCount(), beeps + 1);
    QTest::keyClicks(Editor(*f), "z");
    EXPECT_EQ(f->Text(), start + "abc");
    EXPECT_EQ(fw::BeepCount(), beeps + 2);
    // Replacing a selection makes room again: nothing refused, nothing heard.
    f->SetSelStart(0);
    f->SetSelLength(1);
    QTest::keyClicks(Editor(*f), "y");
    EXPECT_EQ(f->Text().substr(0, 2), "yx");
    EXPECT_EQ(fw::BeepCount(), beeps + 2);
  }
}

// A run of characters without a space or line end is held to its own ceiling in a text area,
// counting the runs an insertion joins on either side: the toolkit lays out such a run in
// time that grows with its square.
TEST_F(EditFieldTest, UnbrokenRunsStopAtTheirCeiling) {
  const size_t run = fw::EditFieldWidget::kMaxUnbrokenCharacters;
  const std::string a(run - 10, 'a');
  struct Case {
    const char* name;
    std::string text;
    int at;  // where the paste goes
    std::string paste;
    std::string expected;
  };
  const Case cases[] = {
      {"a run is continued up to the ceiling", a + " end", static_cast<int>(a.size()), std::string(15, 'b'),
       a + std::string(10, 'b') + " end"},
      {"a run inside the paste is cut", "start ", 6, "ccccc " + std::string(run + 5, 'd'),
       "start ccccc " + std::string(run, 'd')},
      {"the paste joins the run after it", "x " + a + "aaaaa", 2, std::string(10, 'b'),
       "x " + std::string(5, 'b') + a + "aaaaa"},
      {"words are never held", a, static_cast<int>(a.size()), " hello world", a + " hello world"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::EditField* f = Add(std::string("run ") + c.name, kStyled, 10, 100);
    f->SetText(c.text);
    f->SetSelStart(c.at);
    const int beeps = fw::BeepCount();
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.paste));
    QTest::keyClick(Editor(*f), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f->Text(), c.expected);
    EXPECT_EQ(fw::BeepCount(), beeps + (c.expected.size() < c.text.size() + c.paste.size() ? 1 : 0));
  }
}

// A child doubling a story with Ctrl+A, Ctrl+C, Ctrl+End, Ctrl+V and pasting a million
// letters without a space: the field fills up to its ceilings and then refuses, keeping its text.
TEST_F(EditFieldTest, DoublingAndHugePastesStopAtTheCeiling) {
  const int ceiling = fw::EditFieldWidget::kMaxTypedCharacters;
  fw::EditField* f = Add("story", kStyled, 10, 400);
  ASSERT_TRUE(Show());
  ASSERT_TRUE(Focus(*f));
  std::string story;
  while (story.size() < static_cast<size_t>(ceiling) * 3 / 5) story += "The fox sang by the river.\r";
  f->SetText(story);
  const int beeps = fw::BeepCount();
  auto doubleIt = [&] {
    for (Qt::Key k : {Qt::Key_A, Qt::Key_C, Qt::Key_End, Qt::Key_V}) QTest::keyClick(Editor(*f), k, Qt::ControlModifier);
  };
  doubleIt();
  const std::string full = f->Text();
  EXPECT_EQ(full.size(), static_cast<size_t>(ceiling));
  EXPECT_EQ(full.substr(0, story.size()), story);
  EXPECT_EQ(fw::BeepCount(), beeps + 1);
  doubleIt();
  EXPECT_EQ(f->Text(), full);
  EXPECT_EQ(fw::BeepCount(), beeps + 2);

  f->SetText("");
  QGuiApplication::clipboard()->setText(QString(1000000, u'a'));
  QTest::keyClick(Editor(*f), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f->Text(), std::string(static_cast<size_t>(fw::EditFieldWidget::kMaxUnbrokenCharacters), 'a'));
  EXPECT_EQ(fw::BeepCount(), beeps + 3);
}

TEST_F(EditFieldTest, PasswordFieldHidesItsTextAndKeepsItOffTheClipboard) {
  fw::EditField* f = Add("pass", kLine);
  f->SetPassword(true);
  f->SetMultiLine(true);  // a password field stays one line whatever else it is set to
  ASSERT_NE(LineOf(*f), nullptr);
  EXPECT_EQ(LineOf(*f)->echoMode(), QLineEdit::Password);
  QTest::keyClicks(Editor(*f), "Secret1");
  EXPECT_EQ(f->Text(), "Secret1");
  EXPECT_NE(LineOf(*f)->displayText().toStdString(), "Secret1");
  QGuiApplication::clipboard()->setText("before");
  f->SetSelStart(0);
  f->SetSelLength(7);
  f->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  f->SetPassword(false);
  EXPECT_NE(AreaOf(*f), nullptr);  // multi-line again, with the text
  EXPECT_EQ(f->Text(), "Secret1");
}

// A secret field shows what is typed, and can be selected and retyped, but its text never
// reaches the clipboard: not by the copy and cut keys, nor Copy, nor a context menu. (The X
// primary selection, which this platform lacks, is checked on a real X server end to end.)
TEST_F(EditFieldTest, SecretFieldShowsItsTextButKeepsItOffTheClipboard) {
  fw::EditField* f = Add("secret", kLine);
  f->SetSecret(true);
  f->SetMultiLine(true);  // a secret field stays one line whatever else it is set to
  ASSERT_NE(LineOf(*f), nullptr);
  ASSERT_TRUE(Show());
  ASSERT_TRUE(Focus(*f));
  QTest::keyClicks(Editor(*f), "Tulip7");
  EXPECT_EQ(LineOf(*f)->displayText(), "Tulip7");
  QGuiApplication::clipboard()->setText("before");
  EventLog log;
  log.Attach(*f);
  const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_C, Qt::ControlModifier},
                                                           {Qt::Key_Insert, Qt::ControlModifier},
                                                           {Qt::Key_X, Qt::ControlModifier},
                                                           {Qt::Key_Delete, Qt::ShiftModifier}};
  for (const auto& [key, modifier] : keys) {
    SCOPED_TRACE(QKeySequence(key | modifier).toString().toStdString());
    QTest::keyClick(Editor(*f), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(f->SelLength(), 6);
    QTest::keyClick(Editor(*f), key, modifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(f->Text(), "Tulip7");
  }
  f->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_EQ(log.Count("text"), 0) << "the text never changed";
  // No context menu offers to copy it.
  const QPoint inside = Editor(*f)->rect().center();
  QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, Editor(*f)->mapToGlobal(inside));
  QApplication::sendEvent(Editor(*f), &menu);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Selecting and retyping work as anywhere: with the keys, and with a double click.
  QTest::keyClick(Editor(*f), Qt::Key_End);
  QTest::keyClick(Editor(*f), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(Editor(*f), Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText(), "p7");
  QTest::keyClicks(Editor(*f), "s");
  EXPECT_EQ(f->Text(), "Tulis");
  QTest::keyClick(Editor(*f), Qt::Key_Backspace);
  QTest::keyClick(Editor(*f), Qt::Key_Home);
  QTest::keyClick(Editor(*f), Qt::Key_Delete);
  EXPECT_EQ(f->Text(), "uli");
  QTest::mouseDClick(Editor(*f), Qt::LeftButton, Qt::NoModifier, QPoint(8, Editor(*f)->height() / 2));
  EXPECT_EQ(f->SelText(), "uli");
  QTest::keyClicks(Editor(*f), "Rose5");
  EXPECT_EQ(f->Text(), "Rose5");
  EXPECT_EQ(LineOf(*f)->displayText(), "Rose5");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  // Not secret any more: its text copies like any other.
  f->SetSecret(false);
  f->SetSelStart(0);
  f->SetSelLength(4);
  f->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Rose");
  EXPECT_NE(AreaOf(*f), nullptr);  // multi-line again, with the text
}

TEST_F(EditFieldTest, CopyAndPasteGoThroughTheClipboardAsPlainText) {
  fw::EditField* from = Add("from", kStyled, 10, 100);
  fw::EditField* to = Add("to", kStyled, 120, 100);
  from->SetText("hello world");
  from->SetSelStart(6);
  from->SetSelLength(5);
  from->Copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "world");
  to->SetText("<>");
  to->SetSelStart(1);
  EventLog log;
  log.Attach(*to);
  to->Paste();
  EXPECT_EQ(to->Text(), "<world>");
  EXPECT_EQ(log.Count("text"), 1);
  // Markup from elsewhere arrives as its text, never as formatting or pictures.
  auto* mime = new QMimeData();
  mime->setHtml("<b>big</b><img src=\"file:///etc/passwd\">");
  mime->setText("big");
  QGuiApplication::clipboard()->setMimeData(mime);
  to->SetSelStart(0);
  to->Paste();
  EXPECT_EQ(to->Text(), "big<world>");
  to->SetSelStart(0);
  to->SetSelLength(3);
  EXPECT_FALSE(to->SelBold());
  // A read-only field takes nothing.
  to->SetReadOnly(true);
  to->Paste();
  EXPECT_EQ(to->Text(), "big<world>");
}

TEST_F(EditFieldTest, SelectionStylesAndToggles) {
  fw::EditField* f = Add("write", kStyled, 10, 200);
  f->SetTextFont("System");
  f->SetTextSize(14);
  EventLog log;
  log.Attach(*f);
  f->SetText("plain bold");
  f->SetSelStart(6);
  f->SetSelLength(4);
  log.lines.clear();
  f->SetSelBold(true);
  EXPECT_TRUE(f->SelBold());
  f->SetSelBold(true);  // already bold: no change, no event
  EXPECT_EQ(log.Count("text"), 1);

  // A selection that is only partly bold is not bold; toggling makes all of it bold, then none.
  f->SetSelStart(4);
  f->SetSelLength(4);
  EXPECT_FALSE(f->SelBold());
  f->ToggleSelectionBold();
  EXPECT_TRUE(f->SelBold());
  f->ToggleSelectionBold();
  EXPECT_FALSE(f->SelBold());
  f->SetSelStart(8);
  f->SetSelLength(2);
  EXPECT_TRUE(f->SelBold());  // untouched by the toggles

  struct Row {
    const char* what;
    std::function<void()> set;
    std::function<bool()> check;
  };
  std::vector<Row> rows = {
      {"italic", [&] { f->ToggleSelectionItalic(); }, [&] { return f->SelItalic(); }},
      {"underline", [&] { f->ToggleSelectionUnderline(); }, [&] { return f->SelUnderline(); }},
      {"size", [&] { f->SetSelTextSize(100); }, [&] { return f->SelTextSize() == 100; }},
      {"font", [&] { f->SetSelTextFont("Verdana"); }, [&] { return f->SelTextFont() == "Verdana"; }},
      {"colour", [&] { f->SetSelTextColor(fw::Color(0, 128, 255)); },
       [&] { return f->SelTextColor() == fw::Color(0, 128, 255); }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    f->SetSelStart(0);
    f->SetSelLength(5);
    int before = log.Count("text");
    r.set();
    EXPECT_TRUE(r.check());
    EXPECT_EQ(log.Count("text"), before + 1);
    // The rest of the text keeps the field's style.
    f->SetSelStart(6);
    f->SetSelLength(1);
    EXPECT_FALSE(r.check());
  }
  EXPECT_EQ(f->SelTextSize(), 14);
  EXPECT_EQ(f->SelTextFont(), "System");
  EXPECT_EQ(f->SelTextColor(), fw::Color(0, 0, 0));
}

TEST_F(EditFieldTest, InsertionPointStyleAppliesToWhatIsTypedNext) {
  fw::EditField* f = Add("write", kStyled, 10, 200);
  f->SetText("ab");
  f->SetSelStart(2);
  EventLog log;
  log.Attach(*f);
  f->SetSelBold(true);
  f->SetSelTextColor(fw::Color(255, 0, 0));
  EXPECT_TRUE(f->SelBold());
  EXPECT_TRUE(log.lines.empty());  // the text itself did not change
  QTest::keyClicks(Editor(*f), "cd");
  f->SetSelStart(2);
  f->SetSelLength(2);
  EXPECT_TRUE(f->SelBold());
  EXPECT_EQ(f->SelTextColor(), fw::Color(255, 0, 0));
  f->SetSelStart(0);
  f->SetSelLength(2);
  EXPECT_FALSE(f->SelBold());
}

TEST_F(EditFieldTest, StyledTextSavesAndLoadsRunsAndLines) {
  fw::EditField* writing = Add("writing", kStyled, 10, 200);
  writing->SetText("Once upon\ra time");
  writing->SetSelStart(5);
  writing->SetSelLength(4);
  writing->SetSelBold(true);
  writing->SetSelTextColor(fw::Color(200, 0, 0));
  writing->SetSelStart(12);
  writing->SetSelLength(4);
  writing->SetSelTextSize(30);
  writing->SetSelTextFont("Verdana");
  fw::String saved = writing->StyledText();

  fw::EditField* preview = Add("preview", kStyled, 220, 200);
  EventLog log;
  log.Attach(*preview);
  preview->SetStyledText(saved);
  EXPECT_EQ(log.Count("text"), 1);
  preview->SetStyledText(saved);  // the same document again: no change
  EXPECT_EQ(log.Count("text"), 1);
  EXPECT_EQ(preview->Text(), "Once upon\ra time");
  EXPECT_EQ(preview->StyledText(), saved);
  preview->SetSelStart(5);
  preview->SetSelLength(4);
  EXPECT_TRUE(preview->SelBold());
  EXPECT_EQ(preview->SelTextColor(), fw::Color(200, 0, 0));
  preview->SetSelStart(12);
  preview->SetSelLength(4);
  EXPECT_FALSE(preview->SelBold());
  EXPECT_EQ(preview->SelTextSize(), 30);
  EXPECT_EQ(preview->SelTextFont(), "Verdana");

  // The drawer's preview: the whole text at size 10, styles otherwise kept.
  preview->SetTextSize(10);
  for (int start : {0, 5, 12}) {
    preview->SetSelStart(start);
    preview->SetSelLength(3);
    EXPECT_EQ(preview->SelTextSize(), 10) << start;
  }
  preview->SetSelStart(5);
  preview->SetSelLength(4);
  EXPECT_TRUE(preview->SelBold());
}

TEST_F(EditFieldTest, LoadingAnythingButASavedDocumentGivesPlainText) {
  fw::EditField* styled = Add("styled", kStyled, 10, 200);
  fw::EditField* plain = Add("plain", kMultiLine, 220, 200);
  struct Row {
    const char* why;
    fw::String data;
  };
  const Row rows[] = {
      {"markup", "<html><body><b>Hi</b><img src=\"x.png\"></body></html>"},
      {"rich text format", "{\\rtf1\\ansi {\\b Hi}}"},
      {"damaged document", "PippadoonStyledText 1\n6 14 - 000000 99\nSystemHi"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    styled->SetStyledText(r.data);
    fw::String shown = r.data;
    std::replace(shown.begin(), shown.end(), '\n', '\r');
    EXPECT_EQ(styled->Text(), shown);
    styled->SetSelStart(0);
    styled->SetSelLength(2);
    EXPECT_FALSE(styled->SelBold());
  }
  // A plain field loads a saved document's text.
  styled->SetText("two\rlines");
  styled->SetSelStart(0);
  styled->SetSelLength(3);
  styled->SetSelBold(true);
  plain->SetStyledText(styled->StyledText());
  EXPECT_EQ(plain->Text(), "two\rlines");
}

TEST_F(EditFieldTest, AlignmentReachesBothKindsOfEditor) {
  fw::EditField* line = Add("line", kLine);
  fw::EditField* area = Add("area", kStyled, 50, 100);
  area->SetText("first\rsecond");
  struct Row {
    int alignment;
    Qt::Alignment expected;
  };
  for (Row r :
       {Row{0, Qt::AlignLeft}, Row{1, Qt::AlignLeft}, Row{2, Qt::AlignHCenter}, Row{3, Qt::AlignRight}}) {
    SCOPED_TRACE(r.alignment);
    line->SetAlignment(r.alignment);
    area->SetAlignment(r.alignment);
    EXPECT_EQ(LineOf(*line)->alignment() & Qt::AlignHorizontal_Mask, r.expected);
    for (QTextBlock b = AreaOf(*area)->document()->begin(); b.isValid(); b = b.next()) {
      EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, r.expected);
    }
  }
  // New text keeps the field's alignment, in every line.
  area->SetText("new\rlines\rthree");
  EXPECT_EQ(area->Text(), "new\rlines\rthree");
  EXPECT_EQ(AreaOf(*area)->document()->blockCount(), 3);
  for (QTextBlock b = AreaOf(*area)->document()->begin(); b.isValid(); b = b.next()) {
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }
}

// A new text in a text area is laid out once, alignment and all: one pass for the emptied
// document, one for the new text, and no third for the alignment (setting the document's
// default option lays the whole text out again at once, so it is set only when it changed).
TEST_F(EditFieldTest, NewTextIsLaidOutOnce) {
  fw::EditField* area = Add("area", kStyled, 50, 100);
  area->SetAlignment(2);
  QAbstractTextDocumentLayout* layout = AreaOf(*area)->document()->documentLayout();
  int layouts = 0;
  QObject::connect(layout, &QAbstractTextDocumentLayout::update, [&layouts] { ++layouts; });
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + " of a long text\r";
  area->SetText(text);
  EXPECT_EQ(layouts, 2);
}

TEST_F(EditFieldTest, ColoursChangeWhileShowing) {
  fw::EditField* f = Add("colours", kLine, 10, 40);
  f->SetBorder(false);
  f->SetBackColor(fw::Color(255, 255, 212));
  ASSERT_TRUE(Show());
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(window), 300, 30), fw::Color(255, 255, 212));
  f->SetBackColor(fw::Color(148, 13, 28));
  f->SetTextColor(fw::Color(255, 255, 255));
  EXPECT_EQ(testing_support::PixelAt(testing_support::Grab(window), 300, 30), fw::Color(148, 13, 28));
  EXPECT_EQ(Editor(*f)->palette().color(QPalette::Text), QColor(255, 255, 255));
}

TEST_F(EditFieldTest, ScrollPositionCountsLines) {
  fw::EditField* notes = Add("notes", kMultiLine, 10, 120);
  notes->SetScrollBarVertical(true);
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\r";
  notes->SetText(text);
  ASSERT_TRUE(Show());
  EXPECT_EQ(notes->ScrollPosition(), 0);
  notes->SetScrollPosition(10);
  EXPECT_EQ(notes->ScrollPosition(), 10);
  notes->SetScrollPosition(notes->ScrollPosition() + 1);
  EXPECT_EQ(notes->ScrollPosition(), 11);
  notes->SetScrollPosition(notes->ScrollPosition() - 1);
  EXPECT_EQ(notes->ScrollPosition(), 10);
  notes->SetScrollPosition(-5);
  EXPECT_EQ(notes->ScrollPosition(), 0);
  notes->SetScrollPosition(1000);  // held to the end of the text
  QScrollBar* bar = AreaOf(*notes)->verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_GT(notes->ScrollPosition(), 40);
}

}  // namespace

namespace {

// A masked password field that still has the focus when its window goes: the editor outlives
// the field's mask while it is torn down and must not check text against it any more (the
// sanitizer reports the use of the freed mask).
TEST(EditFieldTeardown, AFocusedMaskedPasswordFieldIsDestroyedCleanly) {
  auto window = std::make_unique<fw::Window>();
  window->SetWidth(300);
  window->SetHeight(100);
  window->Construct();
  auto field = std::make_unique<fw::EditField>();
  fw::EditField* f = field.get();
  window->AddControl("secret", std::move(field));
  f->SetWidth(200);
  f->SetHeight(22);
  f->SetPassword(true);
  f->SetMask("aaaaaaaaaaaaaaaaaaaa");
  ASSERT_TRUE(testing_support::ShowAndWait(*window));
  f->SetFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f->HasFocus(); }));
  QTest::keyClicks(Editor(*f), "Tulip7");
  EXPECT_EQ(f->Text(), "Tulip7");
  window.reset();
}

}  // namespace
