// The system's alert sound.
#pragma once

namespace fw {

void Beep();

}  // namespace fw
