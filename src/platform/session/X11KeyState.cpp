/*
 * Points the held-key state at the X server: Install hands fw::HeldKeys a query bound to the
 * toolkit's connection, and each query fetches the server's whole key map and reads one bit.
 */
#include "platform/session/X11KeyState.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>

#include "framework/HeldKeys.h"

namespace pf {

void X11KeyState::Install() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  // Each later query from HeldKeys costs one round trip on this connection.
  fw::HeldKeys::Instance().SetServerQuery([connection](int keyCode) { return IsDown(connection, keyCode); });
}

std::optional<bool> X11KeyState::IsDown(xcb_connection_t* connection, int keyCode) {
  // X key codes run from 8 to 255; the reply holds one bit for each of the 256 codes.
  if (connection == nullptr || keyCode < 8 || keyCode > 255) return std::nullopt;
  xcb_query_keymap_reply_t* reply = xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
  if (reply == nullptr) return std::nullopt;
  // Bit keyCode % 8 of byte keyCode / 8: key code 38 is byte 4, bit 6.
  const bool down = (reply->keys[keyCode / 8] & (1u << (keyCode % 8))) != 0;
  std::free(reply);
  return down;
}

}  // namespace pf
