#include "engine/MainLoop.h"

#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/FramePacer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// In the background the last picture is drawn again this often, as the window may have been uncovered.
constexpr std::chrono::milliseconds IDLE_REFRESH = 500ms;

void show(Engine& engine) {
  engine.render();
  engine.machine.endFrame();
}

void playWhileActive(Engine& engine) {
  FramePacer pacer;
  auto last = Clock::now();
  while (true) {
    while (const auto event = engine.machine.nextEvent(0ms)) engine.handle(*event);
    if (!engine.active() || engine.quitting()) return;

    const auto now = Clock::now();
    const int steps = pacer.stepsAfter(now - std::exchange(last, now));
    for (int i = 0; i < steps; ++i) engine.step();
    if (steps > 0) {
      show(engine);
    } else {
      std::this_thread::sleep_for(pacer.untilNextStep());
    }
  }
}

void idleWhileInactive(Engine& engine) {
  while (!engine.active() && !engine.quitting()) {
    if (const auto event = engine.machine.nextEvent(IDLE_REFRESH)) {
      engine.handle(*event);
    } else {
      show(engine);
    }
  }
}

}  // namespace

void runMainLoop(Engine& engine) {
  // Screens upload their atlases as they load them, for which the renderer must exist.
  show(engine);
  while (!engine.quitting()) {
    playWhileActive(engine);
    idleWhileInactive(engine);
  }
}

}  // namespace engine
