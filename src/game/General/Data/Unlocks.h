// The modes and power-ups that the player has unlocked, their upgrades, and the draw of a power-up to drop.
#pragma once

#include <map>

#include "game/General/Data/Saved.h"
#include "game/Words.h"

namespace game {

class Achievements;

class Unlocks {
 public:
  static constexpr std::array BUYABLE_WEAPONS{PowerUpId::wpMurder, PowerUpId::wpChainer, PowerUpId::wpHoming};

  // Setting one of these also earns the achievement that goes with it.
  Saved<bool> levelSelectionUnlocked;  // The tutorial has been won.
  Saved<bool> survivalModeUnlocked;
  Saved<bool> survivalCoopModeUnlocked;
  Saved<bool> hardcoreModeUnlocked;
  Saved<bool> charge1Unlocked;
  Saved<bool> charge2Unlocked;
  // How far the basic shot can be charged: 0 to 2.
  [[nodiscard]] int chargeLevel() const;

  // A power-up has been won and not yet seen in the store.
  Saved<bool> hasNewPowerUp;

  [[nodiscard]] bool isPowerUpUnlocked(PowerUpId id) const;
  void unlockPowerUp(PowerUpId id);
  // The unlocked one with the highest number.
  [[nodiscard]] PowerUpId getLastPowerUp() const;

  // Drawn by weight: among the unlocked ones, and among all thirteen.
  [[nodiscard]] PowerUpId getAnAvailablePowerUp() const;
  [[nodiscard]] PowerUpId getAPowerUp() const;

  // 0 to Constants::MAX_UPGRADE_LEVEL.
  [[nodiscard]] int getPowerUpLevel(PowerUpId id) const;
  [[nodiscard]] bool isPowerUpUpgradable(PowerUpId id) const;
  [[nodiscard]] bool isPowerUpMaxed(PowerUpId id) const;
  // Takes no coins: CoinManager::upgradePowerUp does.
  void upgradePowerUp(PowerUpId id);
  [[nodiscard]] bool canUpgradeAnyPUWithCurrentCoins() const;

 protected:
  Unlocks(SaveFile& file, Achievements& achievements);

  void updateChargeLevel();

 private:
  Achievements& achievements_;
  std::map<PowerUpId, Saved<bool>> unlocked_;
  std::map<PowerUpId, Saved<int>> levels_;
};

}  // namespace game
