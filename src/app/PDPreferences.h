// The settings record: everything a parent decides about the child's desktop. One instance
// lives in App::PDActivePreferences for the whole run; the parts of the program that depend
// on a setting read it directly. A new record has empty strings and every switch false.
#pragma once

#include "framework/Types.h"

namespace pd {

struct PDPreferences {
  // The stored form of the parent password: an Argon2id hash string, or, when read from an
  // older settings file, the password in plain text until the next save replaces it by its
  // hash. Never compare it or fill it directly: use App::CheckParentPassword and
  // App::SetParentPassword.
  fw::String parentPassword;
  fw::String childName;  // the home page's welcome message; empty: the default welcome
  bool writeEnabled = false;
  bool drawEnabled = false;
  bool paintEnabled = false;
  bool musicEnabled = false;
  bool gamesEnabled = false;  // the puzzle
  bool calculatorEnabled = false;
  bool dictionaryEnabled = false;
  bool allowPrinting = false;
  bool soundEnabled = false;          // stored, shown and edited only
  bool startupAutomatically = false;  // no control edits it; saves keep it
  bool speechHints = false;
  bool flashcardsEnabled = false;
  bool UseStandardSecurity = false;
  bool UseEnhancedSecurity = false;
  bool KidFriendlyCursor = false;
  bool cameraEnabled = false;

  bool operator==(const PDPreferences&) const = default;
};

}  // namespace pd
