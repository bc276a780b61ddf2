// A settings record placed on a window as a named object: the main window's `currentPrefs`.
// The layout allocates it by the class name "PDPreferences" and applies a designer property
// record to it like any other object. Its property list is the settings record's fields in
// declaration order (the two strings, then the 16 switches); nothing reads it afterwards, the
// active settings live in App::PDActivePreferences.
#pragma once

#include <cstdint>

#include "app/PDPreferences.h"
#include "framework/Object.h"

namespace pd {

class PlacedPreferences : public fw::Object, public PDPreferences {
 public:
  static const fw::ClassInfo& Class();
  const fw::ClassInfo& GetClass() const override { return Class(); }

  // Per placement: the element index in a control array (none) and the window it is on.
  int32_t Index() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }
  fw::Object* OwnerWindow() const { return ownerWindow_; }
  void SetOwnerWindow(fw::Object* window) override { ownerWindow_ = window; }

 private:
  int32_t index_ = INT32_MIN;
  fw::Object* ownerWindow_ = nullptr;
};

}  // namespace pd
