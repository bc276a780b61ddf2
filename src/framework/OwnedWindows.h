// Windows the framework owns for the program: a window created on demand (with constructor
// arguments, as a dialog is) lives until it is closed and is released on the next turn of the
// event loop after its Close, so the handler that closed it can finish. Whatever is left is
// released when the runtime ends, before the toolkit goes.
#pragma once

#include <memory>
#include <utility>

#include "framework/Window.h"

namespace fw {

// Takes the window; releases it after its Close.
void KeepUntilClosed(std::unique_ptr<Window> window);
// Releases the window on the next turn of the event loop.
void ReleaseLater(std::unique_ptr<Window> window);
// Registers a call that releases an instance the program keeps (see SingleInstance); run,
// with the release of every kept window, by ReleaseOwnedWindows.
void AtRelease(void (*release)());
// Framework: releases every window still kept (the runtime's end).
void ReleaseOwnedWindows();

// A new window of class T built with `args` and constructed (shown when its Visible is on),
// kept until it is closed: NewWindow<NameDialog>("Chart")->ShowModal().
template <class T, class... Args>
T* NewWindow(Args&&... args) {
  auto window = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = window.get();
  KeepUntilClosed(std::move(window));
  raw->Construct();
  return raw;
}

}  // namespace fw
