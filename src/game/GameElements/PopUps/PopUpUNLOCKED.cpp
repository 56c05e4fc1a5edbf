/*
 * Grants what a picked item holds, then celebrates it. The constructor does the granting while it
 * builds the celebration, so the reward is recorded before anything is seen and does not depend on
 * the card being closed. After `show`, the celebration's own signals drive the rest: one sets
 * `showing`, the other hides the pop-up and hands play back to the level.
 */
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/Celebration.h"
#include "game/GameElements/PopUps/PopUpCard.h"
#include "game/GameElements/SpecialItems.h"
#include "game/General/CoinManager.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/Traduction.h"
#include "game/States/GameState.h"

namespace game {
namespace {

using Traduction::getTrad;

// Names the item for both the analytics event and the prize. The two charges share the default
// word.
std::string_view wordOf(Drop id) {
  switch (id) {
    case Drop::survivalModeUnlocked: return "survival";
    case Drop::survivalCoopModeUnlocked: return "survival_coop";
    case Drop::chestFound: return "chestFound";
    default: return "charge";
  }
}

Prize openChest(GameState& level, Vec2 at) {
  const int coins = CoinManager::getInstance().getCantCoinsDailyGift();
  GameData::getInstance().increaseCoins(coins, true);
  level.coinCollected(at, Constants::ANIM_COINS_ITEM_CHEST);
  return {.icon = "chestFound_unlocked",
          .title = getTrad("unlocked_title_chestFound"),
          .description = fmt::format("{} {} {}{}", getTrad("you_have_won"), coins, getTrad("coins"),
                                     Traduction::fullStop())};
}

Prize grant(GameState& level, Drop id, Vec2 at) {
  // A named local, so that it lasts until the return and spans every change made below. A
  // temporary would end on this very line.
  const SaveFile::OneWrite together(GameData::getInstance());
  if (id == Drop::chestFound) return openChest(level, at);
  // The flag is set before the charge level is read for the card, so that the number is read with
  // the new charge recorded.
  savedFlagOf(id) = true;
  if (id != Drop::charge1Unlocked && id != Drop::charge2Unlocked) return Prize::named(wordOf(id));

  // Whichever of the two is found first gives the first level.
  level.hud->updateCharge();
  return Prize::named(wordOf(id), std::to_string(GameData::getInstance().chargeLevel()));
}

}  // namespace

PopUpUNLOCKED::PopUpUNLOCKED(GameState& level, Drop id, Vec2 at) {
  GAnalyticsManager::getInstance().logEvent("PopUpUnlocked", wordOf(id));
  visible = false;
  addBackdrop(*this);
  celebration_ = &add<Celebration>(grant(level, id, at), level.camera.zoom);
  celebration_->onReady.add(*this, [this] { showing = true; });
  // The level is kept by reference and has to outlive this pop-up.
  celebration_->onClosed.add(*this, [this, &level, id] {
    showing = visible = false;
    level.hideSpecial(id);
  });
}

void PopUpUNLOCKED::show() {
  visible = true;
  celebration_->show();
}

// This only asks the celebration to close; the flags change when `onClosed` arrives.
void PopUpUNLOCKED::hide() { celebration_->close(); }

}  // namespace game
