/*
 * Lays a one-line LineEditor and an EditArea over each other in a stacked layout and shows one at
 * a time: the line edit until SetMode asks for the area, which then takes over the text, focus and
 * focus proxy. Text crosses the boundary through FromProgram and ToProgram (carriage returns
 * outside, newlines inside), and positions go between code points and UTF-16 units through
 * ToCodePoints and ToUnits. The text and selection signals of both editors go to Report with the
 * callbacks_ entries, and key and focus events reach the callbacks through eventFilter. In the
 * area, characters carry QTextCharFormat styles, converted to and from StyledRun by FormatOf and
 * StyleOf, and Document and LoadDocument move whole styled texts.
 */
#include "framework/EditFieldWidget.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QValidator>

#include "framework/Beep.h"
#include "framework/EditArea.h"
#include "framework/KeyTranslation.h"
#include "framework/LineEditor.h"

namespace fw {

namespace {

// Holds a line edit's typing and pasting to the field's mask.
class MaskValidator : public QValidator {
 public:
  // Keeps a reference to the widget's own mask_. SetMask assigns a new value to that member
  // instead of replacing the object, so the reference stays valid for as long as the widget lives.
  MaskValidator(const EditMask& mask, QObject* parent) : QValidator(parent), mask_(mask) {}
  // The whole candidate text is judged, not the typed piece: anything the mask refuses is Invalid,
  // and the line edit then drops the edit and emits inputRejected.
  State validate(QString& input, int& /*pos*/) const override {
    return mask_.Accepts(input.toStdString()) ? Acceptable : Invalid;
  }

 private:
  const EditMask& mask_;
};

// True only for a complete pair. A lone high surrogate at the end of the string, or one followed
// by something other than a low surrogate, counts as one unit.
bool IsPairStart(const QString& s, int i) {
  return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
}

// A code point position in `s` as a UTF-16 index, and back.
int ToUnits(const QString& s, int codePoints) {
  int i = 0;
  // Steps two units over each pair and stops at the end of the string, so a count past the end
  // gives s.size(). For example, in "a😀b" (units a, high, low, b), code point 2 gives unit 3.
  for (int n = 0; i < s.size() && n < codePoints; ++n) i += IsPairStart(s, i) ? 2 : 1;
  return i;
}

int ToCodePoints(const QString& s, int units) {
  int n = 0;
  // The inverse walk: for "a😀b", unit 3 gives code point 2. A unit index inside a pair counts the
  // whole pair, so unit 2 also gives 2.
  for (int i = 0; i < units && i < s.size(); ++n) i += IsPairStart(s, i) ? 2 : 1;
  return n;
}

// Where the toolkit may break a line. No-break spaces do not count: they join.
bool IsBreak(QChar c) {
  return c.isSpace() && c != QChar(0x00A0) && c != QChar(0x2007) && c != QChar(0x202F);
}

// How much of `insert` may replace text[from, to) without making a run of more than `maxRun`
// characters without a break, counting the runs it joins on either side (UTF-16 units).
qsizetype UnbrokenRoom(const QString& text, qsizetype from, qsizetype to, const QString& insert, int maxRun) {
  qsizetype before = 0;
  // Counts the non-break characters directly before `from` and directly after `to`. These are the
  // parts of runs that the insertion joins.
  for (qsizetype i = from - 1; i >= 0 && !IsBreak(text[i]); --i) ++before;
  qsizetype after = 0;
  for (qsizetype i = to; i < text.size() && !IsBreak(text[i]); ++i) ++after;
  qsizetype run = before;
  qsizetype lastBreak = -1;
  for (qsizetype i = 0; i < insert.size(); ++i) {
    if (IsBreak(insert[i])) {
      run = 0;
      lastBreak = i;
    } else if (++run > maxRun) {
      return i;
    }
  }
  // Example with maxRun 4: text "ab cd" with the cursor at 3 gives before 0 and after 2. Inserting
  // "x yzw" ends with a run of 3, and 3 + 2 > 4, so the result is max(5 - 1, 2) = 4, which keeps
  // "x yz".
  if (run + after <= maxRun) return insert.size();
  // The insertion's last run joins the run that follows it: keep what fits, and never less
  // than everything up to its last break.
  return std::max(insert.size() - (run + after - maxRun), lastBreak + 1);
}

QString FromProgram(const String& text) {
  // Turns CR LF into LF first, then any lone CR, so a Windows line end becomes one line break and
  // not two.
  QString t = QString::fromStdString(text);
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(u'\r', u'\n');
  return t;
}

String ToProgram(QString text) {
  text.replace(u'\n', u'\r');
  return text.toStdString();
}

Qt::Alignment Horizontal(int alignment) {
  switch (alignment) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

QColor ToQColor(Color c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

// The line edit is current and is the focus proxy at first. The area's insertions are routed
// through Filter, and both editors send their events through eventFilter.
EditFieldWidget::EditFieldWidget()
    : stack_(new QStackedLayout(this)), line_(new LineEditor()), area_(new EditArea()) {
  stack_->setContentsMargins(0, 0, 0, 0);
  stack_->addWidget(line_);
  stack_->addWidget(area_);
  stack_->setCurrentWidget(line_);
  setFocusProxy(line_);
  area_->filterInsert = [this](const QString& text) { return Filter(text); };
  for (QWidget* editor : {static_cast<QWidget*>(line_), static_cast<QWidget*>(area_)}) {
    editor->installEventFilter(this);
  }
  // Typing or pasting past the length limit (or the mask) is refused with the alert sound.
  connect(line_, &QLineEdit::inputRejected, this, [] { Beep(); });
  // The line edit signals only while the line edit is shown and the area only while the area is
  // shown. Report receives both.
  connect(line_, &QLineEdit::textChanged, this, [this] { Report(callbacks_.contentChanged); });
  connect(area_, &QTextEdit::textChanged, this, [this] { Report(callbacks_.contentChanged); });
  connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { Report(callbacks_.selectionChanged); });
  connect(line_, &QLineEdit::selectionChanged, this, [this] { Report(callbacks_.selectionChanged); });
  connect(area_, &QTextEdit::cursorPositionChanged, this, [this] { Report(callbacks_.selectionChanged); });
  connect(area_, &QTextEdit::selectionChanged, this, [this] { Report(callbacks_.selectionChanged); });
  ApplyWrap();
}

EditFieldWidget::~EditFieldWidget() {
  // The editors die after this object has stopped being an EditFieldWidget: nothing of theirs
  // may reach it any more.
  Detach();
  removeEventFilter(this);
  // The mask dies with this object, before the line edit: a focused field that is destroyed
  // must not validate through it any more.
  line_->setValidator(nullptr);
  for (QWidget* editor : {static_cast<QWidget*>(line_), static_cast<QWidget*>(area_)}) {
    editor->removeEventFilter(this);
    editor->disconnect(this);
  }
}

void EditFieldWidget::ForwardPassedKeys() {
  // Installed on itself. Installing it again puts it before any filters added since, so it sees
  // the keys first.
  installEventFilter(this);  // (again) in front of the filters installed since
}

bool EditFieldWidget::eventFilter(QObject* watched, QEvent* event) {
  // Key presses that reach this widget itself are keys the editor left unused. They are sent as a
  // fresh event straight to the parent, and the original is accepted so that normal propagation
  // does not deliver it a second time.
  if (watched == this) {
    if (event->type() != QEvent::KeyPress) return false;
    // A key the editor did not use: on to the window, as if it came from here.
    auto* e = static_cast<QKeyEvent*>(event);
    if (QWidget* parent = parentWidget()) {
      QKeyEvent copy(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                     e->nativeModifiers(), e->text(), e->isAutoRepeat(), static_cast<quint16>(e->count()));
      QCoreApplication::sendEvent(parent, &copy);
    }
    e->accept();
    return true;
  }
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* e = static_cast<QKeyEvent*>(event);
      String key = KeyFromQt(e->key(), e->text().toStdString());
      if (key.empty() || !isEnabled() || !callbacks_.keyDown) return false;
      // Called through a copy, so the handler may replace callbacks_.keyDown while it runs. A true
      // result swallows the key before the editor sees it.
      auto keyDown = callbacks_.keyDown;
      return keyDown(key);
    }
    // Focus events are only reported, never consumed, so the editor still draws and handles focus
    // itself.
    case QEvent::FocusIn:
      if (callbacks_.focusChanged) callbacks_.focusChanged(true);
      return false;
    case QEvent::FocusOut:
      if (callbacks_.focusChanged) callbacks_.focusChanged(false);
      return false;
    default:
      return false;
  }
}

void EditFieldWidget::SetMode(bool area, bool multiLine) {
  multiLine_ = multiLine;
  area_->singleLine = !multiLine;
  if (area != InArea()) {
    // The text is read from the old editor before the switch. SetText then reaches the new one,
    // because it chooses its editor through InArea after setCurrentWidget, and only after that is
    // the old editor cleared.
    String text = Text();
    QWidget* from = stack_->currentWidget();
    QWidget* to = area ? static_cast<QWidget*>(area_) : static_cast<QWidget*>(line_);
    bool focused = from->hasFocus();
    stack_->setCurrentWidget(to);
    setFocusProxy(to);
    SetText(text);
    if (area) {
      line_->clear();
    } else {
      area_->clear();
    }
    if (focused) to->setFocus(Qt::OtherFocusReason);
  }
  ApplyWrap();
}

bool EditFieldWidget::InArea() const {
  return stack_->currentWidget() == area_;
}

String EditFieldWidget::Text() const {
  return ToProgram(InArea() ? area_->toPlainText() : line_->text());
}

void EditFieldWidget::SetText(const String& text) {
  QString t = FromProgram(text);
  if (InArea()) {
    // One edit block around the new text and its alignment: the document is laid out once,
    // from its start and lazily past the visible part, instead of a second full layout for the
    // alignment of every block (a long text, such as a dictionary's definitions, cost
    // milliseconds for each).
    QTextCursor block(area_->document());
    block.beginEditBlock();
    area_->setPlainText(t);
    ApplyAreaAlignment();
    block.endEditBlock();
  } else {
    line_->setText(t);
  }
}

int EditFieldWidget::SelStart() const {
  // Unlike the line edit, a QTextCursor with no selection has selectionStart equal to its
  // position, so no separate case is needed.
  if (InArea()) return ToCodePoints(area_->toPlainText(), area_->textCursor().selectionStart());
  // QLineEdit reports selectionStart as -1 when nothing is selected, so the cursor position is
  // used instead.
  int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return ToCodePoints(line_->text(), start);
}

int EditFieldWidget::SelLength() const {
  if (InArea()) {
    QTextCursor c = area_->textCursor();
    QString t = area_->toPlainText();
    return ToCodePoints(t, c.selectionEnd()) - ToCodePoints(t, c.selectionStart());
  }
  if (!line_->hasSelectedText()) return 0;
  QString t = line_->text();
  return ToCodePoints(t, line_->selectionEnd()) - ToCodePoints(t, line_->selectionStart());
}

void EditFieldWidget::Select(int start, int length) {
  QString t = InArea() ? area_->toPlainText() : line_->text();
  // Start and length are clamped to the text's code points. For example, with 5 code points,
  // Select(3, 10) selects 2 characters, and Select(-1, 2) starts at 0.
  int total = ToCodePoints(t, static_cast<int>(t.size()));
  start = std::clamp(start, 0, total);
  length = std::clamp(length, 0, total - start);
  int from = ToUnits(t, start);
  int to = ToUnits(t, start + length);
  if (InArea()) {
    QTextCursor c = area_->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    area_->setTextCursor(c);
  } else if (length == 0) {
    // Clears the old selection before the cursor moves, so the line edit ends with a bare
    // insertion point.
    line_->deselect();
    line_->setCursorPosition(from);
  } else {
    line_->setSelection(from, to - from);
  }
}

String EditFieldWidget::SelText() const {
  if (InArea()) {
    QString s = area_->textCursor().selectedText();
    // QTextCursor::selectedText marks block ends with U+2029 and soft breaks with U+2028. Both
    // become program line ends here.
    s.replace(QChar::ParagraphSeparator, u'\n');
    s.replace(QChar::LineSeparator, u'\n');
    return ToProgram(s);
  }
  return ToProgram(line_->selectedText());
}

void EditFieldWidget::ReplaceSelection(const String& text) {
  QString insert = FromProgram(text);
  if (InArea()) {
    QTextCursor c = area_->textCursor();
    // Inserting into the area's cursor replaces its selection. Setting the cursor back then leaves
    // the insertion point after the new text.
    c.insertText(insert);
    area_->setTextCursor(c);
    return;
  }
  QString t = line_->text();
  int from = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  int to = line_->hasSelectedText() ? line_->selectionEnd() : from;
  line_->setText(t.left(from) + insert + t.mid(to));
  // The insertion point ends after the inserted text, measured in UTF-16 units like the rest of
  // the line edit's positions.
  line_->setCursorPosition(from + static_cast<int>(insert.size()));
}

// The style is kept as the base that StyleOf fills in. The colour is set in all three palette
// groups so that inactive and disabled fields keep the text colour.
void EditFieldWidget::SetFieldStyle(const StyledRun& style, const QFont& font) {
  fieldStyle_ = style;
  line_->setFont(font);
  area_->setFont(font);
  for (QWidget* editor : {static_cast<QWidget*>(line_), static_cast<QWidget*>(area_)}) {
    QPalette p = editor->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      p.setColor(group, QPalette::Text, ToQColor(style.color));
    }
    editor->setPalette(p);
  }
}

void EditFieldWidget::SetBackColor(Color c) {
  for (QWidget* editor : {static_cast<QWidget*>(line_), static_cast<QWidget*>(area_)}) {
    QPalette p = editor->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      p.setColor(group, QPalette::Base, ToQColor(c));
    }
    editor->setPalette(p);
  }
}

void EditFieldWidget::SetAlignment(int alignment) {
  alignment_ = alignment;
  line_->setAlignment(Horizontal(alignment) | Qt::AlignVCenter);
  ApplyAreaAlignment();
}

void EditFieldWidget::ApplyAreaAlignment() {
  QTextDocument* doc = area_->document();
  // Setting the document's default option lays the whole text out again at once, even inside
  // an edit block and even when nothing changed: only when the alignment is a new one.
  QTextOption option = doc->defaultTextOption();
  // Only a different alignment resets the default option. The merge below still aligns every
  // existing block each time.
  if (option.alignment() != Horizontal(alignment_)) {
    option.setAlignment(Horizontal(alignment_));
    doc->setDefaultTextOption(option);
  }
  QTextCursor c(doc);
  c.select(QTextCursor::Document);
  QTextBlockFormat f;
  f.setAlignment(Horizontal(alignment_));
  c.mergeBlockFormat(f);
}

void EditFieldWidget::SetBorder(bool v) {
  line_->setFrame(v);
  area_->setFrameShape(v ? QFrame::StyledPanel : QFrame::NoFrame);
}

void EditFieldWidget::SetScrollBars(bool horizontal, bool vertical) {
  horizontalBar_ = horizontal;
  area_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  area_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  ApplyWrap();
}

void EditFieldWidget::ApplyWrap() {
  // Lines wrap at the widget's width only in a multi-line field without a horizontal bar. A
  // single-line area always has both bars off, whatever SetScrollBars asked for.
  area_->setLineWrapMode(multiLine_ && !horizontalBar_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  if (!multiLine_) {
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

void EditFieldWidget::SetReadOnly(bool v) {
  line_->setReadOnly(v);
  area_->setReadOnly(v);
}

void EditFieldWidget::SetPassword(bool v) {
  line_->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}

void EditFieldWidget::SetSealed(bool v) {
  line_->SetSealed(v);
}

void EditFieldWidget::SetAcceptTabs(bool v) {
  area_->setTabChangesFocus(!v);
}

void EditFieldWidget::SetLimit(int limit) {
  limit_ = std::max(0, limit);
  // Even with no limit (0 or less), the line edit stays held to kMaxLineCharacters. A limit above
  // that is cut to it.
  line_->setMaxLength(limit_ > 0 ? std::min(limit_, kMaxLineCharacters) : kMaxLineCharacters);
}

void EditFieldWidget::SetMask(const String& mask) {
  mask_ = EditMask(mask);
  QValidator* old = const_cast<QValidator*>(line_->validator());
  // The new validator is created before the old one is deleted, so the line edit never points at a
  // freed validator. An empty mask removes validation.
  line_->setValidator(mask_.Empty() ? nullptr : new MaskValidator(mask_, this));
  delete old;
}

void EditFieldWidget::SetFocusRing(bool v) {
  line_->setAttribute(Qt::WA_MacShowFocusRect, v);
  area_->setAttribute(Qt::WA_MacShowFocusRect, v);
}

QString EditFieldWidget::Filter(const QString& insert) const {
  QString text = area_->toPlainText();
  QTextCursor c = area_->textCursor();
  QString result = insert;
  const int limit = limit_ > 0 ? std::min(limit_, kMaxTypedCharacters) : kMaxTypedCharacters;
  // UTF-16 units are never fewer than code points: a text this short fits without counting.
  if (text.size() + insert.size() > limit) {
    int kept = ToCodePoints(text, static_cast<int>(text.size())) -
               (ToCodePoints(text, c.selectionEnd()) - ToCodePoints(text, c.selectionStart()));
    int room = std::max(0, limit - kept);
    result = result.left(ToUnits(result, room));
  }
  if (multiLine_ && !result.isEmpty()) {
    // A surrogate pair is never split.
    qsizetype room = UnbrokenRoom(text, c.selectionStart(), c.selectionEnd(), result, kMaxUnbrokenCharacters);
    // If the cut falls on a low surrogate, it moves back one unit so the pair stays whole.
    if (room > 0 && room < result.size() && result[room].isLowSurrogate()) --room;
    result = result.left(room);
  }
  // The excess is refused, and heard: what was there stays.
  if (result.size() < insert.size()) Beep();
  if (!mask_.Empty()) {
    QString after = text.left(c.selectionStart()) + result + text.mid(c.selectionEnd());
    // The mask is checked against the whole text as it would be after the edit. A refusal discards
    // the insertion entirely, not just its tail.
    if (!mask_.Accepts(after.toStdString())) return QString();
  }
  return result;
}

QTextCharFormat EditFieldWidget::FormatOf(const StyledRun& style) {
  QTextCharFormat f;
  f.setFontFamilies(QStringList{QString::fromStdString(style.font)});
  // Any point size is removed so that the pixel size decides the size.
  f.clearProperty(QTextFormat::FontPointSize);
  f.setProperty(QTextFormat::FontPixelSize, style.size);
  f.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(style.italic);
  f.setFontUnderline(style.underline);
  f.setForeground(ToQColor(style.color));
  return f;
}

StyledRun EditFieldWidget::StyleOf(const QTextCharFormat& f) const {
  // Starts from the field's style, so any property a fragment does not set keeps the field's
  // value. A point size is rounded to whole pixels, and any weight from DemiBold up counts as
  // bold.
  StyledRun s = fieldStyle_;
  s.text.clear();
  if (f.hasProperty(QTextFormat::FontFamilies)) {
    QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty()) s.font = families.first().toStdString();
  }
  if (f.hasProperty(QTextFormat::FontPixelSize)) {
    s.size = f.intProperty(QTextFormat::FontPixelSize);
  } else if (f.hasProperty(QTextFormat::FontPointSize)) {
    s.size = qRound(f.fontPointSize());
  }
  if (f.hasProperty(QTextFormat::FontWeight)) s.bold = f.fontWeight() >= QFont::DemiBold;
  if (f.hasProperty(QTextFormat::FontItalic)) s.italic = f.fontItalic();
  if (f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)) {
    s.underline = f.fontUnderline();
  }
  if (f.hasProperty(QTextFormat::ForegroundBrush)) {
    QColor c = f.foreground().color();
    s.color = Color(c.red(), c.green(), c.blue());
  }
  return s;
}

std::vector<StyledRun> EditFieldWidget::SelectionStyles() const {
  // The line edit has a single style, the field's own.
  if (!InArea()) return {fieldStyle_};
  QTextCursor c = area_->textCursor();
  // With nothing selected, the answer is the format the next typed character would get.
  if (!c.hasSelection()) return {StyleOf(area_->currentCharFormat())};
  int from = c.selectionStart();
  int to = c.selectionEnd();
  std::vector<StyledRun> styles;
  for (QTextBlock b = area_->document()->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      if (frag.position() + frag.length() <= from || frag.position() >= to) continue;
      StyledRun s = StyleOf(frag.charFormat());
      // Neighbouring fragments with the same style merge, so the result lists the changes of style
      // across the selection in order.
      if (styles.empty() || !styles.back().SameStyle(s)) styles.push_back(s);
    }
  }
  if (styles.empty()) styles.push_back(StyleOf(area_->currentCharFormat()));
  return styles;
}

bool EditFieldWidget::StyleSelection(const std::function<bool(const StyledRun&)>& has,
                                     const std::function<void(QTextCharFormat&)>& set) {
  if (!InArea()) return false;
  QTextCharFormat f;
  set(f);
  bool selection = area_->textCursor().hasSelection();
  bool changes = false;
  if (selection) {
    // Merging happens only when some run of the selection lacks the style. With no selection, the
    // format is merged for the text typed next, and the result is false.
    for (const auto& s : SelectionStyles()) changes = changes || !has(s);
  }
  if (!selection || changes) area_->mergeCurrentCharFormat(f);
  return changes;
}

void EditFieldWidget::StyleAllText(const std::function<void(QTextCharFormat&)>& set) {
  QTextCharFormat f;
  set(f);
  QTextCursor all(area_->document());
  all.select(QTextCursor::Document);
  all.mergeCharFormat(f);
  // The current format is also changed, so text typed next matches the whole text.
  area_->mergeCurrentCharFormat(f);
}

StyledDocument EditFieldWidget::Document() const {
  StyledDocument doc;
  if (!InArea()) {
    StyledRun run = fieldStyle_;
    run.text = Text();
    doc.Append(run);
    return doc;
  }
  for (QTextBlock b = area_->document()->begin(); b.isValid(); b = b.next()) {
    // A block with no fragments still gets the block's own character format as the style for its
    // line end.
    StyledRun last = StyleOf(b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment frag = it.fragment();
      QString text = frag.text();
      text.replace(QChar::LineSeparator, u'\n');
      // Object replacement characters, which stand for embedded objects, are dropped. Soft line
      // breaks become program line ends.
      text.remove(QChar::ObjectReplacementCharacter);
      last = StyleOf(frag.charFormat());
      last.text = ToProgram(text);
      doc.Append(last);
    }
    // Between blocks, a "\r" run with the style of the block's last fragment. No "\r" follows the
    // last block.
    if (b.next().isValid()) {
      last.text = "\r";
      doc.Append(last);
    }
  }
  return doc;
}

void EditFieldWidget::LoadDocument(const StyledDocument& doc) {
  area_->clear();
  QTextCursor c(area_->document());
  // One edit block: the document is laid out once at its end, not after every run (a writing
  // of many short runs in one paragraph would otherwise be laid out again at each insertion).
  c.beginEditBlock();
  // FromProgram turns each "\r" into "\n", which insertText turns into a new block with the run's
  // format.
  for (const auto& run : doc.runs) c.insertText(FromProgram(run.text), FormatOf(run));
  c.endEditBlock();
  ApplyAreaAlignment();
  // Leaves the insertion point at the start, with nothing selected.
  area_->moveCursor(QTextCursor::Start);
}

void EditFieldWidget::Copy() {
  if (InArea()) {
    area_->copy();
  } else if (!line_->Sealed()) {
    // A sealed line edit gives the clipboard nothing.
    line_->copy();  // a password field gives nothing
  }
}

void EditFieldWidget::Paste() {
  if (InArea()) {
    area_->paste();
  } else if (!line_->isReadOnly()) {
    line_->paste();
  }
}

int EditFieldWidget::ScrollLine() const {
  if (!InArea()) return 0;
  QAbstractTextDocumentLayout* layout = area_->document()->documentLayout();
  qreal y = area_->verticalScrollBar()->value();
  int line = 0;
  for (QTextBlock b = area_->document()->begin(); b.isValid(); b = b.next()) {
    // Visual lines are counted across all blocks. The answer is the first line whose middle lies
    // below the scroll bar's value.
    qreal top = layout->blockBoundingRect(b).top();
    QTextLayout* tl = b.layout();
    for (int i = 0; i < tl->lineCount(); ++i, ++line) {
      QTextLine l = tl->lineAt(i);
      if (top + l.y() + l.height() / 2 > y) return line;
    }
  }
  // When no line is below the value, the answer is the last line (0 for an empty text).
  return std::max(0, line - 1);
}

void EditFieldWidget::ScrollToLine(int line) {
  if (!InArea()) return;
  line = std::max(0, line);
  QAbstractTextDocumentLayout* layout = area_->document()->documentLayout();
  qreal target = 0;
  int n = 0;
  // The target is the top of the requested line. A line past the end stops at the top of the last
  // line.
  for (QTextBlock b = area_->document()->begin(); b.isValid() && n <= line; b = b.next()) {
    qreal top = layout->blockBoundingRect(b).top();
    QTextLayout* tl = b.layout();
    for (int i = 0; i < tl->lineCount() && n <= line; ++i, ++n) target = top + tl->lineAt(i).y();
  }
  if (line == 0) target = 0;
  area_->verticalScrollBar()->setValue(qRound(target));
}

}  // namespace fw
