// The application's menu bar: its children are the menus, theirs the items.
#pragma once

#include "framework/MenuItem.h"

namespace fw {

class MenuBar : public MenuItem {
 public:
  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }
};

}  // namespace fw
