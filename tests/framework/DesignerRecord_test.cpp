// Designer property records: the byte format, reading with the class, applying to objects and
// building from named items.
#include "framework/DesignerRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "framework/Object.h"
#include "framework/RecordBuilder.h"
#include "framework/Timer.h"

namespace {

using fw::Bytes;
using fw::Color;
using fw::PropertyType;
using fw::PropertyValue;
using fw::RecordBuilder;
using fw::RecordError;
using fw::String;

// An object whose properties are kept by name. Every setter logs the property it set and
// raises "Changed" with its name, so tests see the order of application and any event.
class Bag : public fw::Object {
 public:
  // The ClassInfo comes in from outside so one Bag type can act as any class built below; the
  // referenced function-local statics outlive every Bag.
  explicit Bag(const fw::ClassInfo& cls) : cls_(cls) {}
  const fw::ClassInfo& GetClass() const override { return cls_; }
  // Filled by the setters that Properties installs, keyed by property name.
  std::map<String, PropertyValue> values;
  // Holds setter calls in the order they ran, used to check the order of application and that a
  // failing record set nothing.
  std::vector<String> log;

 private:
  const fw::ClassInfo& cls_;
};

// A declaration row; written false marks a property that records never carry.
struct Row {
  const char* name;
  PropertyType type;
  bool written = true;
};

// Rows keep their order, and the tests expect each key to be the base class's property count plus
// the row's index. For example, Left is row 19 of ControlLike and so key 0x13.
std::vector<fw::PropertyInfo> Properties(const std::vector<Row>& rows) {
  std::vector<fw::PropertyInfo> props;
  for (const auto& r : rows) {
    if (!r.written) {
      // Unwritten rows still take a key slot, which keeps every later key in place, and the
      // builder and the reader refuse those keys.
      props.push_back(fw::Unwritten(r.name, r.type));
      continue;
    }
    // The setter captures its own copy of the name, so it can log and raise with it long after
    // this loop ends.
    String name = r.name;
    props.push_back({name, r.type, [name](fw::Object& o, const PropertyValue& v) {
                       // A reference dynamic_cast throws std::bad_cast if the setter is handed
                       // anything other than a Bag.
                       auto& bag = dynamic_cast<Bag&>(o);
                       bag.values[name] = v;
                       bag.log.push_back(name);
                       // Raising inside every setter lets tests see whether Apply suppresses
                       // events while it sets values.
                       bag.RaiseEvent<void, String>("Changed", name);
                     }});
  }
  return props;
}

// Shaped like the control chain: keys 00 to 1f, the class's own from 20.
const fw::ClassInfo& ControlLike() {
  // The 32 rows fill keys 0x00 to 0x1f, with Name 00, HelpTag 0e, Visible 12, Left 13 and Enabled
  // 17. Inserting a row moves every later key and the expected bytes with it.
  static const fw::ClassInfo info("ControlLike", &fw::Object::Class(),
                                  Properties({{"Name", PropertyType::String},
                                              {"Index", PropertyType::Integer},
                                              {"TabPanelIndex", PropertyType::Integer},
                                              {"PanelIndex", PropertyType::Integer, false},
                                              {"MouseX", PropertyType::Integer, false},
                                              {"MouseY", PropertyType::Integer, false},
                                              {"Window", PropertyType::Integer, false},
                                              {"Handle", PropertyType::Integer, false},
                                              {"i8", PropertyType::Integer, false},
                                              {"i9", PropertyType::Integer, false},
                                              {"iA", PropertyType::Integer, false},
                                              {"iB", PropertyType::Integer, false},
                                              {"iC", PropertyType::Integer, false},
                                              {"iD", PropertyType::Integer, false},
                                              {"HelpTag", PropertyType::String},
                                              {"BalloonHelp", PropertyType::String, false},
                                              {"DisabledBalloonHelp", PropertyType::String, false},
                                              {"MouseCursor", PropertyType::Integer, false},
                                              {"Visible", PropertyType::Boolean},
                                              {"Left", PropertyType::Integer},
                                              {"Top", PropertyType::Integer},
                                              {"Width", PropertyType::Integer},
                                              {"Height", PropertyType::Integer},
                                              {"Enabled", PropertyType::Boolean},
                                              {"Active", PropertyType::Boolean, false},
                                              {"AutoDeactivate", PropertyType::Boolean},
                                              {"LockLeft", PropertyType::Boolean},
                                              {"LockTop", PropertyType::Boolean},
                                              {"LockRight", PropertyType::Boolean},
                                              {"LockBottom", PropertyType::Boolean},
                                              {"Parent", PropertyType::Integer, false},
                                              {"InitialParent", PropertyType::String}}),
                                  {fw::Ev<void(String)>("Changed")});
  return info;
}

const fw::ClassInfo& StaticTextLike() {
  // Text is the first own key, 0x20. The unwritten Graphics holds 0x21, which puts TextAlign at
  // 0x22 and TextColor at 0x23.
  static const fw::ClassInfo info("StaticTextLike", &ControlLike(),
                                  Properties({{"Text", PropertyType::String},
                                              {"Graphics", PropertyType::Integer, false},
                                              {"TextAlign", PropertyType::Integer},
                                              {"TextColor", PropertyType::Color}}),
                                  {});
  return info;
}

const fw::ClassInfo& SliderLike() {
  static const fw::ClassInfo info(
      "SliderLike", &ControlLike(),
      Properties({{"Minimum", PropertyType::Integer}, {"Value", PropertyType::Integer}}), {});
  return info;
}

const fw::ClassInfo& OvalLike() {
  static const fw::ClassInfo info("OvalLike", &ControlLike(),
                                  Properties({{"FillColor", PropertyType::Color}}), {});
  return info;
}

// Declares Enabled again: its own (20) shadows the control's (17).
const fw::ClassInfo& PagePanelLike() {
  // Its own Enabled takes key 0x20 and Value takes 0x21, while the base Enabled keeps 0x17.
  static const fw::ClassInfo info(
      "PagePanelLike", &ControlLike(),
      Properties({{"Enabled", PropertyType::Boolean}, {"Value", PropertyType::Integer}}), {});
  return info;
}

// Shaped like an embedded panel: window keys first, so 01 is Left.
const fw::ClassInfo& PanelLike() {
  // Derived straight from Object, so its keys start at 0x00: Visible 00, Left 01, Top 02.
  static const fw::ClassInfo info("PanelLike", &fw::Object::Class(),
                                  Properties({{"Visible", PropertyType::Boolean},
                                              {"Left", PropertyType::Integer},
                                              {"Top", PropertyType::Integer}}),
                                  {fw::Ev<void(String)>("Changed")});
  return info;
}

// One property of each type, for round trips.
const fw::ClassInfo& AllTypes() {
  // Keys 0 to 3 are S, I, B and C, which the round-trip items refer to by number.
  static const fw::ClassInfo info("AllTypes", &fw::Object::Class(),
                                  Properties({{"S", PropertyType::String},
                                              {"I", PropertyType::Integer},
                                              {"B", PropertyType::Boolean},
                                              {"C", PropertyType::Color}}),
                                  {fw::Ev<void(String)>("Changed")});
  return info;
}

// Spaces are dropped and digits are read in pairs. A trailing odd digit is ignored, and a text
// with no digits gives no bytes.
Bytes Hex(const std::string& hex) {
  Bytes b;
  std::string digits;
  for (char c : hex) {
    if (c != ' ') digits += c;
  }
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    b.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
  }
  return b;
}

// Writes lower-case pairs separated by single spaces, the same form the expected strings use.
std::string ToHex(const Bytes& b) {
  static const char d[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < b.size(); ++i) {
    if (i > 0) s += ' ';
    s += d[b[i] >> 4];
    s += d[b[i] & 0xf];
  }
  return s;
}

// A two-byte key is followed by the value. Integers take four big-endian bytes, so Period 50 is 00
// 01 00 00 00 32 and kNoIndex is 80 00 00 00. Strings take a four-byte length and then UTF-8
// bytes. Booleans take one byte and colours take three bytes of red, green and blue.
TEST(DesignerRecord, BuiltRecordsHaveTheExactBytes) {
  struct Case {
    const char* what;
    Bytes bytes;
    const char* expected;
  };
  const Case cases[] = {
      {"timer off, 50 ms", RecordBuilder(fw::Timer::Class()).Int("Mode", 0).Int("Period", 50).Bytes(),
       "00 00 00 00 00 00 00 01 00 00 00 32"},
      {"empty string", RecordBuilder(ControlLike()).Str("HelpTag", "").Bytes(), "00 0e 00 00 00 00"},
      {"multiplication sign counts its UTF-8 bytes",
       RecordBuilder(StaticTextLike()).Str("Text", "\u00d7").Bytes(), "00 20 00 00 00 02 c3 97"},
      {"no index", RecordBuilder(ControlLike()).Int("Index", fw::kNoIndex).Bytes(), "00 01 80 00 00 00"},
      {"negative integer", RecordBuilder(ControlLike()).Int("Left", -2).Bytes(), "00 13 ff ff ff fe"},
      {"booleans", RecordBuilder(ControlLike()).Bool("Visible", true).Bool("Enabled", false).Bytes(),
       "00 12 01 00 17 00"},
      {"colour", RecordBuilder(StaticTextLike()).Col("TextColor", Color::FromHex(0xFF7E00)).Bytes(),
       "00 23 ff 7e 00"},
      {"items in the order given",
       RecordBuilder(StaticTextLike()).Str("Name", "ab").Int("TextAlign", 1).Str("InitialParent", "").Bytes(),
       "00 00 00 00 00 02 61 62 00 22 00 00 00 01 00 1f 00 00 00 00"},
      {"empty record", RecordBuilder(ControlLike()).Bytes(), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ToHex(c.bytes), c.expected) << c.what;
}

TEST(DesignerRecord, TheClassGivesAKeyItsMeaning) {
  // Key 20 is a different property in each class; the builder finds it by name.
  EXPECT_EQ(ToHex(RecordBuilder(StaticTextLike()).Str("Text", "").Bytes()), "00 20 00 00 00 00");
  EXPECT_EQ(ToHex(RecordBuilder(SliderLike()).Int("Minimum", 0).Bytes()), "00 20 00 00 00 00");
  // A colour has three value bytes, so the same key gives a five-byte record.
  EXPECT_EQ(ToHex(RecordBuilder(OvalLike()).Col("FillColor", Color()).Bytes()), "00 20 00 00 00");
  // A boolean has one value byte, giving three bytes in all.
  EXPECT_EQ(ToHex(RecordBuilder(PagePanelLike()).Bool("Enabled", false).Bytes()), "00 20 00");

  // The same six bytes read with each class.
  const Bytes record = Hex("00 20 00 00 00 00");
  Bag text(StaticTextLike());
  // As StaticTextLike, key 20 is Text, and the four zero bytes are its length, so Text is set to
  // an empty string.
  fw::DesignerRecord::Apply(text, record);
  EXPECT_EQ(text.values, (std::map<String, PropertyValue>{{"Text", String()}}));
  Bag slider(SliderLike());
  fw::DesignerRecord::Apply(slider, record);
  EXPECT_EQ(slider.values, (std::map<String, PropertyValue>{{"Minimum", int32_t{0}}}));
  // A colour takes three bytes, leaving one byte where a key should be.
  Bag oval(OvalLike());
  EXPECT_THROW(fw::DesignerRecord::Apply(oval, record), RecordError);
  // A boolean takes one byte; what follows reads as key 00 (Name) with its length cut short.
  Bag panel(PagePanelLike());
  EXPECT_THROW(fw::DesignerRecord::Apply(panel, record), RecordError);
  // Neither failing record set its first item, so Apply checks the whole record before it sets
  // anything.
  EXPECT_TRUE(oval.values.empty());
  EXPECT_TRUE(panel.values.empty());
}

TEST(DesignerRecord, PanelKeysStartWithWindowKeys) {
  // Left is key 01 in PanelLike but 0x13 in ControlLike, so the bytes depend on the class.
  EXPECT_EQ(ToHex(RecordBuilder(PanelLike()).Int("Left", 12).Bytes()), "00 01 00 00 00 0c");
  EXPECT_EQ(ToHex(RecordBuilder(ControlLike()).Int("Left", 12).Bytes()), "00 13 00 00 00 0c");
  Bag panel(PanelLike());
  Bag control(ControlLike());
  const Bytes record = Hex("00 01 00 00 00 0c");
  fw::DesignerRecord::Apply(panel, record);
  fw::DesignerRecord::Apply(control, record);
  EXPECT_EQ(panel.values.at("Left"), PropertyValue(int32_t{12}));
  // ControlLike reads key 01 as Index, so the same bytes set a different property.
  EXPECT_EQ(control.values, (std::map<String, PropertyValue>{{"Index", int32_t{12}}}));
}

TEST(DesignerRecord, DecodeInvertsEncode) {
  // 70000 bytes is more than 16 bits can count, so the four-byte length field has to hold it.
  const String longText(70000, 'x');
  const std::vector<PropertyValue> strings = {
      String(), String("a"), String("\u00d7"), String("Comic Sans MS"), String("nul\0inside", 10), longText};
  // Covers the sign bit, byte-boundary values and both ends of the int32 range.
  const std::vector<int32_t> ints = {0, 1, -1, 50, 255, 256, 61000, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  const std::vector<Color> colours = {Color(), Color::FromHex(0xFFFFFF), Color::FromHex(0xFF7E00),
                                      Color(1, 2, 3)};
  for (const auto& s : strings) {
    for (int32_t i : ints) {
      for (const Color& c : colours) {
        for (bool b : {false, true}) {
          // Keys in a different order than the class declares them.
          std::vector<fw::RecordItem> items = {{3, c}, {1, i}, {0, s}, {2, b}};
          Bytes record = fw::DesignerRecord::Encode(AllTypes(), items);
          // Items are compared as given, so Decode must return them in record order, not in the
          // class's order.
          ASSERT_EQ(fw::DesignerRecord::Decode(AllTypes(), record), items) << ToHex(record);
        }
      }
    }
  }
}

TEST(DesignerRecord, ApplySetsInRecordOrderAndRaisesNoEvents) {
  Bag bag(StaticTextLike());
  int changes = 0;
  bag.InstallEventHandler<void(String)>("Changed", [&](String) { ++changes; });
  const Bytes record = RecordBuilder(StaticTextLike())
                           .Str("Text", "Hints...")
                           .Int("Left", 750)
                           .Bool("Visible", false)
                           .Str("Name", "drawHintText")
                           .Bytes();
  // Every setter raises Changed, yet the counter must stay at zero through Apply.
  fw::DesignerRecord::Apply(bag, record);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bag.log, (std::vector<String>{"Text", "Left", "Visible", "Name"}));
  EXPECT_EQ(bag.values.at("Text"), PropertyValue(String("Hints...")));
  EXPECT_EQ(bag.values.at("Visible"), PropertyValue(false));

  // Events flow again once the record is applied, also after a record that failed.
  EXPECT_THROW(fw::DesignerRecord::Apply(bag, Hex("00")), RecordError);
  EXPECT_FALSE(bag.EventsSuppressed());
  // Property(0x20) is Text in this class; calling its setter directly, outside Apply, raises
  // Changed exactly once.
  bag.GetClass().Property(0x20)->set(bag, String("later"));
  EXPECT_EQ(changes, 1);
}

TEST(DesignerRecord, SharedRecordGivesEachObjectItsOwnSettings) {
  const Bytes shared = RecordBuilder(fw::Timer::Class()).Int("Mode", 2).Int("Period", 50).Bytes();
  fw::Timer a;
  fw::Timer b;
  // The same bytes are applied to both timers, and the test expects each timer to hold its own
  // copy of the settings.
  fw::DesignerRecord::Apply(a, shared);
  fw::DesignerRecord::Apply(b, shared);
  EXPECT_EQ(a.Mode(), 2);
  EXPECT_EQ(b.Mode(), 2);
  EXPECT_EQ(b.Period(), 50);
  // Mode 2 from the record leaves each timer running once it is applied.
  EXPECT_TRUE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  // Changing a afterwards must leave b running, with Mode 2 and Period 50.
  a.SetMode(0);
  a.SetPeriod(7);
  EXPECT_TRUE(b.IsRunning());
  EXPECT_EQ(b.Mode(), 2);
  EXPECT_EQ(b.Period(), 50);
}

TEST(DesignerRecord, RecordThatDoesNotFitIsReportedAndChangesNothing) {
  struct Case {
    const char* what;
    const char* bytes;
    const char* message;  // a part of the report
  };
  const Case cases[] = {
      {"key the class does not have", "00 12 01 00 40 00", "no property with key 0x0040"},
      {"key of a property records never write", "00 12 01 00 04 00 00 00 01", "MouseX"},
      {"half a key", "00 12 01 00", "a key"},
      {"string length cut short", "00 12 01 00 00 00 00", "a string length"},
      {"string text cut short", "00 12 01 00 00 00 00 00 05 61 62", "a string"},
      {"integer cut short", "00 12 01 00 13 00 00 01", "an integer"},
      {"boolean missing", "00 12 01 00 17", "a boolean"},
      {"colour cut short", "00 12 01 00 23 ff 7e", "a colour"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bag bag(StaticTextLike());
    try {
      // Each record starts with a good item, Visible true (00 12 01), before the bad part, so an
      // empty log proves nothing was set.
      fw::DesignerRecord::Apply(bag, Hex(c.bytes));
      ADD_FAILURE() << "no error";
    } catch (const RecordError& e) {
      // The report must name both the problem and the class whose keys were used to read the
      // record.
      EXPECT_NE(String(e.what()).find(c.message), String::npos) << e.what();
      EXPECT_NE(String(e.what()).find("StaticTextLike"), String::npos) << e.what();
    }
    EXPECT_TRUE(bag.log.empty()) << "the good first item was applied";
  }
}

TEST(RecordBuilder, LayoutTyposFailLoudly) {
  struct Case {
    const char* what;
    // Each row calls the builder the way a record layout would, and the call must throw at the bad
    // item.
    std::function<void(RecordBuilder&)> row;
    const char* message;
  };
  const Case cases[] = {
      {"unknown name", [](RecordBuilder& r) { r.Str("Txet", "x"); }, "no property Txet"},
      {"string for an integer", [](RecordBuilder& r) { r.Str("Left", "10"); }, "Left is an integer"},
      {"integer for a boolean", [](RecordBuilder& r) { r.Int("Visible", 1); }, "Visible is a boolean"},
      {"boolean for a colour", [](RecordBuilder& r) { r.Bool("TextColor", true); }, "TextColor is a colour"},
      {"never written", [](RecordBuilder& r) { r.Int("MouseX", 3); }, "never written"},
      {"given twice", [](RecordBuilder& r) { r.Int("Top", 1).Bool("Visible", true).Int("Top", 2); },
       "Top is written twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordBuilder builder(StaticTextLike());
    try {
      c.row(builder);
      ADD_FAILURE() << "no error";
    } catch (const RecordError& e) {
      EXPECT_NE(String(e.what()).find(c.message), String::npos) << e.what();
    }
  }
}

TEST(RecordBuilder, OwnPropertyShadowsTheBaseOfTheSameName) {
  // The own Enabled at 0x20 shadows the base Enabled at 0x17 when a name is looked up.
  EXPECT_EQ(PagePanelLike().KeyOf("Enabled"), 0x20);
  EXPECT_EQ(ControlLike().KeyOf("Enabled"), 0x17);
  Bag panel(PagePanelLike());
  fw::DesignerRecord::Apply(panel,
                            RecordBuilder(PagePanelLike()).Bool("Enabled", true).Int("Value", 0).Bytes());
  // The record sets the own Enabled, and Value follows as key 0x21.
  EXPECT_EQ(panel.log, (std::vector<String>{"Enabled", "Value"}));
  // Items() gives the key and value pairs before encoding, so the first key shows which Enabled
  // the name resolved to.
  EXPECT_EQ(RecordBuilder(PagePanelLike()).Bool("Enabled", true).Items().front().first, 0x20);
}

}  // namespace
