// The records that the main window's layout rows encode, byte for byte (hex written from the
// key tables of the record format), and the encoder's rules: defaults per class, the row's
// items over them, key order with a control's container last.
#include "layout/LayoutRecord.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/ClassRegistry.h"
#include "framework/ContainerControl.h"
#include "framework/PagePanel.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"
#include "mainwindow/MainWindowLayout.h"
#include "mainwindow/PlacedPreferences.h"

namespace {

std::string Hex(const fw::Bytes& bytes) {
  std::string out;
  char buf[3];
  for (uint8_t b : bytes) {
    std::snprintf(buf, sizeof buf, "%02x", b);
    out += buf;
  }
  return out;
}

pd::LayoutRow RowNamed(const std::vector<pd::LayoutRow>& rows, const std::string& name) {
  for (const auto& row : rows) {
    if (row.name == name) return row;
  }
  ADD_FAILURE() << "no row " << name;
  return {};
}

// A one-pixel row at the window's corner on no page, for the encoder's rules.
pd::LayoutRow SmallRow(const char* name, const char* className, const char* parent = "",
                       std::vector<pd::LayoutItem> items = {}) {
  return {.pos = 1,
          .name = name,
          .className = className,
          .parent = parent,
          .page = 0,
          .left = 0,
          .top = 0,
          .width = 1,
          .height = 1,
          .picture = "",
          .items = std::move(items),
          .events = {}};
}

struct Golden {
  const char* name;
  std::vector<pd::LayoutRow> (*rows)();
  const fw::ClassInfo& (*cls)();
  const char* hex;
};

TEST(LayoutRecordTest, RowsEncodeToTheirRecordsByteForByte) {
  const Golden cases[] = {
      // A timer: Mode and Period only (the running clock; the launchers' shared record).
      {"clockTimer", pd::FrameRows, fw::Timer::Class, "00000000000200010000ee48"},
      {"writeButAnimTimer", pd::FrameRows, fw::Timer::Class, "000000000000000100000032"},
      // A text: the common control items, every text key, the container last.
      {"drawHintText", pd::FrameRows, fw::StaticText::Class,
       "00000000000c6472617748696e7454657874000180000000000200000000000e000000000012010013000002ee001400"
       "0000090015000000e6001600000019001701001901001a00001b00001c00001d0000200000000848696e74732e2e2e00"
       "22000000010023ffffff00240000000d436f6d69632053616e73204d5300250000000e00260100270000280000290000"
       "2a00000000002b00000000001f00000000"},
      // A hidden text inside a canvas on page 0.
      {"frontComingSoonText1", pd::HomePageRows, fw::StaticText::Class,
       "00000000001466726f6e74436f6d696e67536f6f6e5465787431000180000000000200000001000e0000000000120000"
       "130000006700140000012400150000009700160000006f001701001901001a00001b00001c00001d000020000000013f"
       "0022000000010023c7c7c700240000000d436f6d69632053616e73204d5300250000003c002601002700002800002900"
       "002a00000000002b00000000001f0000000743616e76617333"},
      // The page panel writes its own Enabled (20), never the control's (17).
      {"mainPanel", pd::FrameRows, fw::PagePanel::Class,
       "0000000000096d61696e50616e656c000180000000000200000000000e00000000001201001300000021001400000024"
       "0015000002a30016000001d9001901001a00001b00001c00001d00002001002100000000002200000013001f00000000"},
      // Canvases: the hidden pad, and a button inside it.
      {"saveAndPrintActiveCanvas", pd::FrameRows, fw::Canvas::Class,
       "00000000001873617665416e645072696e7441637469766543616e766173000180000000000200000000000e00000000"
       "0012000013000002f200140000025a00150000011b0016000000a1001701001901001a00001b00001c00001d00002200"
       "002300002400002501001f00000000"},
      {"printButCanvas", pd::FrameRows, fw::Canvas::Class,
       "00000000000e7072696e7442757443616e766173000180000000000200000000000e0000000000120100130000037a00"
       "140000025b00150000008600160000007a001701001901001a00001b00001c00001d0000220000230000240000250100"
       "1f0000001873617665416e645072696e7441637469766543616e766173"},
      // A style toggle on the writing page: every bevel-button key but the icon.
      {"ItalicButton", pd::WritingPageRows, fw::BevelButton::Class,
       "00000000000c4974616c6963427574746f6e000180000000000200000002000e000000000012010013000001cb001400"
       "000034001500000020001600000020001701001901001a00001b00001c00001d00002000000001490021000000030022"
       "00000001002300000000002500000000002600000000002700000000002800000000002900000000002a00002b000000"
       "00002c00000001002d00002e0000000d436f6d69632053616e73204d53002f00000010003000003101003200001f0000"
       "00096d61696e50616e656c"},
      // The placed settings record: its 16 switches false, nothing for its two strings.
      {"currentPrefs", pd::FrameRows, pd::PlacedPreferences::Class,
       "000200000300000400000500000600000700000800000900000a00000b00000c00000d00000e00000f00001000001100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(pd::LayoutRecord::Encode(RowNamed(c.rows(), c.name), c.cls())), c.hex);
  }
}

// Rows of every page rely on the defaults of their class: each default names a record key of
// that class with its type.
TEST(LayoutRecordTest, ClassDefaultsFitTheirClasses) {
  std::string unregistered;
  for (const char* className :
       {"Canvas", "StaticText", "EditField", "Listbox", "CheckBox", "Slider", "Rectangle", "Oval",
        "RoundRectangle", "PagePanel", "BevelButton", "PopupArrow", "Timer"}) {
    SCOPED_TRACE(className);
    auto prototype = fw::ClassRegistry::New(className);
    if (prototype == nullptr) {
      unregistered += std::string(className) + " ";
      continue;
    }
    EXPECT_NO_THROW(pd::LayoutRecord::Encode(SmallRow("x", className), prototype->GetClass()));
  }
  if (!unregistered.empty()) GTEST_SKIP() << "classes not registered yet: " << unregistered;
}

TEST(LayoutRecordTest, EmbeddedPanelWritesContainerKeysWithItsContainerInKeyOrder) {
  pd::LayoutRow row{.pos = 104,
                    .name = "calculatorWindow1",
                    .className = "ContainerControl",
                    .parent = "mainPanel",
                    .page = 13,
                    .left = 243,
                    .top = 128,
                    .width = 260,
                    .height = 288,
                    .picture = "",
                    .items = {},
                    .events = {}};
  EXPECT_EQ(Hex(pd::LayoutRecord::Encode(row, fw::ContainerControl::Class())),
            "0000010001000000f3000200000080000300000104000400000120002f000000096d61696e50616e656c00300000000d"
            "003400003500003600003700003801003901003a00003b00003c00003d00000000003f01");
}

TEST(LayoutRecordTest, RowItemsReplaceDefaultsAndKeepKeyOrderWhateverTheirOrder) {
  // Given out of key order, and a common item among class items.
  pd::LayoutRow row =
      SmallRow("t", "StaticText", "p", {pd::layout::Bool("MultiLine", true), pd::layout::Bool("LockTop", true), pd::layout::Str("Text", "x")});
  auto items = pd::LayoutRecord::Items(row, fw::StaticText::Class());
  std::vector<int> keys;
  for (const auto& item : items) keys.push_back(fw::StaticText::Class().KeyOf(item.property));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().property, "Name");
  EXPECT_EQ(items.back().property, "InitialParent");
  keys.pop_back();
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(items.size(), 27u) << "16 control items and the 11 text items, each once";
  auto value = [&](const std::string& name) {
    for (const auto& item : items) {
      if (item.property == name) return item.value;
    }
    return fw::PropertyValue();
  };
  EXPECT_EQ(value("MultiLine"), fw::PropertyValue(true));
  EXPECT_EQ(value("LockTop"), fw::PropertyValue(true));
  EXPECT_EQ(value("Text"), fw::PropertyValue(fw::String("x")));
  EXPECT_EQ(value("Italic"), fw::PropertyValue(false));
}

TEST(LayoutRecordTest, ItemThatDoesNotFitTheClassIsARecordError) {
  const struct {
    const char* why;
    std::vector<pd::LayoutItem> items;
  } cases[] = {
      {"a key the class does not have", {pd::layout::Int("TextSize", 12)}},
      {"an integer for a boolean", {pd::layout::Int("Visible", 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_THROW(pd::LayoutRecord::Encode(SmallRow("c", "Canvas", "", c.items), fw::Canvas::Class()),
                 fw::RecordError);
  }
}

}  // namespace
