/*
 * Creates and checks a window's layout objects row by row, and orders and validates whole row
 * sets. Create allocates through the class registry, hands the object to the window, fetches it
 * again by name, sets any catalogue picture on a canvas, applies the encoded designer record, then
 * binds the row's events through the supplied binder.
 */
#include "layout/LayoutBuilder.h"

#include <algorithm>
#include <set>

#include "framework/Canvas.h"
#include "framework/ClassRegistry.h"
#include "framework/DesignerRecord.h"
#include "layout/CreationPictures.h"
#include "layout/LayoutRecord.h"

namespace pd {

LayoutBuilder::LayoutBuilder(fw::Window& window, Binder binder, RecordObserver observer)
    : window_(window), binder_(std::move(binder)), observer_(std::move(observer)) {}

void LayoutBuilder::Create(const LayoutRow& row) const {
  std::unique_ptr<fw::Object> created = fw::ClassRegistry::New(row.className);
  if (created == nullptr) throw LayoutError(row.name + ": no class " + row.className + " is registered");
  window_.AddControl(row.name, std::move(created));

  fw::Object* object = window_.Registered(row.name);
  // The class name must match exactly: an object of a subclass registered under the row's name
  // still fails this check.
  if (object == nullptr || object->GetClass().Name() != row.className) {
    throw LayoutError(row.name + " is not a " + row.className);
  }

  if (!row.picture.empty()) {
    auto* canvas = dynamic_cast<fw::Canvas*>(object);
    if (canvas == nullptr) throw LayoutError(row.name + " has no backdrop for " + row.picture);
    fw::PicturePtr picture;
    if (!CreationPictures::Find(row.picture, picture)) throw LayoutError(row.name + ": no picture " + row.picture);
    // A picture missing from the resources leaves the backdrop empty; construction goes on.
    canvas->SetBackdrop(picture);
  }

  // The record is encoded before the observer runs and applied after it, so the observer sees the
  // object with its picture but without its designer properties.
  const fw::Bytes record = LayoutRecord::Encode(row, object->GetClass());
  if (observer_) observer_(*object);
  fw::DesignerRecord::Apply(*object, record);

  for (const auto& event : row.events) {
    fw::Object* target = window_.Registered(row.name);
    binder_(*target, row.name, event);
  }
}

std::vector<LayoutRow> LayoutBuilder::InCreationOrder(std::vector<LayoutRow> rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LayoutRow& a, const LayoutRow& b) { return a.pos < b.pos; });
  std::set<fw::String> names;
  for (size_t i = 0; i < rows.size(); ++i) {
    // After sorting, row i must carry Pos i+1: positions {2, 1, 3} pass as 1, 2, 3, while {1, 1,
    // 3} fail at the second row, which finds 1 where 2 is due.
    if (rows[i].pos != static_cast<int>(i) + 1) {
      throw LayoutError("layout rows: Pos " + std::to_string(i + 1) + " is missing or given twice (found " +
                        std::to_string(rows[i].pos) + " for " + rows[i].name + ")");
    }
    if (!names.insert(rows[i].name).second) throw LayoutError("layout rows: " + rows[i].name + " twice");
  }
  return rows;
}

int LayoutBuilder::PageOf(const LayoutRow& row, const std::vector<LayoutRow>& rows, const fw::String& pagePanel) {
  const LayoutRow* r = &row;
  // Containers never nest deeper than this; a cycle of names stops here.
  for (int depth = 0; r != nullptr && depth < 32; ++depth) {
    // A button inside a group box that sits on the page panel at page 2 returns 2, the group box's
    // page.
    if (r->parent == pagePanel) return r->page;
    if (r->parent.empty()) return 0;
    const fw::String& parent = r->parent;
    auto it = std::find_if(rows.begin(), rows.end(), [&parent](const LayoutRow& c) { return c.name == parent; });
    r = it != rows.end() ? &*it : nullptr;
  }
  return 0;
}

}  // namespace pd
