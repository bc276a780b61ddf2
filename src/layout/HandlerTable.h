// The one way a window or panel binds the events of its layout rows to its handler methods.
// Each owner keeps a table from (control, event) to its method named control_Event:
//
//   const HandlerTable<parentQuitWindow>& Handlers() {
//     static const HandlerTable<parentQuitWindow> table = {
//         PD_HANDLER(parentQuitWindow, PushButton1, Action),
//     };
//     return table;
//   }
//
// and builds its rows with CreateRows (or binds through BindFromTable when it builds them in
// ranges). A row's event without a table entry throws fw::BindingError the first time the
// window is built; a method of the wrong signature does not compile against the event's.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "layout/LayoutBuilder.h"

namespace pd {

template <class Owner>
using HandlerBinding = void (*)(Owner&, fw::Object&, const fw::String&);

template <class Owner>
using HandlerTable = std::map<std::pair<fw::String, fw::String>, HandlerBinding<Owner>>;

template <class Owner, auto Method>
void BindHandlerOf(Owner& owner, fw::Object& object, const fw::String& event) {
  fw::BindEvent(object, event, &owner, Method);
}

#define PD_HANDLER(Owner, control, event) \
  { {#control, #event}, &pd::BindHandlerOf<Owner, &Owner::control##_##event> }

// Binds `event` of `object`, registered as `control`, to the owner's handler in `table`.
template <class Owner>
void BindFromTable(Owner& owner, const HandlerTable<Owner>& table, fw::Object& object, const fw::String& control,
                   const fw::String& event) {
  auto it = table.find({control, event});
  if (it == table.end()) {
    throw fw::BindingError(owner.GetClass().Name() + " has no handler " + control + "_" + event);
  }
  it->second(owner, object, event);
}

// Builds every row on `owner` in creation order, binding events from `table`.
template <class Owner>
void CreateRows(Owner& owner, const std::vector<LayoutRow>& rows, const HandlerTable<Owner>& table) {
  LayoutBuilder builder(owner, [&owner, &table](fw::Object& object, const fw::String& control,
                                                const fw::String& event) {
    BindFromTable(owner, table, object, control, event);
  });
  for (const LayoutRow& row : LayoutBuilder::InCreationOrder(rows)) builder.Create(row);
}

}  // namespace pd
