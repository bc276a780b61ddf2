// Turns a layout row into the designer property record of its class.
//
// Which items a record holds depends on the kind of object:
//   controls        Name, Index (kNoIndex), TabPanelIndex, HelpTag, Visible, Left, Top, Width,
//                   Height, Enabled, AutoDeactivate, LockLeft, LockTop, LockRight, LockBottom,
//                   then every record key of the control's class, and InitialParent last;
//   embedded panels Visible, Left, Top, Width, Height, InitialParent, TabPanelIndex, the four
//                   locks, Enabled, AutoDeactivate, AcceptFocus, AcceptTabs, UseFocusRing,
//                   HelpTag, EraseBackground, then the panel's own items from the row;
//   timers          Mode and Period;
//   plain objects   the record keys of their class (the settings record: its 16 switches).
// Every item starts from the value the layout tables give all objects of that class (visible,
// enabled, no locks, no help tag; a canvas erases its background and takes no focus; texts are
// not italic or underlined and have no data binding ...; see ClassDefaults in the .cpp) and the
// row's items replace those values or add items. Items are written in key order (controls:
// InitialParent last), so every record of one class lists its items in the same order.
#pragma once

#include <vector>

#include "framework/ClassInfo.h"
#include "framework/DesignerRecord.h"
#include "layout/LayoutRow.h"

namespace pd {

class LayoutRecord {
 public:
  // The record's items by property name, in record order. Throws fw::RecordError for an item
  // the class does not have.
  static std::vector<LayoutItem> Items(const LayoutRow& row, const fw::ClassInfo& cls);
  // The record's bytes. Throws fw::RecordError when an item does not fit the class.
  static fw::Bytes Encode(const LayoutRow& row, const fw::ClassInfo& cls);
};

}  // namespace pd
