// Builds the objects of a parental window or panel from its layout rows (LayoutBuilder) and
// binds each row's events to the owner's handler named control_Event, looked up in the
// owner's table. A row's event without a table entry throws fw::BindingError the first time
// the window is built.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "mainwindow/LayoutBuilder.h"

namespace pd {

template <class Owner>
using HandlerBinding = void (*)(Owner&, fw::Object&, const fw::String&);

template <class Owner>
using HandlerTable = std::map<std::pair<fw::String, fw::String>, HandlerBinding<Owner>>;

template <class Owner, auto Method>
void BindHandlerOf(Owner& owner, fw::Object& object, const fw::String& event) {
  fw::BindEvent(object, event, &owner, Method);
}

#define PD_OWNER_HANDLER(Owner, control, event) \
  { {#control, #event}, &pd::BindHandlerOf<Owner, &Owner::control##_##event> }

template <class Owner>
void CreateRows(Owner& owner, const std::vector<LayoutRow>& rows, const HandlerTable<Owner>& handlers) {
  LayoutBuilder builder(
      owner, [&owner, &handlers](fw::Object& object, const fw::String& control, const fw::String& event) {
        auto it = handlers.find({control, event});
        if (it == handlers.end()) {
          throw fw::BindingError(owner.GetClass().Name() + " has no handler " + control + "_" + event);
        }
        it->second(owner, object, event);
      });
  for (const LayoutRow& row : LayoutBuilder::InCreationOrder(rows)) builder.Create(row);
}

}  // namespace pd
