#include "engine/MainLoop.h"

#include <thread>
#include <utility>

#include "engine/Engine.h"

namespace engine {

MainLoop::MainLoop(Engine& engine, std::function<void()> beforeStep)
    : engine_(engine), beforeStep_(std::move(beforeStep)) {
  show();
}

void MainLoop::tick(Clock::time_point now) {
  stepped_ = false;
  handleEvents();
  if (engine_.quitting() || !engine_.active()) {
    wasActive_ = false;
    return;
  }

  if (!std::exchange(wasActive_, true)) {
    pacer_ = {};
    last_ = now;
  }
  const int steps = pacer_.stepsAfter(now - std::exchange(last_, now));
  for (int i = 0; i < steps; ++i) {
    if (beforeStep_) beforeStep_();
    engine_.step();
  }
  stepped_ = steps > 0;
  if (stepped_) show();
  // Where the browser calls a turn at each frame that it draws, this is the only idle time there is.
  nextStep_ = now + std::chrono::duration_cast<Clock::duration>(pacer_.untilNextStep());
  engine_.idle(nextStep_);
}

void MainLoop::handleEvents() {
  while (!engine_.quitting()) {
    const auto event = engine_.machine.nextEvent(0ms);
    if (!event) break;
    handle(*event);
  }
}

void MainLoop::rest() {
  if (engine_.active()) {
    // Drawing costs as much as a frame, so a turn that ran no step waits for the next, and lends the
    // engine what is left of the time until then: the turn's own idle time has used some of it.
    if (!stepped_) {
      engine_.idle(nextStep_);
      std::this_thread::sleep_until(nextStep_);
    }
    return;
  }
  if (const auto event = engine_.machine.nextEvent(platform::FOREVER)) handle(*event);
}

void MainLoop::handle(const platform::Event& event) {
  engine_.handle(event);
  // While playing, the next step draws anyway.
  if (!engine_.active() && std::holds_alternative<platform::ExposeEvent>(event)) show();
}

void MainLoop::show() {
  engine_.render();
  engine_.machine.endFrame();
}

void runMainLoop(Engine& engine) {
  MainLoop loop(engine);
  while (!engine.quitting()) {
    loop.tick(MainLoop::Clock::now());
    if (!engine.quitting()) loop.rest();
  }
}

}  // namespace engine
