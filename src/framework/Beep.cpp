/*
 * Sounds the toolkit's alert and counts each call for BeepCount.
 */
#include "framework/Beep.h"

#include <QApplication>

namespace fw {
namespace {
int beeps = 0;
}  // namespace

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepCount() {
  return beeps;
}

}  // namespace fw
