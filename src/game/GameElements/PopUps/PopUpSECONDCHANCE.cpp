#include "game/GameElements/PopUps/PopUpSECONDCHANCE.h"

#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/States/GameState.h"

namespace game {

PopUpSECONDCHANCE::PopUpSECONDCHANCE(GameState& level) : level_(level) {
  addBackdrop(*this);
  card_ = &add<PopUpCard>("bg_popup_lose", 159);
  card_->addHeading("popup_revive", 12);
  card_->addButton("btn_decline", -35, 92, -4, [this] { decline(); });
  card_->addButton("btn_play", 25, 77, -10, [this] { accept(); });
  hide();
}

void PopUpSECONDCHANCE::accept() { answer(&GameState::activateSecondChance); }

void PopUpSECONDCHANCE::decline() { answer(&GameState::refuseSecondChance); }

// Once: a key pressed with a tap, or again before the level has come back, is not a second answer.
void PopUpSECONDCHANCE::answer(void (GameState::*decide)()) {
  if (!showing()) return;
  playSound("button_click1");
  hide();
  (level_.*decide)();
}

void PopUpSECONDCHANCE::show(Seconds time) {
  visible = true;
  // Answered before its card came to rest, it holds nothing: the level may have ended under another card.
  card_->appear(time, [this] {
    if (visible) level_.holdStillWithPopUp();
  });
}

}  // namespace game
