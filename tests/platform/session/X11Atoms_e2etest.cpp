// The atom cache against a real X server: it answers what the server interns for each name, and
// asks the server only the first time a name is wanted.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/session/X11Atoms.h"
#include "support/XServer.h"

namespace {

using testing_support::XServer;

xcb_atom_t InternedByHand(xcb_connection_t* c, const std::string& name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
  const xcb_atom_t atom = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// The sequence number the connection's next request gets, taken by a request that needs no reply.
unsigned NextRequest(xcb_connection_t* c) {
  const unsigned sequence = xcb_no_operation(c).sequence;
  xcb_flush(c);
  return sequence + 1;
}

TEST(X11Atoms, InternsEachNameOnceAndAnswersAsTheServer) {
  XServer x;
  ASSERT_TRUE(x.Start(640, 480));
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> c(
      xcb_connect(x.DisplayName().c_str(), nullptr), xcb_disconnect);
  ASSERT_EQ(xcb_connection_has_error(c.get()), 0);
  pf::X11Atoms atoms(c.get());
  EXPECT_EQ(atoms.Connection(), c.get());

  // Predefined atoms, names the server knows from other clients and new ones alike.
  const char* const names[] = {"WM_NAME", "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE_DIALOG",
                               "_XWAYLAND_MAY_GRAB_KEYBOARD", "_PIPPADOON_TEST_ATOM"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const xcb_atom_t atom = atoms.Get(name);
    EXPECT_NE(atom, static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    EXPECT_EQ(atom, InternedByHand(c.get(), name));
  }
  EXPECT_EQ(atoms.Get("WM_NAME"), static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME));
  EXPECT_NE(atoms.Get("_NET_WM_STATE"), atoms.Get("_NET_WM_WINDOW_TYPE_DIALOG"));

  // Asked again, every name is answered without a request to the server.
  const unsigned before = NextRequest(c.get());
  for (const char* name : names) EXPECT_EQ(atoms.Get(name), InternedByHand(c.get(), name)) << name;
  const unsigned handMade = sizeof(names) / sizeof(names[0]);
  EXPECT_EQ(NextRequest(c.get()) - before, handMade + 1) << "only the test's own requests went out";
}

TEST(X11Atoms, NoConnectionNoAtoms) {
  pf::X11Atoms atoms(nullptr);
  for (const char* name : {"WM_NAME", "_NET_WM_STATE"})
    EXPECT_EQ(atoms.Get(name), static_cast<xcb_atom_t>(XCB_ATOM_NONE));
}

}  // namespace
