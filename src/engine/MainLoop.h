// Runs an engine in real time.
#pragma once

namespace engine {

class Engine;

// Returns when the engine quits. In the background it sleeps until the next event.
void runMainLoop(Engine& engine);

}  // namespace engine
