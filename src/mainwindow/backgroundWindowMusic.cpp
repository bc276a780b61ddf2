// The music keyboard's page: the keys typed while it shows reach the keyboard panel, which
// takes no focus of its own; its note player is set up when the page first shows, not at
// start-up.
#include "learning/KeyboardWindow.h"
#include "layout/MemberLookup.h"
#include "mainwindow/backgroundWindow.h"

namespace pd {

bool backgroundWindow::Event_KeyDown(const fw::String& key) {
  if (CurrentPage() == ActivityPage::kMusicKeyboard) {
    return Member<KeyboardWindow>(*this, "KeyboardWindow1").Event_KeyDown(key);
  }
  return fw::Window::Event_KeyDown(key);
}

void backgroundWindow::MusicPageShown() {
  Member<KeyboardWindow>(*this, "KeyboardWindow1").PageShown();
}

}  // namespace pd
