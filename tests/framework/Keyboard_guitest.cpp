/*
 * Drives fw::Keyboard's held-key queries with synthetic Qt key events, and checks the table from
 * Mac key codes to X11 scan codes. The events carry only a native scan code, and AsyncKeyDown is
 * asked by Mac code, so a press of X11 code 38 must show as Mac code 0, as the table pairs them.
 * The held-key state lives in the fw::HeldKeys singleton and outlasts each test, so tests release
 * their keys and remove their server query. A server query, when set, overrides the events for the
 * codes it answers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <set>

#include "framework/HeldKeys.h"
#include "framework/Keyboard.h"
#include "framework/MacKeyCodes.h"

namespace {
// X11 key codes of a few keys (evdev + 8).
constexpr quint32 kXkbA = 38, kXkbS = 39, kXkbReturn = 36, kXkbShiftL = 50, kXkbAltL = 64;

// The Qt key is unknown and the text is empty, so only the native scan code and the autorepeat
// flag tell the tracker which key moved.
void SendKey(QWidget& w, QEvent::Type type, quint32 scanCode, bool autoRepeat) {
  QKeyEvent e(type, Qt::Key_unknown, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
  QApplication::sendEvent(&w, &e);
}

// Makes the whole application inactive rather than one widget; the tests expect this to forget
// every key the events had marked as held.
void SendFocusLoss() {
  QApplicationStateChangeEvent e(Qt::ApplicationInactive);
  QApplication::sendEvent(qApp, &e);
}
}  // namespace

TEST(MacKeyCodes, NamedKeysMapToTheirLinuxKeys) {
  struct Row {
    int mac;
    int xkb;
  };
  // Each row pairs a Mac code with the X11 code expected; -1 means no key, as for 52 and for the
  // out-of-range codes -1, 127 and 128.
  for (Row r : {Row{0, 38},  Row{1, 39},  Row{2, 40},    Row{9, 55},    Row{12, 24},   Row{35, 33},
                Row{36, 36}, Row{48, 23}, Row{49, 65},   Row{50, 49},   Row{51, 22},   Row{53, 9},
                Row{56, 50}, Row{58, 64}, Row{123, 113}, Row{124, 114}, Row{125, 116}, Row{126, 111},
                Row{52, -1}, Row{-1, -1}, Row{127, -1},  Row{128, -1}}) {
    EXPECT_EQ(fw::ScanCodeOfMacKey(r.mac), r.xkb) << "mac code " << r.mac;
  }
  // The typing keys 0 to 50 are 50 different physical keys (10 is the ISO key left of z).
  std::set<int> keys;
  // Each Mac code from 0 to 50 must map to a real X11 code, which is above 8 because X11 codes are
  // evdev codes plus 8.
  for (int mac = 0; mac <= 50; ++mac) {
    int code = fw::ScanCodeOfMacKey(mac);
    EXPECT_GT(code, 8) << mac;
    keys.insert(code);
  }
  // 51 distinct codes for the 51 Mac codes 0 to 50 means no two typing keys share a scan code.
  EXPECT_EQ(keys.size(), 51u);
}

TEST(Keyboard, AsyncKeyDownFollowsPressesAndReleasesButNotRepeats) {
  QWidget w;
  enum Kind { Press, Release, RepeatRelease, RepeatPress, FocusLoss };
  struct Step {
    const char* what;
    Kind kind;
    quint32 scanCode;
    bool aDown;       // mac 0
    bool sDown;       // mac 1
    bool returnDown;  // mac 36
  };
  // Autorepeat arrives as a release and press pair flagged as repeats; a must stay down through
  // both, so a repeat is never taken for a real release.
  const Step steps[] = {
      {"a pressed", Press, kXkbA, true, false, false},
      {"s pressed too", Press, kXkbS, true, true, false},
      {"a held: the repeat's release", RepeatRelease, kXkbA, true, true, false},
      {"a held: the repeat's press", RepeatPress, kXkbA, true, true, false},
      {"s released", Release, kXkbS, true, false, false},
      {"return pressed", Press, kXkbReturn, true, false, true},
      {"the program loses the focus", FocusLoss, 0, false, false, false},
      {"a release that follows changes nothing", Release, kXkbA, false, false, false},
      {"a key without a scan code is not tracked", Press, 0, false, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    switch (s.kind) {
      case Press:
        SendKey(w, QEvent::KeyPress, s.scanCode, false);
        break;
      case Release:
        SendKey(w, QEvent::KeyRelease, s.scanCode, false);
        break;
      case RepeatRelease:
        SendKey(w, QEvent::KeyRelease, s.scanCode, true);
        break;
      case RepeatPress:
        SendKey(w, QEvent::KeyPress, s.scanCode, true);
        break;
      case FocusLoss:
        SendFocusLoss();
        break;
    }
    EXPECT_EQ(fw::Keyboard::AsyncKeyDown(0), s.aDown);
    EXPECT_EQ(fw::Keyboard::AsyncKeyDown(1), s.sDown);
    EXPECT_EQ(fw::Keyboard::AsyncKeyDown(36), s.returnDown);
  }
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(-1));  // the music keyboard's code for no key
}

// Shift and Option come from held keys, left Shift at X11 50 and left Alt at X11 64; releasing
// both leaves the shared state clean for later tests.
TEST(Keyboard, AsyncShiftAndOptionFromTheirKeys) {
  QWidget w;
  EXPECT_FALSE(fw::Keyboard::AsyncShiftKey());
  SendKey(w, QEvent::KeyPress, kXkbShiftL, false);
  EXPECT_TRUE(fw::Keyboard::AsyncShiftKey());
  EXPECT_FALSE(fw::Keyboard::AsyncOptionKey());
  SendKey(w, QEvent::KeyPress, kXkbAltL, false);
  EXPECT_TRUE(fw::Keyboard::AsyncOptionKey());
  SendKey(w, QEvent::KeyRelease, kXkbShiftL, false);
  SendKey(w, QEvent::KeyRelease, kXkbAltL, false);
  EXPECT_FALSE(fw::Keyboard::AsyncShiftKey());
  EXPECT_FALSE(fw::Keyboard::AsyncOptionKey());
}

// For a code the query answers, its answer wins over the events; for a code where it returns
// nullopt, the state the events recorded stands.
TEST(Keyboard, TheWindowSystemsAnswerOutweighsTheKeyEvents) {
  QWidget w;
  std::set<int> serverDown = {static_cast<int>(kXkbS)};
  // The server answers for a and s; for every other key it has no answer.
  fw::HeldKeys::Instance().SetServerQuery([&serverDown](int code) -> std::optional<bool> {
    if (code != static_cast<int>(kXkbA) && code != static_cast<int>(kXkbS)) return std::nullopt;
    return serverDown.count(code) != 0;
  });
  SendKey(w, QEvent::KeyPress, kXkbA, false);
  SendKey(w, QEvent::KeyPress, kXkbReturn, false);
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(0)) << "a: pressed by the events, up on the server";
  EXPECT_TRUE(fw::Keyboard::AsyncKeyDown(1)) << "s: down on the server, its press never seen";
  EXPECT_TRUE(fw::Keyboard::AsyncKeyDown(36)) << "return: no answer from the server, so the events say";
  // Losing the focus forgets the events' keys, not a key the server still holds down.
  SendFocusLoss();
  EXPECT_TRUE(fw::Keyboard::AsyncKeyDown(1));
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(36));
  // The query reads serverDown by reference, so emptying it changes the server's answer for s on
  // the very next call.
  serverDown.clear();
  EXPECT_FALSE(fw::Keyboard::AsyncKeyDown(1));
  // Removing the query and releasing a restore the shared singleton; a's earlier press is still
  // recorded by the events and would otherwise stay held for later tests.
  fw::HeldKeys::Instance().SetServerQuery(nullptr);
  SendKey(w, QEvent::KeyRelease, kXkbA, false);
}
