/*
 * Finds the running application's xcb connection and keeps one atom cache for it, which is rebuilt
 * whenever the application or its connection changes.
 */
#include "platform/session/ToolkitX11Connection.h"

#include <QGuiApplication>
#include <QPointer>

namespace pf {

xcb_connection_t* ToolkitX11Connection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

X11Atoms& ToolkitX11Atoms() {
  static X11Atoms atoms(nullptr);
  static QPointer<QCoreApplication> of;  // the application the atoms belong to
  xcb_connection_t* c = ToolkitX11Connection();
  // The QPointer turns null when its application is destroyed, so a later application never reuses
  // atoms interned on the old connection.
  if (of != qGuiApp || atoms.Connection() != c) {
    atoms = X11Atoms(c);
    of = qGuiApp;
  }
  return atoms;
}

}  // namespace pf
