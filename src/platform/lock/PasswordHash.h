// Hashing of the parent password. The stored form is a salted Argon2id hash string (one line,
// starting "$argon2id$", carrying its own salt and cost parameters). Passwords are compared
// without regard to letter case, so the letters are folded to lower case (Unicode-aware)
// before hashing and before verifying.
#pragma once

#include <optional>

#include "framework/Types.h"

namespace pf {

class PasswordHash {
 public:
  // The hash string of `password`; nullopt when hashing failed (out of memory).
  static std::optional<fw::String> Hash(const fw::String& password);

  // True when `stored` is a hash string this class makes.
  static bool IsHash(const fw::String& stored);

  // Checks `typed` against `stored`. A stored hash is verified; anything else is a password
  // kept in plain text by an older settings file and is compared ignoring letter case.
  static bool Verify(const fw::String& stored, const fw::String& typed);

  // The text as hashed and compared: letters folded to lower case.
  static fw::String Fold(const fw::String& text);

  // Interactive cost (the default) or libsodium's minimum cost, which keeps tests fast.
  // Verifying reads the cost from the hash string, so hashes of either cost verify.
  enum class Cost { Interactive, Minimum };
  static void SetCost(Cost cost);
};

}  // namespace pf
