// One entry of a menu tree: a menu on the menu bar, an item in a menu, or a separator line
// (Text "-"). The tree is a plain model; a toolkit menu bar is built from it only when the
// menu bar is shown (MenuBarImpl.h).
#pragma once

#include <memory>
#include <vector>

#include "framework/Object.h"

namespace fw {

class MenuItem : public Object {
 public:
  MenuItem() = default;
  ~MenuItem() override;

  static const ClassInfo& Class();
  const ClassInfo& GetClass() const override { return Class(); }

  const String& Name() const { return name_; }
  void SetName(const String& name) { name_ = name; }
  // The shown text; "&" marks the mnemonic letter, "-" alone makes a separator line.
  const String& Text() const { return text_; }
  void SetText(const String& text) { text_ = text; }
  // Written as "Cmd+Z": "Cmd" is the platform's command key (Control on Linux). Empty: none.
  const String& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(const String& shortcut) { shortcut_ = shortcut; }
  bool AutoEnable() const { return autoEnable_; }
  void SetAutoEnable(bool on) { autoEnable_ = on; }

  bool IsSeparator() const { return text_ == "-"; }

  // Adds `item` as the last child and returns it (owned by this item).
  MenuItem* Append(std::unique_ptr<MenuItem> item);
  // The direct child called `name`, or nullptr.
  MenuItem* Child(const String& name) const;
  int Count() const { return static_cast<int>(children_.size()); }
  // The child at `index`, counted from 0; nullptr outside 0..Count-1.
  MenuItem* Item(int index) const;

 private:
  String name_;
  String text_;
  String shortcut_;
  bool autoEnable_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

}  // namespace fw
