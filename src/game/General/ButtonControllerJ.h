// The touch controls as a source of actions. A finger that stays in a zone starts its action only once.
#pragma once

#include "engine/input/Action.h"
#include "engine/input/InputController.h"
#include "game/Prelude.h"

namespace game {

class ButtonControllerJ : public InputController {
 public:
  using InputController::InputController;

  // The latches. Resetting the input's actions leaves them as they are.
  bool shootOn = false;
  bool dashOn = false;
  bool leftOn = false;
  bool rightOn = false;

  void movingOverShoot() { latch(shootOn, Action::shoot, true); }
  void movingOutShoot() { latch(shootOn, Action::shoot, false); }
  void movingOverDash() { latch(dashOn, Action::dash_back, true); }
  void movingOutDash() { latch(dashOn, Action::dash_back, false); }
  void movingOverLeft() { latch(leftOn, Action::left, true); }
  void movingOutLeft() { latch(leftOn, Action::left, false); }
  void movingOverRight() { latch(rightOn, Action::right, true); }
  void movingOutRight() { latch(rightOn, Action::right, false); }

 private:
  void latch(bool& isOn, Action action, bool on) {
    if (isOn == on) return;
    isOn = on;
    if (on) {
      triggerOn(action);
    } else {
      triggerOff(action);
    }
  }
};

}  // namespace game
