// The system's alert sound.
#pragma once

namespace fw {

void Beep();

// How many times Beep sounded in this process: tests check that a refusal was heard.
int BeepCount();

}  // namespace fw
