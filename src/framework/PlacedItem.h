// Where an object sits on its window and whether it shows: what controls and embedded panels
// share. Left and Top are in the coordinates of the window (or panel) that holds the object,
// also for an object inside another control or on a page of a page panel. A contained object
// (InitialParent names its container) shows and is enabled only while its container does; an
// object with TabPanelIndex n > 0 shows only while page n - 1 of the nearest page panel among
// its containers is selected.
#pragma once

#include "framework/Types.h"

class QWidget;

namespace fw {

class Object;
class Window;
class PagePanel;

struct ItemPlacement {
  explicit ItemPlacement(Object& owner) : self(owner) {}

  Object& self;
  Window* host = nullptr;     // set when the window registers the object
  QWidget* widget = nullptr;  // the object's widget (it owns it); a child of the host's surface once added

  String name;
  String container;  // InitialParent
  int page = 0;      // TabPanelIndex
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  bool enabled = true;

  // The placed item named by `container` on the same window, or nullptr.
  ItemPlacement* Container() const;
  // The page panel whose page decides whether this item shows, or nullptr.
  const PagePanel* PageOwner() const;
  bool EffectiveVisible() const;
  bool EffectiveEnabled() const;

  // Pushes geometry, visibility and enabled state into the widget.
  void Apply();
  // After visibility, enabled state, container or page changed: the whole window's items are
  // recomputed (contents follow their containers).
  void StateChanged();
  // After Left, Top, Width or Height changed.
  void GeometryChanged();
};

// Implemented by every object that has an ItemPlacement.
class Placeable {
 public:
  virtual ~Placeable() = default;
  virtual ItemPlacement& GetPlacement() = 0;
};

}  // namespace fw
