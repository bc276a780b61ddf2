/*
 * Hashes and verifies the parent password with libsodium's Argon2id after folding its letters to
 * lower case, and still accepts a plain-text password from an older settings file. The cost is one
 * file-wide setting read at each Hash.
 */
#include "platform/lock/PasswordHash.h"

#include <sodium.h>

#include <QString>
#include <stdexcept>

namespace pf {
namespace {

constexpr char kPrefix[] = "$argon2id$";
// Shared by all calls; SetCost changes it for every later hash.
PasswordHash::Cost cost = PasswordHash::Cost::Interactive;

void InitSodium() {
  // sodium_init runs only once; if it failed, every later call throws again.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("the password library could not be initialised");
}

}  // namespace

fw::String PasswordHash::Fold(const fw::String& text) {
  // Decoded as UTF-8 and lowered by Qt, so "ÄBC" and "äbc" fold to the same text.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLower().toStdString();
}

std::optional<fw::String> PasswordHash::Hash(const fw::String& password) {
  InitSodium();
  const fw::String folded = Fold(password);
  const bool minimum = cost == Cost::Minimum;
  const unsigned long long ops = minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const size_t mem = minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str_alg(out, folded.data(), folded.size(), ops, mem, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    return std::nullopt;
  }
  // The library ends the hash with a NUL inside the buffer, and the string stops there.
  return fw::String(out);
}

bool PasswordHash::IsHash(const fw::String& stored) {
  // rfind from position 0 only checks whether the text starts with the prefix.
  return stored.rfind(kPrefix, 0) == 0;
}

bool PasswordHash::Verify(const fw::String& stored, const fw::String& typed) {
  const fw::String folded = Fold(typed);
  // A plain stored password is folded as well, so "Secret" matches a typed "SECRET".
  if (!IsHash(stored)) return Fold(stored) == folded;
  InitSodium();
  // The hash string must be NUL-terminated and no longer than the library's buffer size.
  if (stored.size() >= crypto_pwhash_STRBYTES || stored.find('\0') != fw::String::npos) return false;
  return crypto_pwhash_str_verify(stored.c_str(), folded.data(), folded.size()) == 0;
}

void PasswordHash::SetCost(Cost c) {
  cost = c;
}

}  // namespace pf
