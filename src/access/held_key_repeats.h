#pragma once

namespace pikarin {

// The hint is shown while its key is held, and the desktop repeats a held key some twenty times
// a second. Each repeat that reaches a screen reader is echoed and cuts off what it was saying
// (Orca 43 says "h" and interrupts the hint's squares at every repeat), yet the game acts only
// on the first press and the release. So the hint key's repeats are dropped before a screen
// reader's bridge sees them. Call once, with the application running; idempotent.
void DropHeldHintKeyRepeats();

}  // namespace pikarin
