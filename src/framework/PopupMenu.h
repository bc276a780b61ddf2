// A pop-up menu: a button that shows one of its rows and opens the list of rows when clicked.
// Designer keys from 20: InitialValue, ListIndex, TextFont, TextSize, Bold, Italic, Underline,
// DataSource, DataField.
//
// ListIndex is the chosen row, -1 for none. "Change" is raised when it really changes: by a
// choice in the menu, by code (SetListIndex; a row number outside 0 .. ListCount - 1 chooses
// none) and when the chosen row is removed. Applying a record raises nothing.
#pragma once

#include <any>
#include <vector>

#include "framework/RectControl.h"

namespace fw {

class PopupMenu : public RectControl {
 public:
  PopupMenu();
  ~PopupMenu() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  // Replaces the rows: one per line (CR, LF or CR LF).
  const String& InitialValue() const { return initialValue_; }
  void SetInitialValue(const String& v);

  void AddRow(const String& text);
  void InsertRow(int row, const String& text);
  void RemoveRow(int row);
  void DeleteAllRows();
  int ListCount() const { return static_cast<int>(rows_.size()); }
  // The text of a row; "" outside the rows.
  String List(int row) const;
  std::any RowTag(int row) const;
  void SetRowTag(int row, const std::any& tag);

  int ListIndex() const { return listIndex_; }
  void SetListIndex(int row);
  // The chosen row's text; "" with none.
  String Text() const { return List(listIndex_); }

  const String& TextFont() const { return textFont_; }
  void SetTextFont(const String& v);
  int TextSize() const { return textSize_; }
  void SetTextSize(int v);
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  bool Italic() const { return italic_; }
  void SetItalic(bool v);
  bool Underline() const { return underline_; }
  void SetUnderline(bool v);
  const String& DataSource() const { return dataSource_; }
  void SetDataSource(const String& v) { dataSource_ = v; }
  const String& DataField() const { return dataField_; }
  void SetDataField(const String& v) { dataField_ = v; }

  virtual void Event_Change() { RaiseEvent<void>("Change"); }

  // Framework: a choice made in the menu.
  void ChosenByUser(int row);

 private:
  void SyncWidget();
  void UpdateFont();
  String initialValue_;
  std::vector<String> rows_;
  std::vector<std::any> tags_;
  int listIndex_ = -1;
  String textFont_ = "System";
  int textSize_ = 0;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
  String dataSource_;
  String dataField_;
};

}  // namespace fw
