/*
 * Implements the EditField control on top of an EditFieldWidget, which holds the text, selection
 * and styles. Setters store each property in a member and push it to the widget, and the
 * constructor pushes the initial members. The widget's signals come back through callbacks into
 * ContentMaybeChanged and SelectionMaybeChanged. These compare with the last reported text and
 * selection, and raise TextChange or SelChange only on a real difference. Code-driven changes run
 * inside a Quiet scope that mutes those callbacks and then compare once, so each such change
 * raises at most one event of each kind.
 */
#include "framework/EditField.h"

#include <QApplication>
#include <QTextCharFormat>

#include "framework/EditFieldWidget.h"

namespace fw {

namespace {
int EffectiveSize(int size) {
  // A size of 0 or less means the default of 12 pixels.
  return size > 0 ? size : 12;
}

// While code changes the field, the widget's many intermediate signals are not reported; the
// field compares once when the change is complete.
class Quiet {
 public:
  // A depth counter rather than a flag, so nested quiet scopes stay quiet until the outermost one
  // ends.
  explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
  ~Quiet() { --depth_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& depth_;
};
}  // namespace

EditField::EditField() : box_(new EditFieldWidget()) {
  SetWidget(box_);
  box_->ForwardPassedKeys();
  box_->SetCallbacks({
      [this] { ContentMaybeChanged(); },
      [this] { SelectionMaybeChanged(); },
      [this](const String& key) {
        // The widget discards the key when the KeyDown handler returns true. discard stays false
        // unless the handler sets it.
        bool discard = false;
        RunEventMethod([&] { discard = Event_KeyDown(key); });
        return discard;
      },
      [this](bool in) {
        // in is true when the widget gained focus.
        RunEventMethod([this, in] {
          if (in) {
            Event_GotFocus();
          } else {
            Event_LostFocus();
          }
        });
      },
  });
  // Pushes the members' initial values, so the widget starts in the same state the getters report.
  box_->SetBorder(border_);
  box_->SetBackColor(backColor_);
  box_->SetAlignment(alignment_);
  box_->SetAcceptTabs(acceptTabs_);
  box_->SetFocusRing(useFocusRing_);
  UpdateFont();
}

EditField::~EditField() {
  box_->Detach();
}

const ClassInfo& EditField::Class() {
  // Entries are read by position, and the trailing comment gives each entry's hex record key,
  // counted on from RectControl's properties. Inserting or removing an entry therefore shifts
  // every later key. Unwritten entries hold positions that records never set.
  static const ClassInfo info("EditField", &RectControl::Class(),
                              {
                                  Prop("Text", &EditField::SetText),                                // 20
                                  Unwritten("_editfield21"),                                        // 21
                                  Prop("Border", &EditField::SetBorder),                            // 22
                                  Prop("MultiLine", &EditField::SetMultiLine),                      // 23
                                  Prop("ReadOnly", &EditField::SetReadOnly),                        // 24
                                  Prop("Password", &EditField::SetPassword),                        // 25
                                  Prop("Styled", &EditField::SetStyled),                            // 26
                                  Prop("AcceptTabs", &EditField::SetAcceptTabs),                    // 27
                                  Prop("TextColor", &EditField::SetTextColor),                      // 28
                                  Prop("BackColor", &EditField::SetBackColor),                      // 29
                                  Prop("ScrollBarHorizontal", &EditField::SetScrollBarHorizontal),  // 2a
                                  Prop("ScrollBarVertical", &EditField::SetScrollBarVertical),      // 2b
                                  Unwritten("_editfield2c"),                                        // 2c
                                  Prop("TextFont", &EditField::SetTextFont),                        // 2d
                                  Prop("TextSize", &EditField::SetTextSize),                        // 2e
                                  Prop("Bold", &EditField::SetBold),                                // 2f
                                  Prop("Italic", &EditField::SetItalic),                            // 30
                                  Prop("Underline", &EditField::SetUnderline),                      // 31
                                  Unwritten("_editfield32"),                                        // 32
                                  Unwritten("_editfield33"),                                        // 33
                                  Unwritten("_editfield34"),                                        // 34
                                  Prop("LimitText", &EditField::SetLimitText),                      // 35
                                  Unwritten("_editfield36"),
                                  Unwritten("_editfield37"),
                                  Unwritten("_editfield38"),
                                  Unwritten("_editfield39"),
                                  Unwritten("_editfield3a"),
                                  Unwritten("_editfield3b"),
                                  Unwritten("_editfield3c"),
                                  Unwritten("_editfield3d"),
                                  Unwritten("_editfield3e"),
                                  Unwritten("_editfield3f"),
                                  Unwritten("_editfield40"),
                                  Unwritten("_editfield41"),                          // 41
                                  Prop("UseFocusRing", &EditField::SetUseFocusRing),  // 42
                                  Prop("DataSource", &EditField::SetDataSource),      // 43
                                  Prop("DataField", &EditField::SetDataField),        // 44
                                  Prop("Alignment", &EditField::SetAlignment),        // 45
                                  Unwritten("_editfield46"),                          // 46
                                  Prop("Format", &EditField::SetFormat),              // 47
                                  Unwritten("_editfield48"),                          // 48
                                  Prop("Mask", &EditField::SetMask),                  // 49
                                  Prop("Secret", &EditField::SetSecret),              // 4a
                              },
                              {
                                  Ev<void()>("TextChange"),
                                  Ev<void()>("SelChange"),
                              });
  return info;
}

// --- events -------------------------------------------------------------------------------

void EditField::ContentMaybeChanged() {
  // Quiet scopes mute this, and their callers call it again once the change is complete.
  if (quiet_ > 0) return;
  String text = box_->Text();
  // Only a real change raises TextChange, so signals that leave the text as it was are dropped.
  if (text == lastText_) return;
  lastText_ = text;
  RaiseEvent<void>("TextChange");
}

void EditField::SelectionMaybeChanged() {
  if (quiet_ > 0) return;
  int start = box_->SelStart();
  int length = box_->SelLength();
  // Both start and length are compared, so moving the caret and resizing the selection each count
  // as a change.
  if (start == lastSelStart_ && length == lastSelLength_) return;
  lastSelStart_ = start;
  lastSelLength_ = length;
  RaiseEvent<void>("SelChange");
}

void EditField::StyleChanged(bool changed) {
  if (!changed) return;
  // Styling leaves the plain text unchanged, so the text comparison would miss it and the widget's
  // answer decides instead. lastText_ is refreshed to keep the next comparison exact.
  lastText_ = box_->Text();
  RaiseEvent<void>("TextChange");
}

// --- text and selection ---------------------------------------------------------------------

String EditField::Text() const {
  return box_->Text();
}

void EditField::SetText(const String& text) {
  {
    Quiet q(quiet_);
    // An equal text leaves the widget untouched.
    if (text != box_->Text()) box_->SetText(text);
  }
  ContentMaybeChanged();
  // Replacing the text may move the selection too, so both are compared.
  SelectionMaybeChanged();
}

int EditField::SelStart() const {
  return box_->SelStart();
}

void EditField::SetSelStart(int start) {
  {
    Quiet q(quiet_);
    // This sets a zero-length selection at start, so setting SelStart collapses any selection.
    box_->Select(start, 0);
  }
  SelectionMaybeChanged();
}

int EditField::SelLength() const {
  return box_->SelLength();
}

void EditField::SetSelLength(int length) {
  {
    Quiet q(quiet_);
    // Keeps the current start and extends the selection from it.
    box_->Select(box_->SelStart(), length);
  }
  SelectionMaybeChanged();
}

String EditField::SelText() const {
  return box_->SelText();
}

void EditField::SetSelText(const String& text) {
  {
    Quiet q(quiet_);
    box_->ReplaceSelection(text);
  }
  ContentMaybeChanged();
  SelectionMaybeChanged();
}

// --- appearance and behaviour -----------------------------------------------------------------

void EditField::SetBorder(bool v) {
  border_ = v;
  box_->SetBorder(v);
}

void EditField::SetMultiLine(bool v) {
  multiLine_ = v;
  UpdateMode();
}

void EditField::SetStyled(bool v) {
  styled_ = v;
  UpdateMode();
}

void EditField::SetPassword(bool v) {
  password_ = v;
  box_->SetPassword(v);
  UpdateMode();
}

void EditField::SetSecret(bool v) {
  secret_ = v;
  box_->SetSealed(v);
  UpdateMode();
}

void EditField::UpdateMode() {
  {
    Quiet q(quiet_);
    // Password and Secret force a single-line plain box. Otherwise, Styled alone gives a
    // single-line styled area and MultiLine gives a multi-line one. Example: a styled field with
    // neither password nor secret gets SetMode(true, false).
    const bool oneLine = password_ || secret_;
    box_->SetMode((multiLine_ || styled_) && !oneLine, multiLine_ && !oneLine);
  }
  // Both are compared after the switch, whatever it did to the text and selection.
  ContentMaybeChanged();
  SelectionMaybeChanged();
}

void EditField::SetReadOnly(bool v) {
  readOnly_ = v;
  box_->SetReadOnly(v);
}

void EditField::SetAcceptTabs(bool v) {
  acceptTabs_ = v;
  box_->SetAcceptTabs(v);
}

void EditField::SetBackColor(Color c) {
  backColor_ = c;
  box_->SetBackColor(c);
}

void EditField::SetScrollBarHorizontal(bool v) {
  scrollBarHorizontal_ = v;
  box_->SetScrollBars(scrollBarHorizontal_, scrollBarVertical_);
}

void EditField::SetScrollBarVertical(bool v) {
  scrollBarVertical_ = v;
  box_->SetScrollBars(scrollBarHorizontal_, scrollBarVertical_);
}

void EditField::SetLimitText(int n) {
  limitText_ = n;
  box_->SetLimit(n);
}

void EditField::SetUseFocusRing(bool v) {
  useFocusRing_ = v;
  box_->SetFocusRing(v);
}

void EditField::SetAlignment(int a) {
  alignment_ = a;
  // Signals from realigning are muted, and no event follows.
  Quiet q(quiet_);
  box_->SetAlignment(a);
}

void EditField::SetMask(const String& mask) {
  mask_ = mask;
  box_->SetMask(mask);
}

// The whole-field font and colour. In a styled field they apply to every character too (each
// may carry a style of its own) and to the text typed next.
void EditField::UpdateFont() {
  StyledRun style;
  style.font = textFont_;
  style.size = EffectiveSize(textSize_);
  style.bold = bold_;
  style.italic = italic_;
  style.underline = underline_;
  style.color = textColor_;
  QFont font = QApplication::font();
  // "System" and an empty name keep the application's default family.
  if (textFont_ != "System" && !textFont_.empty()) font.setFamilies({QString::fromStdString(textFont_)});
  // Uses pixel size, like the per-character formats set below.
  font.setPixelSize(style.size);
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  box_->SetFieldStyle(style, font);
}

void EditField::ApplyToAllText(const std::function<void(QTextCharFormat&)>& set) {
  // The whole-field style is updated first in every mode. Characters are restyled only when the
  // field is styled and the widget is in its area mode.
  UpdateFont();
  if (!styled_ || !box_->InArea()) return;
  {
    Quiet q(quiet_);
    box_->StyleAllText(set);
  }
  // Only the text is compared here, so restyling characters alone raises no TextChange.
  ContentMaybeChanged();
}

void EditField::SetTextColor(Color c) {
  textColor_ = c;
  ApplyToAllText([c](QTextCharFormat& f) { f.setForeground(QColor(c.r, c.g, c.b)); });
}

void EditField::SetTextFont(const String& font) {
  textFont_ = font;
  ApplyToAllText([font](QTextCharFormat& f) { f.setFontFamilies({QString::fromStdString(font)}); });
}

void EditField::SetTextSize(int size) {
  textSize_ = size;
  int px = EffectiveSize(size);
  ApplyToAllText([px](QTextCharFormat& f) { f.setProperty(QTextFormat::FontPixelSize, px); });
}

void EditField::SetBold(bool v) {
  bold_ = v;
  ApplyToAllText([v](QTextCharFormat& f) { f.setFontWeight(v ? QFont::Bold : QFont::Normal); });
}

void EditField::SetItalic(bool v) {
  italic_ = v;
  ApplyToAllText([v](QTextCharFormat& f) { f.setFontItalic(v); });
}

void EditField::SetUnderline(bool v) {
  underline_ = v;
  ApplyToAllText([v](QTextCharFormat& f) { f.setFontUnderline(v); });
}

// --- styles of the selection ------------------------------------------------------------------

bool EditField::SelBold() const {
  for (const auto& s : box_->SelectionStyles()) {
    // True only when every run is bold; an empty list of runs gives true.
    if (!s.bold) return false;
  }
  return true;
}

bool EditField::SelItalic() const {
  for (const auto& s : box_->SelectionStyles()) {
    if (!s.italic) return false;
  }
  return true;
}

bool EditField::SelUnderline() const {
  for (const auto& s : box_->SelectionStyles()) {
    if (!s.underline) return false;
  }
  return true;
}

Color EditField::SelTextColor() const {
  // Colour, font and size are taken from the first run of the selection.
  return box_->SelectionStyles().front().color;
}

String EditField::SelTextFont() const {
  return box_->SelectionStyles().front().font;
}

int EditField::SelTextSize() const {
  return box_->SelectionStyles().front().size;
}

void EditField::StyleSelection(const std::function<bool(const StyledRun&)>& has,
                               const std::function<void(QTextCharFormat&)>& set) {
  // A plain field has no per-character styles, so nothing is changed and no event is raised.
  if (!styled_) return;
  bool changed;
  {
    Quiet q(quiet_);
    // The widget gets both the test for the wanted style and the change to make. changed is its
    // answer to whether anything changed.
    changed = box_->StyleSelection(has, set);
  }
  StyleChanged(changed);
}

void EditField::SetSelBold(bool v) {
  StyleSelection([v](const StyledRun& s) { return s.bold == v; },
                 [v](QTextCharFormat& f) { f.setFontWeight(v ? QFont::Bold : QFont::Normal); });
}

void EditField::SetSelItalic(bool v) {
  StyleSelection([v](const StyledRun& s) { return s.italic == v; },
                 [v](QTextCharFormat& f) { f.setFontItalic(v); });
}

void EditField::SetSelUnderline(bool v) {
  StyleSelection([v](const StyledRun& s) { return s.underline == v; },
                 [v](QTextCharFormat& f) { f.setFontUnderline(v); });
}

void EditField::SetSelTextColor(Color c) {
  StyleSelection([c](const StyledRun& s) { return s.color == c; },
                 [c](QTextCharFormat& f) { f.setForeground(QColor(c.r, c.g, c.b)); });
}

void EditField::SetSelTextFont(const String& font) {
  StyleSelection([font](const StyledRun& s) { return s.font == font; },
                 [font](QTextCharFormat& f) { f.setFontFamilies({QString::fromStdString(font)}); });
}

void EditField::SetSelTextSize(int size) {
  // Sizes of 0 or less are ignored here, unlike TextSize, which maps them to 12.
  if (size <= 0) return;
  StyleSelection([size](const StyledRun& s) { return s.size == size; },
                 [size](QTextCharFormat& f) {
                   // A leftover point size is removed so that only the pixel size remains in the
                   // format.
                   f.clearProperty(QTextFormat::FontPointSize);
                   f.setProperty(QTextFormat::FontPixelSize, size);
                 });
}

void EditField::ToggleSelectionBold() {
  // Toggles against the whole selection: a partly bold selection becomes all bold, and an all-bold
  // one becomes not bold.
  SetSelBold(!SelBold());
}

void EditField::ToggleSelectionItalic() {
  SetSelItalic(!SelItalic());
}

void EditField::ToggleSelectionUnderline() {
  SetSelUnderline(!SelUnderline());
}

// --- saving and loading -----------------------------------------------------------------------

String EditField::StyledText() const {
  return box_->Document().Serialize();
}

void EditField::SetStyledText(const String& data) {
  std::optional<StyledDocument> doc = StyledDocument::Parse(data);
  // Unparsable data is taken as plain text. A plain field, or a widget not in its area mode, gets
  // the document's plain text, which drops its styles.
  if (!doc || !styled_ || !box_->InArea()) {
    SetText(doc ? doc->PlainText() : data);
    return;
  }
  // The serialized forms before and after are compared, so a change of styles alone also raises
  // TextChange.
  String before = StyledText();
  {
    Quiet q(quiet_);
    box_->LoadDocument(*doc);
  }
  if (StyledText() != before) {
    lastText_ = box_->Text();
    RaiseEvent<void>("TextChange");
  }
  SelectionMaybeChanged();
}

// --- clipboard and scrolling ------------------------------------------------------------------

void EditField::Copy() {
  box_->Copy();
}

void EditField::Paste() {
  box_->Paste();  // the widget's signals report the change
}

int EditField::ScrollPosition() const {
  return box_->ScrollLine();
}

void EditField::SetScrollPosition(int line) {
  box_->ScrollToLine(line);
}

}  // namespace fw
