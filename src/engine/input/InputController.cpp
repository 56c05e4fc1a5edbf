/*
 * Passes actions to the input it refers to, tagged with the channel and the controller itself.
 */
#include "engine/input/InputController.h"

#include "engine/input/Input.h"

namespace engine {

InputController::~InputController() {
  // Covers actions that were never turned on too, since no record of holds is kept here.
  for (std::size_t action = 0; action < ACTION_COUNT; ++action) triggerOff(static_cast<Action>(action));
}

void InputController::triggerOn(Action action) { input_.hold(action, channel_, *this); }

void InputController::triggerOff(Action action) { input_.release(action, channel_, *this); }

void InputController::triggerOnce(Action action) {
  triggerOn(action);
  triggerOff(action);
}

}  // namespace engine
