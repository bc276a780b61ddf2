#include "app/App.h"

#include <vector>

#include "app/PreferencesFile.h"
#include "framework/AtomicFile.h"
#include "framework/TextInputStream.h"
#include "platform/PasswordHash.h"

namespace pd {

App::App() {
  fw::BindEvent(*this, "Open", this, &App::Event_KioskOpen);
}

App::~App() = default;

const fw::ClassInfo& App::Class() {
  static const fw::ClassInfo info("App", &KioskApplication::Class(), {}, {});
  return info;
}

App* App::Instance() {
  return dynamic_cast<App*>(fw::Application::Instance());
}

// ---- Start-up and quit: filled in by the start-up code.

void App::Event_KioskOpen() {}

bool App::Event_UnhandledException(const std::exception_ptr&) {
  return true;
}

void App::Event_Close() {}

bool App::Event_CancelClose() {
  return false;
}

void App::checkPrefs() {}

void App::enablePrefSettings() {}

void App::ShowCustomMouseCursor() {}

void App::OpenContinueEvents() {}

void App::macCGEffectWinQUIT() {}

void App::macCGEffectWin() {}

void App::QUITMethod() {}

// ---- The settings file.

bool App::loadPrefs() {
  if (!prefFileLocation) return false;
  auto in = fw::TextInputStream::Open(prefFileLocation);
  if (!in) return false;
  // Positional: a line the file lacks reads as an empty line; lines after the last are
  // never read.
  std::vector<fw::String> lines;
  for (int i = 0; i < PreferencesFile::kLineCount; ++i) lines.push_back(in->ReadLine());
  in->Close();
  PDActivePreferences = PreferencesFile::Parse(lines);
  return true;
}

bool App::savePrefs() {
  if (!prefFileLocation) return false;
  PDPreferences& prefs = PDActivePreferences;
  if (!pf::PasswordHash::IsHash(prefs.parentPassword)) {
    // A password from an older file, still in plain text: it is stored only as its hash.
    auto hash = pf::PasswordHash::Hash(prefs.parentPassword);
    if (!hash) return false;
    prefs.parentPassword = *hash;
  }
  const fw::String text = PreferencesFile::Format(prefs);
  startupItemFunction(prefs.startupAutomatically);
  // A temporary file renamed over the old one: a crash while saving never leaves a short
  // file, which would read as an empty password.
  return fw::AtomicFile::WriteAtomically(prefFileLocation->Path(), text, 0600);
}

void App::startupItemFunction(bool) {}

// ---- The parent password.

bool App::CheckParentPassword(const fw::String& typed) const {
  return pf::PasswordHash::Verify(PDActivePreferences.parentPassword, typed);
}

bool App::SetParentPassword(const fw::String& password) {
  auto hash = pf::PasswordHash::Hash(password);
  if (!hash) return false;
  PDActivePreferences.parentPassword = *hash;
  return true;
}

}  // namespace pd
