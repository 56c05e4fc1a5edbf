// Offers the daily gift a second time.
#pragma once

#include "game/States/MenuPopUps/MessagePopUp.h"

namespace game {

class PopUpCOINSWATCHVIDEO final : public MessagePopUp {
 public:
  PopUpCOINSWATCHVIDEO();

  TextField& alertText;
  TextField& alertSubText;

  void show(int coins);
};

}  // namespace game
