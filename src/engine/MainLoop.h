// Runs an engine in real time, one turn at a time, for whoever owns the loop: a loop of its own on the
// desktop, the browser's animation frames in a page.
#pragma once

#include <chrono>
#include <functional>

#include "engine/FramePacer.h"
#include "platform/Event.h"

namespace engine {

class Engine;

class MainLoop {
 public:
  using Clock = std::chrono::steady_clock;

  // The window shows a picture at once, and the renderer knows the window's scale before a screen draws.
  // `beforeStep` runs before each step, as a bot at the controls does.
  explicit MainLoop(Engine& engine, std::function<void()> beforeStep = {});

  // The events that have come, then the steps due by `now`, drawn if any ran. In the background the
  // picture stands still, and is drawn again only when the window system has lost it.
  void tick(Clock::time_point now);
  // Only the events that have come: what a turn does first, also when someone else runs its steps.
  void handleEvents();
  // What a loop of its own does between two turns: in the background it sleeps until the next event,
  // otherwise until the next step is due.
  void rest();

 private:
  void handle(const platform::Event& event);
  void show();

  Engine& engine_;
  std::function<void()> beforeStep_;
  FramePacer pacer_;
  Clock::time_point last_;
  bool wasActive_ = false;      // At the last turn. On coming back the steps owed start again from nothing.
  bool stepped_ = false;        // At the last turn.
  Clock::time_point nextStep_;  // When the next step is due, as the last turn found.
};

// Returns when the engine quits.
void runMainLoop(Engine& engine);

}  // namespace engine
