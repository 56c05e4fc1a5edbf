// The bot's hands: its only way to act on the game.
#pragma once

#include <bitset>

#include "engine/input/InputController.h"

namespace drive {

// An action is on in the frames in which it is asked for, and lets go by itself.
class Controls {
 public:
  Controls(engine::Input& input, int player) : input_(input), player_(player), controller_(input, player) {}

  void hold(engine::Action action);
  // Presses anew as soon as the last press is over: call it in every frame to drum on a button.
  void tap(engine::Action action);
  // Hands this frame's actions to the game.
  void commit();

 private:
  const engine::Input& input_;
  int player_;
  engine::InputController controller_;
  std::bitset<engine::ACTION_COUNT> wanted_;
};

}  // namespace drive
