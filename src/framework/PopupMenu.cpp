/*
 * Keeps a pop-up menu's rows, per-row tags and chosen row in the control and mirrors them into a
 * QComboBox. Each change to the rows or the choice goes through SyncWidget, which rebuilds or
 * retitles the combo's items and sets its current index with signals blocked. The combo's
 * activated signal comes back through ChosenByUser into SetListIndex. Change is raised through
 * RunEventMethod only after the widget has been synced, and only when the chosen row actually
 * changes or is lost.
 */
#include "framework/PopupMenu.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace fw {

PopupMenu::PopupMenu() {
  auto* combo = new QComboBox();
  combo->setFocusPolicy(Qt::TabFocus);
  // The control's own ListIndex is the truth; the widget only shows it and reports choices.
  QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                   [this](int row) { ChosenByUser(row); });
  SetWidget(combo);
  UpdateFont();
}

PopupMenu::~PopupMenu() {
  StopInput();
  // Cuts the connection whose lambda captures this, so a late activated signal cannot reach a menu
  // that is being destroyed.
  QObject::disconnect(Widget(), nullptr, Widget(), nullptr);
}

const ClassInfo& PopupMenu::Class() {
  static const ClassInfo info("PopupMenu", &RectControl::Class(),
                              {
                                  Prop("InitialValue", &PopupMenu::SetInitialValue),
                                  Prop("ListIndex", &PopupMenu::SetListIndex),
                                  Prop("TextFont", &PopupMenu::SetTextFont),
                                  Prop("TextSize", &PopupMenu::SetTextSize),
                                  Prop("Bold", &PopupMenu::SetBold),
                                  Prop("Italic", &PopupMenu::SetItalic),
                                  Prop("Underline", &PopupMenu::SetUnderline),
                                  Prop("DataSource", &PopupMenu::SetDataSource),
                                  Prop("DataField", &PopupMenu::SetDataField),
                              },
                              {Ev<void()>("Change")});
  return info;
}

void PopupMenu::SetInitialValue(const String& v) {
  initialValue_ = v;
  DeleteAllRows();
  size_t start = 0;
  // An empty string leaves no rows and a trailing line break adds none, but two breaks in a row
  // add an empty row; "a\r\nb\n" gives "a" (next start 1 + 2 = 3) and "b", then start reaches the
  // size and the loop ends.
  while (start < v.size()) {
    size_t end = v.find_first_of("\r\n", start);
    AddRow(v.substr(start, end == String::npos ? String::npos : end - start));
    if (end == String::npos) break;
    start = end + ((v[end] == '\r' && end + 1 < v.size() && v[end + 1] == '\n') ? 2 : 1);
  }
}

void PopupMenu::AddRow(const String& text) {
  rows_.push_back(text);
  tags_.emplace_back();
  SyncWidget();
}

void PopupMenu::InsertRow(int row, const String& text) {
  // Positions outside the rows are clamped, so a negative row inserts first and a large one
  // appends.
  row = std::clamp(row, 0, ListCount());
  rows_.insert(rows_.begin() + row, text);
  tags_.insert(tags_.begin() + row, std::any{});
  if (listIndex_ >= row) ++listIndex_;  // the chosen row moves down with its text
  SyncWidget();
}

void PopupMenu::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  rows_.erase(rows_.begin() + row);
  tags_.erase(tags_.begin() + row);
  // Removing the chosen row clears the choice and raises Change; removing a row above it only
  // shifts the index and raises nothing.
  bool lostChoice = row == listIndex_;
  if (lostChoice) {
    listIndex_ = -1;
  } else if (row < listIndex_) {
    --listIndex_;
  }
  SyncWidget();
  if (lostChoice) RunEventMethod([this] { Event_Change(); });
}

void PopupMenu::DeleteAllRows() {
  bool hadChoice = listIndex_ >= 0;
  rows_.clear();
  tags_.clear();
  listIndex_ = -1;
  SyncWidget();
  if (hadChoice) RunEventMethod([this] { Event_Change(); });
}

String PopupMenu::List(int row) const {
  return row >= 0 && row < ListCount() ? rows_[static_cast<size_t>(row)] : String();
}

std::any PopupMenu::RowTag(int row) const {
  return row >= 0 && row < ListCount() ? tags_[static_cast<size_t>(row)] : std::any{};
}

void PopupMenu::SetRowTag(int row, const std::any& tag) {
  if (row >= 0 && row < ListCount()) tags_[static_cast<size_t>(row)] = tag;
}

void PopupMenu::SetListIndex(int row) {
  if (row < 0 || row >= ListCount()) row = -1;
  // Choosing the row that is already chosen raises no Change.
  if (row == listIndex_) return;
  listIndex_ = row;
  SyncWidget();
  RunEventMethod([this] { Event_Change(); });
}

void PopupMenu::ChosenByUser(int row) {
  // A disabled menu refuses the choice and resyncs, so the combo shows ListIndex again.
  if (!IsEnabled()) {
    SyncWidget();
    return;
  }
  SetListIndex(row);
}

void PopupMenu::SetTextFont(const String& v) {
  textFont_ = v;
  UpdateFont();
}
void PopupMenu::SetTextSize(int v) {
  textSize_ = v;
  UpdateFont();
}
void PopupMenu::SetBold(bool v) {
  bold_ = v;
  UpdateFont();
}
void PopupMenu::SetItalic(bool v) {
  italic_ = v;
  UpdateFont();
}
void PopupMenu::SetUnderline(bool v) {
  underline_ = v;
  UpdateFont();
}

void PopupMenu::SyncWidget() {
  auto* combo = static_cast<QComboBox*>(Widget());
  QSignalBlocker block(combo);
  // Items are rebuilt only when the count differs; otherwise their texts are replaced in place. An
  // index of -1 leaves the combo showing no row.
  if (combo->count() != ListCount()) {
    combo->clear();
    for (const String& r : rows_) combo->addItem(QString::fromStdString(r));
  } else {
    for (int i = 0; i < ListCount(); ++i)
      combo->setItemText(i, QString::fromStdString(rows_[static_cast<size_t>(i)]));
  }
  combo->setCurrentIndex(listIndex_);
}

void PopupMenu::UpdateFont() {
  QFont font(QString::fromStdString(textFont_));
  // A TextSize of zero or less falls back to 12 pixels.
  font.setPixelSize(textSize_ > 0 ? textSize_ : 12);
  font.setBold(bold_);
  font.setItalic(italic_);
  font.setUnderline(underline_);
  Widget()->setFont(font);
}

}  // namespace fw
