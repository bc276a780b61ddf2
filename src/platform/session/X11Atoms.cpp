/*
 * Interns X atoms by name for the cache of X11Atoms, with one blocking round trip for each name
 * not yet cached.
 */
#include "platform/session/X11Atoms.h"

#include <cstdlib>

namespace pf {

xcb_atom_t X11Atoms::Get(const std::string& name) {
  if (c_ == nullptr) return XCB_ATOM_NONE;
  if (auto found = atoms_.find(name); found != atoms_.end()) return found->second;
  // Only-if-exists is 0, so the server makes the atom when the name is new.
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
  const xcb_atom_t atom = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  // xcb replies are malloc'd and belong to the caller; free(nullptr) does nothing, so the failed
  // case needs no branch.
  std::free(r);
  if (atom != XCB_ATOM_NONE) atoms_.emplace(name, atom);
  return atom;
}

}  // namespace pf
