// The card on which the player of an arcade cabinet signs a Survival run with three letters.
#pragma once

#include <array>

#include "game/GameElements/PopUps/PopUpCard.h"

namespace game {

// On a pad, up and down turn a letter, left and right choose it, and shoot or start go on to the next.
class InitialsEntry : public PopUpCard {
 public:
  InitialsEntry();

  void show();

  Signal<std::string> onSigned;

 private:
  void readPad();
  void turn(int place, int steps);
  void select(int place);
  void sign();

  std::array<TextField*, 3> letters_{};
  int selected_ = 0;
};

}  // namespace game
