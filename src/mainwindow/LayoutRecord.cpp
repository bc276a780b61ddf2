/*
 * Turns one layout row and the class description of its object into the ordered item list of a
 * designer property record, and encodes that list. Items first sorts the class into a kind by
 * walking its base chain. It starts controls and panels from a fixed head of common keys, then
 * lays the nearest class defaults (skipped for panels) and then the row's own items over that
 * head, so later layers replace earlier values in place. Each item is then mapped to its property
 * key in the class, and the list is stably sorted by key before Encode hands it to a
 * RecordBuilder.
 */
#include "mainwindow/LayoutRecord.h"

#include <algorithm>
#include <map>

#include "framework/RecordBuilder.h"

namespace pd {
namespace {

using fw::Color;
using fw::String;
using Items = std::vector<LayoutItem>;

// Only Control and Panel get a head of common keys; Timer and Plain objects start from nothing.
enum class Kind { Control, Panel, Timer, Plain };

// Matches by name on the class itself and then on each base until a null base ends the chain, so a
// class counts as deriving from itself.
bool Derives(const fw::ClassInfo& cls, const String& name) {
  for (const fw::ClassInfo* c = &cls; c != nullptr; c = c->Base()) {
    if (c->Name() == name) return true;
  }
  return false;
}

Kind KindOf(const fw::ClassInfo& cls) {
  // The order of the tests matters: Timer is checked before the others, and a class whose chain
  // holds both ContainerControl and RectControl counts as a Panel.
  if (Derives(cls, "Timer")) return Kind::Timer;
  if (Derives(cls, "ContainerControl")) return Kind::Panel;
  if (Derives(cls, "RectControl")) return Kind::Control;
  return Kind::Plain;
}

LayoutItem S(const char* property, const char* value) {
  return {property, String(value)};
}
LayoutItem I(const char* property, int32_t value) {
  return {property, value};
}
LayoutItem B(const char* property, bool value) {
  return {property, value};
}
// The colour comes as 0xRRGGBB, for example 0xFF0000 for red, and becomes a Color through
// Color::FromHex.
LayoutItem C(const char* property, uint32_t rrggbb) {
  return {property, Color::FromHex(rrggbb)};
}

// The values every record of a class writes unless its row says otherwise: the record keys of
// the class with the values the layout tables give all objects of that class.
const std::map<String, Items>& ClassDefaults() {
  // Built on the first call and kept for the program's life. It is keyed by the exact names
  // ClassInfo::Name returns, so a class missing here falls back to its nearest listed base through
  // DefaultsFor.
  static const std::map<String, Items> table = {
      {"Canvas",
       {B("AcceptFocus", false), B("AcceptTabs", false), B("UseFocusRing", false),
        B("EraseBackground", true)}},
      {"StaticText",
       {S("Text", ""), I("TextAlign", 0), C("TextColor", 0x000000), S("TextFont", "System"),
        I("TextSize", 12), B("Bold", false), B("Italic", false), B("Underline", false), B("MultiLine", false),
        S("DataSource", ""), S("DataField", "")}},
      {"EditField",
       {S("Text", ""),
        B("Border", true),
        B("MultiLine", false),
        B("ReadOnly", false),
        B("Password", false),
        B("Styled", false),
        B("AcceptTabs", false),
        C("TextColor", 0x000000),
        C("BackColor", 0xFFFFFF),
        B("ScrollBarHorizontal", false),
        B("ScrollBarVertical", false),
        S("TextFont", "System"),
        I("TextSize", 12),
        B("Bold", false),
        B("Italic", false),
        B("Underline", false),
        I("LimitText", 0),
        B("UseFocusRing", false),
        S("DataSource", ""),
        S("DataField", ""),
        I("Alignment", 0),
        S("Format", ""),
        S("Mask", "")}},
      {"Listbox",
       {S("TextFont", "System"),
        I("TextSize", 12),
        B("Bold", false),
        B("Italic", false),
        B("Underline", false),
        I("ColumnCount", 1),
        S("ColumnWidths", ""),
        B("Hierarchical", false),
        B("EnableDrag", false),
        B("EnableDragReorder", false),
        I("SelectionType", 0),
        S("InitialValue", ""),
        B("HasHeading", false),
        B("UseFocusRing", false),
        I("HeadingIndex", -1),
        B("ScrollBarHorizontal", false),
        B("ScrollBarVertical", true),
        S("DataSource", ""),
        S("DataField", ""),
        I("GridLinesHorizontal", 0),
        I("GridLinesVertical", 0),
        I("DefaultRowHeight", -1),
        B("ColumnsResizable", false),
        B("RequiresSelection", false),
        B("AutoHideScrollbars", true),
        I("_ScrollWidth", -1),
        I("_ScrollOffset", 0)}},
      {"CheckBox",
       {S("Caption", ""), B("Value", false), S("TextFont", "System"), I("TextSize", 12), B("Bold", false),
        B("Italic", false), B("Underline", false), S("DataSource", ""), S("DataField", "")}},
      {"Slider",
       {I("Minimum", 0), I("Value", 0), I("Maximum", 100), I("LineStep", 1), I("PageStep", 1),
        B("LiveScroll", true)}},
      {"Rectangle",
       {C("FillColor", 0xFFFFFF), I("BorderWidth", 1), C("TopLeftColor", 0x000000),
        C("BottomRightColor", 0x000000)}},
      {"Oval", {C("FillColor", 0xFFFFFF), I("BorderWidth", 1), C("BorderColor", 0x000000)}},
      {"RoundRectangle",
       {C("FillColor", 0xFFFFFF), I("BorderWidth", 1), C("BorderColor", 0x000000), I("OvalWidth", 10),
        I("OvalHeight", 10)}},
      // The page panel's own Enabled (key 20), not the control's (17).
      {"PagePanel", {B("Enabled", true), I("Value", 0), I("PanelCount", 1)}},
      {"BevelButton",
       {S("Caption", ""), I("CaptionAlign", 3), I("CaptionPlacement", 1), I("CaptionDelta", 0),
        I("IconAlign", 0), I("IconDX", 0), I("IconDY", 0), I("Bevel", 0), I("HasMenu", 0), B("Value", false),
        I("MenuValue", 0), I("ButtonType", 0), B("AcceptFocus", false), S("TextFont", "System"),
        I("TextSize", 12), B("Bold", false), B("Italic", false), B("Underline", false)}},
      {"PopupArrow", {I("Facing", 0)}},
      {"Timer", {I("Mode", 0), I("Period", 1000)}},
      {"PDPreferences",
       {B("writeEnabled", false), B("drawEnabled", false), B("paintEnabled", false), B("musicEnabled", false),
        B("gamesEnabled", false), B("calculatorEnabled", false), B("dictionaryEnabled", false),
        B("allowPrinting", false), B("soundEnabled", false), B("startupAutomatically", false),
        B("speechHints", false), B("flashcardsEnabled", false), B("UseStandardSecurity", false),
        B("UseEnhancedSecurity", false), B("KidFriendlyCursor", false), B("cameraEnabled", false)}},
  };
  // Callers may keep the reference, since the table is a function-local static.
  return table;
}

// The defaults of the nearest class in the chain that has some (a PDSliderClass writes a
// Slider's items, a DrawingCanvas a Canvas's).
const Items& DefaultsFor(const fw::ClassInfo& cls) {
  // An empty list for classes that have no listed class anywhere in their chain; it is static so
  // the returned reference never dangles.
  static const Items none;
  for (const fw::ClassInfo* c = &cls; c != nullptr; c = c->Base()) {
    auto it = ClassDefaults().find(c->Name());
    // The first match wins and its list is used whole; the defaults of a further base are not
    // merged in.
    if (it != ClassDefaults().end()) return it->second;
  }
  return none;
}

// Replaces the value of an item with the same property name where it already stands, keeping its
// place, else appends the item. For example, a head's Enabled true overwritten by a row's Enabled
// false stays at the head's position until the sort.
void Set(Items& items, const LayoutItem& item) {
  for (auto& existing : items) {
    if (existing.property == item.property) {
      existing.value = item.value;
      return;
    }
  }
  items.push_back(item);
}

// Common keys of every control. Index is always kNoIndex here, and InitialParent, though listed
// last, is moved behind the class items by its key override in Items.
Items ControlHead(const LayoutRow& row) {
  return {S("Name", row.name.c_str()),
          I("Index", fw::kNoIndex),
          I("TabPanelIndex", row.page),
          S("HelpTag", ""),
          B("Visible", true),
          I("Left", row.left),
          I("Top", row.top),
          I("Width", row.width),
          I("Height", row.height),
          B("Enabled", true),
          B("AutoDeactivate", true),
          B("LockLeft", false),
          B("LockTop", false),
          B("LockRight", false),
          B("LockBottom", false),
          S("InitialParent", row.parent.c_str())};
}

// Common keys of a container; unlike ControlHead it writes no Name or Index, and its InitialParent
// keeps the key the class gives it.
Items PanelHead(const LayoutRow& row) {
  return {B("Visible", true),           I("Left", row.left),     I("Top", row.top),
          I("Width", row.width),        I("Height", row.height), S("InitialParent", row.parent.c_str()),
          I("TabPanelIndex", row.page), B("LockLeft", false),    B("LockTop", false),
          B("LockRight", false),        B("LockBottom", false),  B("Enabled", true),
          B("AutoDeactivate", true),    B("AcceptFocus", false), B("AcceptTabs", false),
          B("UseFocusRing", false),     S("HelpTag", ""),        B("EraseBackground", true)};
}

}  // namespace

std::vector<LayoutItem> LayoutRecord::Items(const LayoutRow& row, const fw::ClassInfo& cls) {
  const Kind kind = KindOf(cls);
  std::vector<LayoutItem> items;
  // Timer and Plain start from an empty list, so they write only their class defaults and the
  // row's items.
  if (kind == Kind::Control) items = ControlHead(row);
  if (kind == Kind::Panel) items = PanelHead(row);
  // Panels write only the container keys and their row's own items.
  if (kind != Kind::Panel) {
    for (const auto& item : DefaultsFor(cls)) Set(items, item);
  }
  // Row items go last so they win over both the head and the defaults; a property that neither of
  // those wrote is appended.
  for (const auto& item : row.items) Set(items, item);

  std::vector<std::pair<int, LayoutItem>> keyed;
  for (auto& item : items) {
    int key = cls.KeyOf(item.property);
    // Any property the class does not know stops the whole row. For example, row Slider1 of class
    // PDSliderClass with an unknown item X gives "Slider1: PDSliderClass has no property X".
    if (key < 0) throw fw::RecordError(row.name + ": " + cls.Name() + " has no property " + item.property);
    // A control's container comes last, after its class's items.
    if (kind == Kind::Control && item.property == "InitialParent") key = 1 << 30;
    // Moves each item out; items is not read again after this loop.
    keyed.emplace_back(key, std::move(item));
  }
  // The sort is stable, so items that share a key keep the head, defaults, row order that Set gave
  // them.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LayoutItem> ordered;
  ordered.reserve(keyed.size());
  // Drops the keys, leaving the items in record order.
  for (auto& k : keyed) ordered.push_back(std::move(k.second));
  return ordered;
}

// A RecordError thrown by Items reaches the caller before the builder is given any item.
fw::Bytes LayoutRecord::Encode(const LayoutRow& row, const fw::ClassInfo& cls) {
  fw::RecordBuilder builder(cls);
  for (const auto& item : Items(row, cls)) builder.Item(item.property, item.value);
  return builder.Bytes();
}

}  // namespace pd
