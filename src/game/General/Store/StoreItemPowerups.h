// The card of one power-up: a mystery until it is earned, in chains until it is bought, then with its level.
#pragma once

#include "game/General/Store/StoreItem.h"
#include "game/General/Store/Tremble.h"

namespace game {

class PULevelBar;

class StoreItemPowerups final : public StoreItem {
 public:
  explicit StoreItemPowerups(PowerUpId powerUp);

  const PowerUpId id;

  // It shows a weapon for sale, as it still does while it trembles after the purchase.
  [[nodiscard]] bool canBeBought() const { return imgChains_ && imgChains_->visible; }

  // After an upgrade: the next price at once, and the new level when the tremble is over.
  void updateLevel();
  void animateUpgrade() { tremble_.start(*this); }
  // Once a frame.
  void update();

 private:
  void createTexts();
  void createCharges();
  void createLevel();
  void offerUpgrade();
  void offerWeapon();
  void makeMystery();
  void endedTrembling();

  Image& img_;
  PULevelBar* puLevelBar_ = nullptr;
  Image* imgChains_ = nullptr;
  Tremble tremble_;
};

}  // namespace game
