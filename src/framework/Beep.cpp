#include "framework/Beep.h"

#include <QApplication>

namespace fw {

void Beep() {
  QApplication::beep();
}

}  // namespace fw
