// Memory that the game has let go, and the machine.
#pragma once

namespace platform {

// A hint, between screens, to hand back to the system the memory that the allocator holds free: a screen
// that has gone leaves much of what it decoded free, which otherwise still counts as the game's. A page's
// program can never give its memory back to the browser, so there it does nothing.
void reclaimMemory();

}  // namespace platform
