// A source of actions on one channel: the touch controls, one button of a pad, a bot.
#pragma once

#include "engine/input/Action.h"

namespace engine {

class Input;

// An action is on for as long as any controller holds it. A controller lets go of everything when it dies.
class InputController {
 public:
  explicit InputController(Input& input, int channel = 0) : input_(input), channel_(channel) {}
  InputController(const InputController&) = delete;
  InputController& operator=(const InputController&) = delete;
  ~InputController();

  void triggerOn(Action action);
  void triggerOff(Action action);
  // On for a single frame.
  void triggerOnce(Action action);

 private:
  Input& input_;
  int channel_;
};

}  // namespace engine
