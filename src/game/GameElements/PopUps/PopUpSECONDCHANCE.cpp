#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"

#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/States/GameState.h"

namespace game {

PopUpSECONDCHANCE::PopUpSECONDCHANCE(GameState& level) {
  const auto answer = [this, &level](void (GameState::*decide)()) {
    return [this, &level, decide] {
      playSound("button_click1");
      hide();
      (level.*decide)();
    };
  };

  addBackdrop(*this);
  card_ = &add<PopUpCard>("bg_popup_lose", 159);
  card_->addHeading("popup_revive", 12);
  card_->addButton("btn_decline", -35, 92, -4, answer(&GameState::refuseSecondChance));
  card_->addButton("btn_play", 25, 77, -10, answer(&GameState::activateSecondChance));
  hide();
}

void PopUpSECONDCHANCE::show(Seconds time) {
  visible = true;
  card_->appear(time);
}

}  // namespace game
