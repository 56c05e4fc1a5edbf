/*
 * Lists the pyjamas in the store's carousel and lets a card's button buy one and put it on, or
 * just put on one already owned. cards_ follows the order of PYJAMAS_LIST and so of the pages,
 * which lets a page number index it. currentPyjama in GameData says which one is worn, and the
 * cards show a change to it only after updatePyjamasBought has run.
 */
#include "game/States/NavigationStates/PyjamasState.h"

#include "game/General/CoinManager.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"
#include "game/General/Store/StoreItemPyjamas.h"
#include "game/General/Traduction.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

GameData& data() { return GameData::getInstance(); }

}  // namespace

PyjamasState::PyjamasState(BackClass back)
    : BaseStoreState({.kind = StoreKind::pyjamas,
                      .bgName = "menu_bg",
                      .buttonLName = StoreKind::powerups,
                      .buttonRName = StoreKind::coins,
                      .itemWidth = 440},
                     back) {}

void PyjamasState::createWorlds(Sprite& /*root*/) {
  GAnalyticsManager::getInstance().trackScreen("Pyjamas");
  data().visitedSkins();

  int wornPage = 0;
  for (const Pyjama pyjama : GameData::PYJAMAS_LIST) {
    // The size before the card is added is that card's page; if no pyjama matches, page 0 opens.
    if (pyjama == data().currentPyjama) wornPage = static_cast<int>(cards_.size());
    auto& card = carousel->addCard<StoreItemPyjamas>(pyjama);
    card.btnBuy.onTriggered.add(*this, [this, pyjama] { unlockTriggered(pyjama); });
    cards_.push_back(&card);
  }
  carousel->openAt(wornPage);
  carousel->onPageChanged.add(*this, [this] {
    playSound("world_select");
    animateCentredHero();
  });
  animateCentredHero();
  updatePyjamasBought();
}

void PyjamasState::animateCentredHero() {
  for (StoreItemPyjamas* card : cards_) card->rest();
  cards_.at(carousel->actualPowerUp())->animate();
}

void PyjamasState::updatePyjamasBought() {
  for (StoreItemPyjamas* card : cards_) {
    if (!data().isPyjamaUnlocked(card->id)) continue;
    if (card->id == data().currentPyjama) {
      card->setEquiped();
    } else {
      card->setEquipable();
    }
  }
}

void PyjamasState::unlockTriggered(Pyjama pyjama) {
  // Read before buying, since afterwards a new pyjama would count as owned too and the celebration
  // would be left out.
  const bool owned = data().isPyjamaUnlocked(pyjama);
  if (!owned && !CoinManager::getInstance().buyPyjama(pyjama)) return showPopUpMoreCoins();
  data().currentPyjama = pyjama;
  updatePyjamasBought();
  if (!owned) showPopUpObtained(pyjama);
}

void PyjamasState::showPopUpObtained(Pyjama pyjama) {
  using Traduction::getTrad;
  celebrate(fmt::format("{} {}", getTrad(fmt::format("pyjama_title_{}", pyjama)), getTrad("unlocked")));
}

}  // namespace game
