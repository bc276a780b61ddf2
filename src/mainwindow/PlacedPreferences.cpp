/*
 * Describes the placed settings record to the framework as a class named PDPreferences under
 * fw::Object, whose properties write straight into the PDPreferences fields of a
 * PlacedPreferences. StringField and BoolField each build a PropertyInfo from a name, a type tag
 * and a setter that captures a pointer to the field. Class builds the property list once and
 * returns the same ClassInfo on every call.
 */
#include "mainwindow/PlacedPreferences.h"

namespace pd {
namespace {

fw::PropertyInfo StringField(fw::String name, fw::String PDPreferences::*field) {
  return {std::move(name), fw::PropertyType::String, [field](fw::Object& o, const fw::PropertyValue& v) {
            // The reference dynamic_cast throws std::bad_cast when the object is not a
            // PlacedPreferences, and std::get throws std::bad_variant_access when the value holds
            // anything other than a string.
            dynamic_cast<PlacedPreferences&>(o).*field = std::get<fw::String>(v);
          }};
}

fw::PropertyInfo BoolField(fw::String name, bool PDPreferences::*field) {
  return {std::move(name), fw::PropertyType::Boolean, [field](fw::Object& o, const fw::PropertyValue& v) {
            // Same rules as StringField, except that the value must hold a bool.
            dynamic_cast<PlacedPreferences&>(o).*field = std::get<bool>(v);
          }};
}

}  // namespace

const fw::ClassInfo& PlacedPreferences::Class() {
  // The 16 boolean names match the PDPreferences entry in LayoutRecord's defaults, which gives
  // each of them false. The two strings have no default there, so a record carries them only if
  // its row lists them.
  static const fw::ClassInfo info("PDPreferences", &fw::Object::Class(),
                                  {
                                      StringField("parentPassword", &PDPreferences::parentPassword),
                                      StringField("childName", &PDPreferences::childName),
                                      BoolField("writeEnabled", &PDPreferences::writeEnabled),
                                      BoolField("drawEnabled", &PDPreferences::drawEnabled),
                                      BoolField("paintEnabled", &PDPreferences::paintEnabled),
                                      BoolField("musicEnabled", &PDPreferences::musicEnabled),
                                      BoolField("gamesEnabled", &PDPreferences::gamesEnabled),
                                      BoolField("calculatorEnabled", &PDPreferences::calculatorEnabled),
                                      BoolField("dictionaryEnabled", &PDPreferences::dictionaryEnabled),
                                      BoolField("allowPrinting", &PDPreferences::allowPrinting),
                                      BoolField("soundEnabled", &PDPreferences::soundEnabled),
                                      BoolField("startupAutomatically", &PDPreferences::startupAutomatically),
                                      BoolField("speechHints", &PDPreferences::speechHints),
                                      BoolField("flashcardsEnabled", &PDPreferences::flashcardsEnabled),
                                      BoolField("UseStandardSecurity", &PDPreferences::UseStandardSecurity),
                                      BoolField("UseEnhancedSecurity", &PDPreferences::UseEnhancedSecurity),
                                      BoolField("KidFriendlyCursor", &PDPreferences::KidFriendlyCursor),
                                      BoolField("cameraEnabled", &PDPreferences::cameraEnabled),
                                  },
                                  {});
  return info;
}

}  // namespace pd
