#pragma once

namespace pikarin {

// The hint is shown while its key is held, and the desktop repeats a held key some twenty times
// a second. Each repeat that reaches a screen reader is echoed and cuts off what it was saying
// (Orca 43 says "h" and interrupts the hint's squares at every repeat), yet the game acts only on
// the first press and the release. So the hint key is kept from the screen reader altogether:
// the game still gets every press and release, and what it says of the hint is all the reader
// hears of the key. Call once, with the application running; idempotent.
void KeepHintKeyFromScreenReaders();

}  // namespace pikarin
