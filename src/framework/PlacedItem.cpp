#include "framework/PlacedItem.h"

#include <QWidget>

#include "framework/PagePanel.h"
#include "framework/Window.h"

namespace fw {
namespace {
// Containers never nest deeper than this; a cycle of names (a layout error) stops here.
constexpr int kMaxNesting = 32;

const ItemPlacement* HostPanel(const ItemPlacement& p) {
  auto* panel = dynamic_cast<Placeable*>(p.host);
  return panel != nullptr ? &panel->GetPlacement() : nullptr;
}
}  // namespace

ItemPlacement* ItemPlacement::Container() const {
  if (host == nullptr || container.empty()) return nullptr;
  auto* item = dynamic_cast<Placeable*>(host->Registered(container));
  if (item == nullptr || &item->GetPlacement() == this) return nullptr;
  return &item->GetPlacement();
}

const PagePanel* ItemPlacement::PageOwner() const {
  const ItemPlacement* c = Container();
  for (int depth = 0; c != nullptr && depth < kMaxNesting; ++depth) {
    if (auto* panel = dynamic_cast<const PagePanel*>(&c->self)) return panel;
    c = c->Container();
  }
  return nullptr;
}

// Walks from an item up through its containers (and, with `throughPanels`, on through the
// embedded panels that hold them).
static bool ShownOnWindow(const ItemPlacement& item, bool throughPanels) {
  const ItemPlacement* p = &item;
  for (int depth = 0; p != nullptr && depth < kMaxNesting; ++depth) {
    if (!p->visible || p->host == nullptr) return false;
    if (p->page > 0) {
      const PagePanel* owner = p->PageOwner();
      if (owner != nullptr && owner->Value() != p->page - 1) return false;
    }
    const ItemPlacement* next = p->Container();
    p = next != nullptr ? next : (throughPanels ? HostPanel(*p) : nullptr);
  }
  return true;
}

static bool EnabledOnWindow(const ItemPlacement& item, bool throughPanels) {
  const ItemPlacement* p = &item;
  for (int depth = 0; p != nullptr && depth < kMaxNesting; ++depth) {
    if (!p->enabled) return false;
    const ItemPlacement* next = p->Container();
    p = next != nullptr ? next : (throughPanels ? HostPanel(*p) : nullptr);
  }
  return true;
}

bool ItemPlacement::EffectiveVisible() const {
  return ShownOnWindow(*this, true);
}

bool ItemPlacement::EffectiveEnabled() const {
  return EnabledOnWindow(*this, true);
}

void ItemPlacement::Apply() {
  if (widget == nullptr) return;
  widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  if (host == nullptr || widget->parentWidget() == nullptr) return;
  // Within its own window only: an embedded panel's widget carries its contents with it.
  bool enable = EnabledOnWindow(*this, false);
  if (widget->testAttribute(Qt::WA_ForceDisabled) == enable) widget->setEnabled(enable);
  bool show = ShownOnWindow(*this, false);
  if (widget->isHidden() == show) {
    // An embedded panel creates its objects (and opens them) before it first shows.
    if (show) {
      if (auto* panel = dynamic_cast<Window*>(&self)) panel->EnsureContents();
    }
    widget->setVisible(show);
  }
}

void ItemPlacement::StateChanged() {
  if (host != nullptr) {
    host->UpdatePlacements();
  } else {
    Apply();
  }
}

void ItemPlacement::GeometryChanged() {
  if (widget != nullptr) widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

}  // namespace fw
