/*
 * Turns a layout row into the ordered property items of a designer record and encodes them with
 * the record builder. The class's kind, found by walking its base chain, picks a head of position
 * and container items: controls and panels get one, timers and plain objects none. Class defaults
 * from the nearest listed ancestor follow, except for panels, and the row's own items then
 * override in place. Every property is mapped to the class's record key, and the items are sorted
 * by that key.
 */
#include "layout/LayoutRecord.h"

#include <algorithm>
#include <map>

#include "framework/RecordBuilder.h"

namespace pd {
namespace {

using fw::Color;
using fw::String;
using Items = std::vector<LayoutItem>;

enum class Kind { Control, Panel, Timer, Plain };

// Walks from the class up through its bases, so a class counts as deriving from itself.
bool Derives(const fw::ClassInfo& cls, const String& name) {
  for (const fw::ClassInfo* c = &cls; c != nullptr; c = c->Base()) {
    if (c->Name() == name) return true;
  }
  return false;
}

// The checks run in this order, so a class whose chain names both ContainerControl and RectControl
// is a Panel, and a Timer is never a Control.
Kind KindOf(const fw::ClassInfo& cls) {
  if (Derives(cls, "Timer")) return Kind::Timer;
  if (Derives(cls, "ContainerControl")) return Kind::Panel;
  if (Derives(cls, "RectControl")) return Kind::Control;
  return Kind::Plain;
}

using layout::Bool;
using layout::Int;
using layout::Rgb;
using layout::Str;

// The values every record of a class writes unless its row says otherwise: the record keys of
// the class with the values the layout tables give all objects of that class.
const std::map<String, Items>& ClassDefaults() {
  // Built once on first use and shared by every later lookup; its keys are class names matched
  // against each ancestor's name in DefaultsFor.
  static const std::map<String, Items> table = {
      {"Canvas",
       {Bool("AcceptFocus", false), Bool("AcceptTabs", false), Bool("UseFocusRing", false),
        Bool("EraseBackground", true)}},
      {"StaticText",
       {Str("Text", ""), Int("TextAlign", 0), Rgb("TextColor", 0x000000), Str("TextFont", "System"),
        Int("TextSize", 12), Bool("Bold", false), Bool("Italic", false), Bool("Underline", false), Bool("MultiLine", false),
        Str("DataSource", ""), Str("DataField", "")}},
      {"EditField",
       {Str("Text", ""),
        Bool("Border", true),
        Bool("MultiLine", false),
        Bool("ReadOnly", false),
        Bool("Password", false),
        Bool("Styled", false),
        Bool("AcceptTabs", false),
        Rgb("TextColor", 0x000000),
        Rgb("BackColor", 0xFFFFFF),
        Bool("ScrollBarHorizontal", false),
        Bool("ScrollBarVertical", false),
        Str("TextFont", "System"),
        Int("TextSize", 12),
        Bool("Bold", false),
        Bool("Italic", false),
        Bool("Underline", false),
        Int("LimitText", 0),
        Bool("UseFocusRing", false),
        Str("DataSource", ""),
        Str("DataField", ""),
        Int("Alignment", 0),
        Str("Format", ""),
        Str("Mask", "")}},
      {"Listbox",
       {Str("TextFont", "System"),
        Int("TextSize", 12),
        Bool("Bold", false),
        Bool("Italic", false),
        Bool("Underline", false),
        Int("ColumnCount", 1),
        Str("ColumnWidths", ""),
        Bool("Hierarchical", false),
        Bool("EnableDrag", false),
        Bool("EnableDragReorder", false),
        Int("SelectionType", 0),
        Str("InitialValue", ""),
        Bool("HasHeading", false),
        Bool("UseFocusRing", false),
        Int("HeadingIndex", -1),
        Bool("ScrollBarHorizontal", false),
        Bool("ScrollBarVertical", true),
        Str("DataSource", ""),
        Str("DataField", ""),
        Int("GridLinesHorizontal", 0),
        Int("GridLinesVertical", 0),
        Int("DefaultRowHeight", -1),
        Bool("ColumnsResizable", false),
        Bool("RequiresSelection", false),
        Bool("AutoHideScrollbars", true),
        Int("_ScrollWidth", -1),
        Int("_ScrollOffset", 0)}},
      {"CheckBox",
       {Str("Caption", ""), Bool("Value", false), Str("TextFont", "System"), Int("TextSize", 12), Bool("Bold", false),
        Bool("Italic", false), Bool("Underline", false), Str("DataSource", ""), Str("DataField", "")}},
      {"Slider",
       {Int("Minimum", 0), Int("Value", 0), Int("Maximum", 100), Int("LineStep", 1), Int("PageStep", 1),
        Bool("LiveScroll", true)}},
      {"Rectangle",
       {Rgb("FillColor", 0xFFFFFF), Int("BorderWidth", 1), Rgb("TopLeftColor", 0x000000),
        Rgb("BottomRightColor", 0x000000)}},
      {"Oval", {Rgb("FillColor", 0xFFFFFF), Int("BorderWidth", 1), Rgb("BorderColor", 0x000000)}},
      {"RoundRectangle",
       {Rgb("FillColor", 0xFFFFFF), Int("BorderWidth", 1), Rgb("BorderColor", 0x000000), Int("OvalWidth", 10),
        Int("OvalHeight", 10)}},
      // The page panel's own Enabled (key 20), not the control's (17).
      {"PagePanel", {Bool("Enabled", true), Int("Value", 0), Int("PanelCount", 1)}},
      {"BevelButton",
       {Str("Caption", ""), Int("CaptionAlign", 3), Int("CaptionPlacement", 1), Int("CaptionDelta", 0),
        Int("IconAlign", 0), Int("IconDX", 0), Int("IconDY", 0), Int("Bevel", 0), Int("HasMenu", 0), Bool("Value", false),
        Int("MenuValue", 0), Int("ButtonType", 0), Bool("AcceptFocus", false), Str("TextFont", "System"),
        Int("TextSize", 12), Bool("Bold", false), Bool("Italic", false), Bool("Underline", false)}},
      {"PopupArrow", {Int("Facing", 0)}},
      {"Timer", {Int("Mode", 0), Int("Period", 1000)}},
      {"PDPreferences",
       {Bool("writeEnabled", false), Bool("drawEnabled", false), Bool("paintEnabled", false), Bool("musicEnabled", false),
        Bool("gamesEnabled", false), Bool("calculatorEnabled", false), Bool("dictionaryEnabled", false),
        Bool("allowPrinting", false), Bool("soundEnabled", false), Bool("startupAutomatically", false),
        Bool("speechHints", false), Bool("flashcardsEnabled", false), Bool("UseStandardSecurity", false),
        Bool("UseEnhancedSecurity", false), Bool("KidFriendlyCursor", false), Bool("cameraEnabled", false)}},
  };
  return table;
}

// The defaults of the nearest class in the chain that has some (a PDSliderClass writes a
// Slider's items, a DrawingCanvas a Canvas's).
const Items& DefaultsFor(const fw::ClassInfo& cls) {
  // An empty list shared by classes with no listed ancestor, so the caller can still hold a
  // reference.
  static const Items none;
  for (const fw::ClassInfo* c = &cls; c != nullptr; c = c->Base()) {
    auto it = ClassDefaults().find(c->Name());
    // The first hit wins: a class that is listed itself never falls through to its base's
    // defaults, even for keys only the base lists.
    if (it != ClassDefaults().end()) return it->second;
  }
  return none;
}

// Replaces the value of an item with the same property in place, keeping its position, or appends
// a new one; so a row's Text overrides the class default, and a property set twice keeps the last
// value.
void Set(Items& items, const LayoutItem& item) {
  for (auto& existing : items) {
    if (existing.property == item.property) {
      existing.value = item.value;
      return;
    }
  }
  items.push_back(item);
}

// The head of a rect control: its name, its geometry from the row, the row's page as TabPanelIndex
// and its parent as InitialParent; the other values are fixed.
Items ControlHead(const LayoutRow& row) {
  return {Str("Name", row.name.c_str()),
          Int("Index", fw::kNoIndex),
          Int("TabPanelIndex", row.page),
          Str("HelpTag", ""),
          Bool("Visible", true),
          Int("Left", row.left),
          Int("Top", row.top),
          Int("Width", row.width),
          Int("Height", row.height),
          Bool("Enabled", true),
          Bool("AutoDeactivate", true),
          Bool("LockLeft", false),
          Bool("LockTop", false),
          Bool("LockRight", false),
          Bool("LockBottom", false),
          Str("InitialParent", row.parent.c_str())};
}

// The head of a container; unlike the control head it carries no Name or Index.
Items PanelHead(const LayoutRow& row) {
  return {Bool("Visible", true),           Int("Left", row.left),     Int("Top", row.top),
          Int("Width", row.width),        Int("Height", row.height), Str("InitialParent", row.parent.c_str()),
          Int("TabPanelIndex", row.page), Bool("LockLeft", false),    Bool("LockTop", false),
          Bool("LockRight", false),        Bool("LockBottom", false),  Bool("Enabled", true),
          Bool("AutoDeactivate", true),    Bool("AcceptFocus", false), Bool("AcceptTabs", false),
          Bool("UseFocusRing", false),     Str("HelpTag", ""),        Bool("EraseBackground", true)};
}

}  // namespace

std::vector<LayoutItem> LayoutRecord::Items(const LayoutRow& row, const fw::ClassInfo& cls) {
  // A Timer or Plain class starts from an empty list, so its record holds only class defaults and
  // row items.
  const Kind kind = KindOf(cls);
  std::vector<LayoutItem> items;
  if (kind == Kind::Control) items = ControlHead(row);
  if (kind == Kind::Panel) items = PanelHead(row);
  // Panels write only the container keys and their row's own items.
  if (kind != Kind::Panel) {
    for (const auto& item : DefaultsFor(cls)) Set(items, item);
  }
  // Row items come last, so they override both the head and the defaults.
  for (const auto& item : row.items) Set(items, item);

  std::vector<std::pair<int, LayoutItem>> keyed;
  for (auto& item : items) {
    // Every item must map to a record key of this class; a row item that is misspelled or meant
    // for another class throws here, on the first build.
    int key = cls.KeyOf(item.property);
    if (key < 0) throw fw::RecordError(row.name + ": " + cls.Name() + " has no property " + item.property);
    // A control's container comes last, after its class's items.
    if (kind == Kind::Control && item.property == "InitialParent") key = 1 << 30;
    keyed.emplace_back(key, std::move(item));
  }
  // A stable sort, so items that share a key keep the order they were gathered in.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<LayoutItem> ordered;
  ordered.reserve(keyed.size());
  for (auto& k : keyed) ordered.push_back(std::move(k.second));
  return ordered;
}

fw::Bytes LayoutRecord::Encode(const LayoutRow& row, const fw::ClassInfo& cls) {
  // The builder is given the class and receives the items in ascending key order, as Items returns
  // them.
  fw::RecordBuilder builder(cls);
  for (const auto& item : Items(row, cls)) builder.Item(item.property, item.value);
  return builder.Bytes();
}

}  // namespace pd
