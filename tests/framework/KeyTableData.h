// The keys that designer property records use, class by class: for each class the main window
// and its panels place, the key, property name and type of every property records write, and
// the named places that records never write but that hold their keys. Checked against each
// class's ClassInfo by KeyTables_test.cpp.
#pragma once

#include <string>
#include <vector>

#include "framework/Types.h"

namespace keytables {

using fw::PropertyType;
// One-letter aliases for the four property types keep each table row short enough to read as {key,
// name, type} on one line.
constexpr PropertyType S = PropertyType::String;
constexpr PropertyType I = PropertyType::Integer;
constexpr PropertyType B = PropertyType::Boolean;
constexpr PropertyType C = PropertyType::Color;

// One property that records write. The check expects the class's KeyOf to return `key` for
// `property`, Property(key) to exist with the same name and type, and that property to have a
// setter.
struct KeyRow {
  // Keys are written in hex so they line up with the ranges named in the comments. Within a table,
  // a key may appear only once across the written and place rows together.
  int key;
  // Points at a string literal with static storage, so no ownership is involved. It is compared by
  // content through std::string, never by address.
  const char* property;
  // Must equal the type the class declares for this key. A mismatch would make records store, for
  // example, a color where the class expects an integer.
  PropertyType type;
};

// A property that holds its key's place but that records never write (its type is free).
struct PlaceRow {
  // The key this property occupies in the class's numbering. Rows like this leave no gap that
  // could shift the keys after them.
  int key;
  // Only KeyOf(property) == key is checked for a place, so a place row needs no type and no
  // setter.
  const char* property;
};

// Everything checked for one class, looked up by className through FindKeyTable.
struct KeyTable {
  // Matched by content against the name a caller passes. Each table here has a distinct name, so a
  // lookup finds at most one.
  const char* className;
  // Inherited rows come first because Join appends. The order has no effect on the checks, which
  // look up each row by its key and name.
  std::vector<KeyRow> written;
  // Places are kept apart from written rows because they carry no type and must not be required to
  // have a setter.
  std::vector<PlaceRow> places;
};

// `a` is taken by value, so the shared base vector is copied and never changed. The result is a
// followed by b, with no merging of repeats. For example, kControlKeys (3 rows) joined with
// kRectControlOwnKeys (12 rows) gives 15 rows, and adding Enabled makes 16.
inline std::vector<KeyRow> Join(std::vector<KeyRow> a, const std::vector<KeyRow>& b) {
  // Appends b's rows after a's, keeping both in their given order.
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The same append for place rows. The element type of the first argument picks this overload over
// the KeyRow one.
inline std::vector<PlaceRow> Join(std::vector<PlaceRow> a, const std::vector<PlaceRow>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Control (00 to 0d) and RectControl (0e to 1f): the keys every control record may write.
inline const std::vector<KeyRow> kControlKeys = {
    {0x00, "Name", S}, {0x01, "Index", I}, {0x02, "TabPanelIndex", I}};
// Keys 03 to 07 complete Control's numbering from 00 to 07 together with kControlKeys. Keys 08 to
// 0d appear in neither list, so nothing checks them.
inline const std::vector<PlaceRow> kControlPlaces = {
    {0x03, "PanelIndex"}, {0x04, "MouseX"}, {0x05, "MouseY"}, {0x06, "Window"}, {0x07, "Handle"}};
// RectControl's written keys without Enabled (17). They are kept separate so PagePanel can reuse
// them and still leave 17 out.
inline const std::vector<KeyRow> kRectControlOwnKeys = {
    {0x0e, "HelpTag", S}, {0x12, "Visible", B},   {0x13, "Left", I},           {0x14, "Top", I},
    {0x15, "Width", I},   {0x16, "Height", I},    {0x19, "AutoDeactivate", B}, {0x1a, "LockLeft", B},
    {0x1b, "LockTop", B}, {0x1c, "LockRight", B}, {0x1d, "LockBottom", B},     {0x1f, "InitialParent", S}};
// With the own keys and Enabled at 17, these five places cover every key from 0e to 1f with no gap
// and no overlap.
inline const std::vector<PlaceRow> kRectControlOwnPlaces = {{0x0f, "BalloonHelp"},
                                                            {0x10, "DisabledBalloonHelp"},
                                                            {0x11, "MouseCursor"},
                                                            {0x18, "Active"},
                                                            {0x1e, "Parent"}};
// Every control but the page panel also writes RectControl's Enabled.
inline const std::vector<KeyRow> kRectControlKeys =
    Join(Join(kControlKeys, kRectControlOwnKeys), {{0x17, "Enabled", B}});
// Ten places (five from Control, five from RectControl) that every table built on RectControl
// reuses.
inline const std::vector<PlaceRow> kRectControlPlaces = Join(kControlPlaces, kRectControlOwnPlaces);

// Canvas writes from 22 to 25. Keys 20 and 21 go to its places Graphics and Backdrop, and
// DrawingCanvas and SpiniVector append their own keys above 25.
inline const std::vector<KeyRow> kCanvasKeys = Join(kRectControlKeys, {{0x22, "AcceptFocus", B},
                                                                       {0x23, "AcceptTabs", B},
                                                                       {0x24, "UseFocusRing", B},
                                                                       {0x25, "EraseBackground", B}});
// Graphics and Backdrop hold 20 and 21 so that AcceptFocus can only land on 22.
inline const std::vector<PlaceRow> kCanvasPlaces =
    Join(kRectControlPlaces, {{0x20, "Graphics"}, {0x21, "Backdrop"}});

// Slider writes every key from 20 to 25 and has no places of its own. Slider and PDSliderClass
// share this list, so both classes must number these six properties identically.
inline const std::vector<KeyRow> kSliderKeys = Join(kRectControlKeys, {{0x20, "Minimum", I},
                                                                       {0x21, "Value", I},
                                                                       {0x22, "Maximum", I},
                                                                       {0x23, "LineStep", I},
                                                                       {0x24, "PageStep", I},
                                                                       {0x25, "LiveScroll", B}});

// Built once on the first call and returned by reference. The KeyTable pointers that FindKeyTable
// hands out therefore stay valid for the rest of the run.
inline const std::vector<KeyTable>& AllKeyTables() {
  // Timer, Window, ContainerControl and PDPreferences list their rows directly instead of joining
  // Control's, so their keys start again at 00. Window and ContainerControl have no places, so any
  // key they lack from their ranges goes unchecked.
  static const std::vector<KeyTable> tables = {
      {"Control", kControlKeys, kControlPlaces},
      {"RectControl", kRectControlKeys, kRectControlPlaces},
      {"Canvas", kCanvasKeys, kCanvasPlaces},
      {"DrawingCanvas",
       Join(kCanvasKeys, {{0x27, "CurrentTool", S}, {0x29, "Fill", B}, {0x2a, "foreColor", C}}),
       kCanvasPlaces},
      {"SpiniVector",
       Join(kCanvasKeys, {{0x39, "Dragging", B},
                          {0x3a, "Resizing", B},
                          {0x3b, "DrawToScreen", B},
                          {0x40, "rotating", B},
                          {0x43, "RotateMode", B},
                          {0x4a, "newFill", B},
                          {0x4f, "connecting", B},
                          {0x54, "BlockRefresh", B},
                          {0x56, "tracing", B},
                          {0x57, "closeFreehand", B},
                          {0x58, "forceSquare", B},
                          {0x5d, "undoFill", B},
                          {0x64, "gotoString", B},
                          {0x68, "crot", B},
                          {0x47, "newClr", C},
                          {0x52, "newFillClr", C},
                          {0x5e, "undoClr", C},
                          {0x5f, "undoFillClr", C}}),
       kCanvasPlaces},
      {"StaticText",
       Join(kRectControlKeys, {{0x20, "Text", S},
                               {0x22, "TextAlign", I},
                               {0x23, "TextColor", C},
                               {0x24, "TextFont", S},
                               {0x25, "TextSize", I},
                               {0x26, "Bold", B},
                               {0x27, "Italic", B},
                               {0x28, "Underline", B},
                               {0x29, "MultiLine", B},
                               {0x2a, "DataSource", S},
                               {0x2b, "DataField", S}}),
       kRectControlPlaces},
      {"EditField",
       Join(kRectControlKeys, {{0x20, "Text", S},
                               {0x22, "Border", B},
                               {0x23, "MultiLine", B},
                               {0x24, "ReadOnly", B},
                               {0x25, "Password", B},
                               {0x26, "Styled", B},
                               {0x27, "AcceptTabs", B},
                               {0x28, "TextColor", C},
                               {0x29, "BackColor", C},
                               {0x2a, "ScrollBarHorizontal", B},
                               {0x2b, "ScrollBarVertical", B},
                               {0x2d, "TextFont", S},
                               {0x2e, "TextSize", I},
                               {0x2f, "Bold", B},
                               {0x30, "Italic", B},
                               {0x31, "Underline", B},
                               {0x35, "LimitText", I},
                               {0x42, "UseFocusRing", B},
                               {0x43, "DataSource", S},
                               {0x44, "DataField", S},
                               {0x45, "Alignment", I},
                               {0x47, "Format", S},
                               {0x49, "Mask", S},
                               {0x4a, "Secret", B}}),
       kRectControlPlaces},
      {"Listbox",
       Join(kRectControlKeys, {{0x20, "TextFont", S},
                               {0x21, "TextSize", I},
                               {0x22, "Bold", B},
                               {0x23, "Italic", B},
                               {0x24, "Underline", B},
                               {0x28, "ColumnCount", I},
                               {0x29, "ColumnWidths", S},
                               {0x2a, "Hierarchical", B},
                               {0x2c, "EnableDrag", B},
                               {0x2d, "EnableDragReorder", B},
                               {0x2e, "SelectionType", I},
                               {0x30, "InitialValue", S},
                               {0x31, "HasHeading", B},
                               {0x32, "UseFocusRing", B},
                               {0x33, "HeadingIndex", I},
                               {0x36, "ScrollBarHorizontal", B},
                               {0x37, "ScrollBarVertical", B},
                               {0x38, "DataSource", S},
                               {0x39, "DataField", S},
                               {0x3a, "GridLinesHorizontal", I},
                               {0x3b, "GridLinesVertical", I},
                               {0x3c, "DefaultRowHeight", I},
                               {0x3f, "ColumnsResizable", B},
                               {0x40, "RequiresSelection", B},
                               {0x41, "AutoHideScrollbars", B},
                               {0x42, "_ScrollWidth", I},
                               {0x43, "_ScrollOffset", I}}),
       kRectControlPlaces},
      {"CheckBox",
       Join(kRectControlKeys, {{0x20, "Caption", S},
                               {0x21, "Value", B},
                               {0x23, "TextFont", S},
                               {0x24, "TextSize", I},
                               {0x25, "Bold", B},
                               {0x26, "Italic", B},
                               {0x27, "Underline", B},
                               {0x28, "DataSource", S},
                               {0x29, "DataField", S}}),
       kRectControlPlaces},
      {"Slider", kSliderKeys, kRectControlPlaces},
      {"PDSliderClass", kSliderKeys, kRectControlPlaces},
      {"Rectangle",
       Join(kRectControlKeys, {{0x20, "FillColor", C},
                               {0x21, "BorderWidth", I},
                               {0x22, "TopLeftColor", C},
                               {0x23, "BottomRightColor", C}}),
       kRectControlPlaces},
      {"Oval",
       Join(kRectControlKeys, {{0x20, "FillColor", C}, {0x21, "BorderWidth", I}, {0x22, "BorderColor", C}}),
       kRectControlPlaces},
      {"RoundRectangle",
       Join(kRectControlKeys, {{0x20, "FillColor", C},
                               {0x21, "BorderWidth", I},
                               {0x22, "BorderColor", C},
                               {0x23, "OvalWidth", I},
                               {0x24, "OvalHeight", I}}),
       kRectControlPlaces},
      // The page panel writes its own Enabled (20), never RectControl's (17): a record that
      // names "Enabled" for a page panel must get key 20.
      {"PagePanel",
       Join(Join(kControlKeys, kRectControlOwnKeys),
            {{0x20, "Enabled", B}, {0x21, "Value", I}, {0x22, "PanelCount", I}}),
       kRectControlPlaces},
      {"BevelButton",
       Join(kRectControlKeys, {{0x20, "Caption", S},
                               {0x21, "CaptionAlign", I},
                               {0x22, "CaptionPlacement", I},
                               {0x23, "CaptionDelta", I},
                               {0x25, "IconAlign", I},
                               {0x26, "IconDX", I},
                               {0x27, "IconDY", I},
                               {0x28, "Bevel", I},
                               {0x29, "HasMenu", I},
                               {0x2a, "Value", B},
                               {0x2b, "MenuValue", I},
                               {0x2c, "ButtonType", I},
                               {0x2d, "AcceptFocus", B},
                               {0x2e, "TextFont", S},
                               {0x2f, "TextSize", I},
                               {0x30, "Bold", B},
                               {0x31, "Italic", B},
                               {0x32, "Underline", B}}),
       Join(kRectControlPlaces, {{0x24, "Icon"}})},
      {"PopupArrow", Join(kRectControlKeys, {{0x20, "Facing", I}}), kRectControlPlaces},
      {"Timer", {{0x00, "Mode", I}, {0x01, "Period", I}}, {{0x02, "Enabled"}}},
      {"Window",
       {{0x00, "Visible", B},        {0x03, "Width", I},          {0x04, "Height", I},
        {0x05, "Placement", I},      {0x06, "Title", S},          {0x07, "FullScreen", B},
        {0x08, "MenuBarVisible", B}, {0x0a, "CloseButton", B},    {0x0c, "Resizeable", B},
        {0x0e, "MaximizeButton", B}, {0x0f, "MinimizeButton", B}, {0x10, "Frame", I},
        {0x11, "Composite", B},      {0x12, "LiveResize", B},     {0x15, "HasBackColor", B},
        {0x16, "BackColor", C},      {0x17, "BalloonHelp", S},    {0x18, "MinWidth", I},
        {0x19, "MinHeight", I},      {0x1a, "MaxWidth", I},       {0x1b, "MaxHeight", I},
        {0x1c, "MacProcId", I}},
       {}},
      // An embedded panel: Window keys 00 to 2e, then ContainerControl from 2f.
      {"ContainerControl",
       {{0x00, "Visible", B},
        {0x01, "Left", I},
        {0x02, "Top", I},
        {0x03, "Width", I},
        {0x04, "Height", I},
        {0x2f, "InitialParent", S},
        {0x30, "TabPanelIndex", I},
        {0x34, "LockLeft", B},
        {0x35, "LockTop", B},
        {0x36, "LockRight", B},
        {0x37, "LockBottom", B},
        {0x38, "Enabled", B},
        {0x39, "AutoDeactivate", B},
        {0x3a, "AcceptFocus", B},
        {0x3b, "AcceptTabs", B},
        {0x3c, "UseFocusRing", B},
        {0x3d, "HelpTag", S},
        {0x3f, "EraseBackground", B}},
       {}},
      // The settings record: its own fields in declaration order; records write the switches.
      {"PDPreferences",
       {{0x00, "parentPassword", S},
        {0x01, "childName", S},
        {0x02, "writeEnabled", B},
        {0x03, "drawEnabled", B},
        {0x04, "paintEnabled", B},
        {0x05, "musicEnabled", B},
        {0x06, "gamesEnabled", B},
        {0x07, "calculatorEnabled", B},
        {0x08, "dictionaryEnabled", B},
        {0x09, "allowPrinting", B},
        {0x0a, "soundEnabled", B},
        {0x0b, "startupAutomatically", B},
        {0x0c, "speechHints", B},
        {0x0d, "flashcardsEnabled", B},
        {0x0e, "UseStandardSecurity", B},
        {0x0f, "UseEnhancedSecurity", B},
        {0x10, "KidFriendlyCursor", B},
        {0x11, "cameraEnabled", B}},
       {}},
  };
  // Every call returns this same vector.
  return tables;
}

// A linear search by class name that returns the first table whose name matches, or nullptr when
// none does. The caller must treat nullptr as a class without a table. className must not be null,
// because comparing a std::string with a null pointer is undefined.
inline const KeyTable* FindKeyTable(const char* className) {
  for (const auto& t : AllKeyTables()) {
    // Compares text, not pointers: the caller's literal and the table's literal may sit at
    // different addresses even when they spell the same name.
    if (std::string(t.className) == className) return &t;
  }
  // Reached for any name with no table, including an empty name or one that differs only in letter
  // case.
  return nullptr;
}

}  // namespace keytables
