// Builds a window's objects from its layout rows, one row at a time, in the fixed steps of
// window construction:
//   1. allocate an object of the row's class (ClassRegistry);
//   2. register it with the window under its name;
//   3. look it up again by name and check that it is of the row's class;
//   4. set the creation picture (catalogue name, through the picture cache) as its Backdrop;
//   5. apply the designer property record the row encodes (LayoutRecord);
//   6. bind each of the row's events, in the row's order, through the window's binder.
// The picture is set before the record, so a record never sees an object without it. A row
// that names an unknown class or picture, a class other than the one allocated, a picture for
// an object without a backdrop or an event the window has no handler for is a programming
// error in layout data: it throws LayoutError (or the record's fw::RecordError, the binding's
// fw::BindingError) the first time the window is built.
#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "framework/Window.h"
#include "layout/LayoutRow.h"

namespace pd {

class LayoutError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class LayoutBuilder {
 public:
  // Binds `event` of `object`, registered as `control`, to the window's handler.
  using Binder = std::function<void(fw::Object& object, const fw::String& control, const fw::String& event)>;
  // Told about each object (and window) just before its record is applied.
  using RecordObserver = std::function<void(const fw::Object& object)>;

  LayoutBuilder(fw::Window& window, Binder binder, RecordObserver observer = {});

  // Creates the object of one row on the window.
  void Create(const LayoutRow& row) const;

  // The rows sorted by Pos. Throws LayoutError unless the positions are exactly 1 to the
  // number of rows, each once, and the names are unique.
  static std::vector<LayoutRow> InCreationOrder(std::vector<LayoutRow> rows);

  // The TabPanelIndex of the page of the page panel `pagePanel` that `row` shows on: its own
  // when it sits on the panel, else that of the container (through containers) that does; 0
  // when it is on none of the panel's pages.
  static int PageOf(const LayoutRow& row, const std::vector<LayoutRow>& rows, const fw::String& pagePanel);

 private:
  fw::Window& window_;
  Binder binder_;
  RecordObserver observer_;
};

}  // namespace pd
