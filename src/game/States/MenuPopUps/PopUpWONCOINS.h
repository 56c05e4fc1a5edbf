// Says how many coins the daily gift has brought.
#pragma once

#include "game/States/MenuPopUps/MessagePopUp.h"

namespace game {

class PopUpWONCOINS final : public MessagePopUp {
 public:
  PopUpWONCOINS();

  TextField& alertText;
  TextField& alertSubText;

  void show(int coins);
};

}  // namespace game
