// The notice that the main menu shows once, on a first start or after an update.
#pragma once

#include "game/States/MenuPopUps/MessagePopUp.h"

namespace game {

class PopUpUPDATE final : public MessagePopUp {
 public:
  PopUpUPDATE();

  void show();

 private:
  TextField& title_;
  TextField& body_;
};

}  // namespace game
