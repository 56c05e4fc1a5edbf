// The store chooser: pyjamas, coins or power-ups.
#pragma once

#include <vector>

#include "engine/display/Button.h"
#include "game/States/MenuPopUps/MenuPopUp.h"
#include "game/States/Screens.h"

namespace game {

class PopUpOPENSTORES final : public MenuPopUp {
 public:
  // The chosen store goes back to `owner`.
  explicit PopUpOPENSTORES(ScreenId owner);

  void show();
  void updateLang();

 private:
  std::vector<Button*> buttons_;
};

}  // namespace game
