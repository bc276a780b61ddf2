/*
 * Checks the lock's password hashing. Hashes are salted argon2id strings on one line, and the cost
 * is read back from the string. Verification ignores letter case and also accepts a plain-text
 * stored password. A damaged hash accepts nothing. The fixture sets the process-wide cost to
 * Minimum before each test and back to Interactive after it, so later code sees the usual cost.
 */
#include "platform/lock/PasswordHash.h"

#include <gtest/gtest.h>

namespace {
class PasswordHashTest : public testing::Test {
 protected:
  void SetUp() override { pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Minimum); }
  void TearDown() override { pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Interactive); }
};
}  // namespace

TEST_F(PasswordHashTest, HashIsOneSaltedArgon2idLine) {
  auto a = pf::PasswordHash::Hash("Tulip42");
  auto b = pf::PasswordHash::Hash("Tulip42");
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(pf::PasswordHash::IsHash(*a));
  EXPECT_NE(*a, *b);  // a fresh salt each time
  // No line break may appear, so the hash can be stored as a single line.
  EXPECT_EQ(a->find_first_of("\r\n"), std::string::npos);
  // No piece of the password may appear in clear inside the hash.
  EXPECT_EQ(a->find("ulip"), std::string::npos);

  pf::PasswordHash::SetCost(pf::PasswordHash::Cost::Interactive);
  auto strong = pf::PasswordHash::Hash("Tulip42");
  ASSERT_TRUE(strong);
  // The Interactive cost must show in the string as m=65536, proving that SetCost took effect.
  EXPECT_NE(strong->find("m=65536"), std::string::npos) << *strong;
  // Hashes of either cost verify: the cost is read from the string.
  EXPECT_TRUE(pf::PasswordHash::Verify(*strong, "tulip42"));
  // The entries differ from the password only in letter case, and both are accepted.
  EXPECT_TRUE(pf::PasswordHash::Verify(*a, "TULIP42"));
}

// Each row: the password set, an entry, and whether it is accepted; checked against the
// hash and against the same password kept in plain text by an older file.
TEST_F(PasswordHashTest, VerifyIgnoresLetterCaseIncludingNonAsciiLetters) {
  const struct {
    const char* password;
    const char* typed;
    bool accepted;
  } rows[] = {
      {"Tulip42", "Tulip42", true},
      {"Tulip42", "tULIP42", true},
      {"Tulip42", "Tulip43", false},
      {"Tulip42", "Tulip42 ", false},
      {"Tulip42", "", false},
      {"", "", true},
      {"", " ", false},
      {"ÄRGER", "ärger", true},
      {"Ωμέγα", "ΩΜΈΓΑ", true},
      {"Straße", "STRASSE", false},
      {"abc", "ABD", false},
  };
  // Each row is checked twice: once against a fresh hash, and once against the plain password as
  // stored text. The same case folding must hold both ways. The Straße row is rejected because
  // folding does not turn ß into two letters.
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.password) + " / " + r.typed);
    auto hash = pf::PasswordHash::Hash(r.password);
    ASSERT_TRUE(hash);
    EXPECT_EQ(pf::PasswordHash::Verify(*hash, r.typed), r.accepted);
    EXPECT_EQ(pf::PasswordHash::Verify(r.password, r.typed), r.accepted);
  }
}

TEST_F(PasswordHashTest, DamagedHashAcceptsNothing) {
  auto hash = pf::PasswordHash::Hash("pw");
  ASSERT_TRUE(hash);
  std::string damaged = *hash;
  // Flipping between A and B always changes the last character.
  damaged.back() = damaged.back() == 'A' ? 'B' : 'A';
  const std::string cases[] = {
      damaged,        hash->substr(0, hash->size() - 5), "$argon2id$",
      "$argon2id$pw", *hash + std::string(200, 'x'),     *hash + std::string(1, '\0')};
  for (const std::string& stored : cases) {
    // Each damaged string still has the form of a hash, so Verify must reject it instead of
    // comparing it as plain text. Passing the stored string itself as the entry would succeed in a
    // plain-text comparison.
    EXPECT_TRUE(pf::PasswordHash::IsHash(stored));
    EXPECT_FALSE(pf::PasswordHash::Verify(stored, "pw")) << stored;
    EXPECT_FALSE(pf::PasswordHash::Verify(stored, stored)) << stored;
  }
}
