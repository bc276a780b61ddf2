// Each class's property list against the keys its records use: a property declared out of
// order or with another type would make every record of that class set the wrong thing.
#include <gtest/gtest.h>

#include <set>

#include "framework/BevelButton.h"
#include "framework/Canvas.h"
#include "framework/CheckBox.h"
#include "framework/ContainerControl.h"
#include "framework/EditField.h"
#include "framework/KeyTableData.h"
#include "framework/Listbox.h"
#include "framework/Oval.h"
#include "framework/PagePanel.h"
#include "framework/PopupArrow.h"
#include "framework/Rectangle.h"
#include "framework/RoundRectangle.h"
#include "framework/Slider.h"
#include "framework/StaticText.h"
#include "framework/Timer.h"

namespace {

struct ClassUnderTest {
  const char* tableName;
  const fw::ClassInfo* cls;
};

// The classes available in the tree, each with the key table it must follow.
std::vector<ClassUnderTest> ClassesUnderTest() {
  return {
      {"Timer", &fw::Timer::Class()},
      {"Control", &fw::Control::Class()},
      {"RectControl", &fw::RectControl::Class()},
      {"Canvas", &fw::Canvas::Class()},
      {"StaticText", &fw::StaticText::Class()},
      {"Rectangle", &fw::Rectangle::Class()},
      {"Oval", &fw::Oval::Class()},
      {"RoundRectangle", &fw::RoundRectangle::Class()},
      {"PagePanel", &fw::PagePanel::Class()},
      {"Window", &fw::Window::Class()},
      {"ContainerControl", &fw::ContainerControl::Class()},
      {"CheckBox", &fw::CheckBox::Class()},
      {"Slider", &fw::Slider::Class()},
      {"BevelButton", &fw::BevelButton::Class()},
      {"Listbox", &fw::Listbox::Class()},
      {"PopupArrow", &fw::PopupArrow::Class()},
      {"EditField", &fw::EditField::Class()},
  };
}

TEST(KeyTables, EachClassWritesItsKeysWithTheirTypes) {
  for (const auto& [tableName, cls] : ClassesUnderTest()) {
    SCOPED_TRACE(tableName);
    const keytables::KeyTable* table = keytables::FindKeyTable(tableName);
    ASSERT_NE(table, nullptr);
    for (const auto& row : table->written) {
      SCOPED_TRACE(row.property);
      EXPECT_EQ(cls->KeyOf(row.property), row.key);
      const fw::PropertyInfo* p = cls->Property(row.key);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->name, row.property);
      EXPECT_EQ(p->type, row.type);
      EXPECT_TRUE(static_cast<bool>(p->set)) << "records write this property";
    }
    for (const auto& row : table->places) {
      SCOPED_TRACE(row.property);
      EXPECT_EQ(cls->KeyOf(row.property), row.key);
    }
  }
}

// The tables themselves: within a class a key and a written name occur once.
TEST(KeyTables, TablesHaveNoRepeatedKeysOrNames) {
  for (const auto& table : keytables::AllKeyTables()) {
    SCOPED_TRACE(table.className);
    std::set<int> keys;
    std::set<std::string> names;
    for (const auto& row : table.written) {
      EXPECT_TRUE(keys.insert(row.key).second) << row.key;
      EXPECT_TRUE(names.insert(row.property).second) << row.property;
    }
    for (const auto& row : table.places) EXPECT_TRUE(keys.insert(row.key).second) << row.key;
  }
}

}  // namespace
