#include "engine/MainLoop.h"

#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/FramePacer.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

void show(Engine& engine) {
  engine.render();
  engine.machine.endFrame();
}

// Those that come after going to the background are left for idleWhileInactive.
void handleWaitingEvents(Engine& engine) {
  while (engine.active() && !engine.quitting()) {
    const auto event = engine.machine.nextEvent(0ms);
    if (!event) return;
    engine.handle(*event);
  }
}

void playWhileActive(Engine& engine) {
  FramePacer pacer;
  auto last = Clock::now();
  while (true) {
    handleWaitingEvents(engine);
    if (!engine.active() || engine.quitting()) return;

    const auto now = Clock::now();
    const int steps = pacer.stepsAfter(now - std::exchange(last, now));
    for (int i = 0; i < steps; ++i) engine.step();
    if (steps > 0) {
      show(engine);
    } else {
      const auto next = now + std::chrono::duration_cast<Clock::duration>(pacer.untilNextStep());
      engine.idle(next);
      std::this_thread::sleep_until(next);
    }
  }
}

// The picture stands still, and drawing it again costs as much as a frame: it is drawn only when the
// window system has lost it. On coming back, playWhileActive draws at its first step.
void idleWhileInactive(Engine& engine) {
  while (!engine.active() && !engine.quitting()) {
    const auto event = engine.machine.nextEvent(platform::FOREVER);
    if (!event) continue;
    engine.handle(*event);
    if (std::holds_alternative<platform::ExposeEvent>(*event)) show(engine);
  }
}

}  // namespace

void runMainLoop(Engine& engine) {
  // The window shows a picture at once, and the renderer knows the window's scale before a screen draws.
  show(engine);
  while (!engine.quitting()) {
    playWhileActive(engine);
    idleWhileInactive(engine);
  }
}

}  // namespace engine
