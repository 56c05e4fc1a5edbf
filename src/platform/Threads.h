// What the machine allows the game in the way of threads.
#pragma once

namespace platform {

// Whether work may go to threads of the game's own. A page in a browser has none unless it is isolated from
// other origins, which a plain static host does not give; there, such work is done in slices between frames.
[[nodiscard]] bool hasWorkerThreads();

}  // namespace platform
