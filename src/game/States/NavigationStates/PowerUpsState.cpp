/*
 * Fills the store's carousel with one card per power-up and turns a press on a card's button into
 * a purchase or an upgrade. CoinManager settles the payment: a refusal opens the more-coins
 * pop-up, while a success refreshes the card and the coin count and shakes the screen. cards_
 * points to the carousel's cards in page order, and update passes its calls on to them.
 */
#include "game/States/NavigationStates/PowerUpsState.h"

#include "game/General/CoinManager.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Store/StoreItemPowerups.h"
#include "game/Shortcuts.h"

namespace game {

PowerUpsState::PowerUpsState(BackClass back)
    : BaseStoreState({.kind = StoreKind::powerups,
                      .bgName = "menu_bg",
                      .buttonLName = StoreKind::coins,
                      .buttonRName = StoreKind::pyjamas,
                      .itemWidth = 480},
                     back) {}

void PowerUpsState::createWorlds(Sprite& root) {
  GAnalyticsManager::getInstance().trackScreen("PowerUps");
  GameData& data = GameData::getInstance();
  data.hasNewPowerUp = false;

  for (const PowerUpId powerUp : allOf<PowerUpId>()) {
    auto& card = carousel->addCard<StoreItemPowerups>(powerUp);
    card.btnBuy.onTriggered.add(*this, [this, &card, &root] { unlockTriggered(card, root); });
    cards_.push_back(&card);
  }
  // Pages count from zero and ids from FIRST_NUMBER: if that is 1, power-up 4 opens page 3.
  carousel->openAt(numberOf(data.getLastPowerUp()) - FIRST_NUMBER<PowerUpId>);
  carousel->onPageChanged.add(*this, [] { playSound("world_select"); });
}

void PowerUpsState::update(Seconds timeDelta) {
  BaseStoreState::update(timeDelta);
  for (StoreItemPowerups* card : cards_) card->update();
  tremble_.update();
}

void PowerUpsState::unlockTriggered(StoreItemPowerups& card, Sprite& root) {
  // A press while the carousel moves is dropped before any coins are touched.
  if (carousel->isScrolling()) return;
  CoinManager& shop = CoinManager::getInstance();

  if (card.canBeBought()) {
    // The second half of a double tap must not pay for an upgrade that the button does not offer yet.
    if (GameData::getInstance().isPowerUpUnlocked(card.id)) return;
    if (!shop.buyPowerUp(card.id)) return showPopUpMoreCoins();
    card.animateUpgrade();
  } else {
    if (!shop.upgradePowerUp(card.id)) return showPopUpMoreCoins();
    card.updateLevel();
  }
  updateTxtCoins();
  tremble_.start(root);
}

}  // namespace game
