/*
 * Answers key-state questions in two ways: the Async calls ask the held-key record by scan code,
 * and the others read the modifiers of the event being handled.
 */
#include "framework/Keyboard.h"

#include <QGuiApplication>

#include "framework/HeldKeys.h"
#include "framework/MacKeyCodes.h"

namespace fw {
namespace {
bool HeldEither(int leftMacCode, int rightMacCode) {
  return Keyboard::AsyncKeyDown(leftMacCode) || Keyboard::AsyncKeyDown(rightMacCode);
}
}  // namespace

bool Keyboard::AsyncKeyDown(int macKeyCode) {
  // A negative scan code marks a Mac code with no key, which answers false without asking
  // HeldKeys.
  int scanCode = ScanCodeOfMacKey(macKeyCode);
  return scanCode >= 0 && HeldKeys::Instance().IsDown(scanCode);
}

bool Keyboard::AsyncShiftKey() {
  // Either source counts, so a modifier missing from the received key events is still reported
  // when Qt's live query sees it.
  return HeldEither(56, 60) || (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
}

bool Keyboard::AsyncOptionKey() {
  return HeldEither(58, 61) || (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
}

bool Keyboard::AsyncControlKey() {
  return HeldEither(59, 62) || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

bool Keyboard::ShiftKey() {
  return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

bool Keyboard::OptionKey() {
  return QGuiApplication::keyboardModifiers() & Qt::AltModifier;
}

bool Keyboard::ControlKey() {
  return QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
}

}  // namespace fw
