#pragma once

namespace tv {

// The system beep for a refused key. Every beep is counted, so tests can see
// one sound where no speaker can be heard.
void beep();
int beepCount();

}  // namespace tv
