/*
 * Records which modes, charges and power-ups the player has unlocked, and the level of each
 * power-up. Several unlocks report an achievement from their callbacks, so a plain assignment is
 * enough to earn it. The two power-ups that are always there have no saved entry, so the methods
 * test for them before looking into the maps. Random power-ups come from one weighted draw, made
 * over all of them or over the unlocked ones.
 */
#include "game/General/Data/Unlocks.h"

#include <algorithm>
#include <ranges>

#include "game/Constants.h"
#include "game/General/CoinManager.h"
#include "game/General/Data/Achievements.h"
#include "game/Main.h"

namespace game {
namespace {

SaveRule<bool> unlock(std::function<void()> then = {}, Write write = Write::onChange) {
  return {.write = write, .reset = Reset::progress, .then = std::move(then)};
}

// The hero starts with these two.
bool isAlwaysThere(PowerUpId id) { return id == PowerUpId::wpNormal || id == PowerUpId::energy; }

// Picks the first candidate whose running share of the total weight exceeds the roll. With weights
// 1 and 3 and a roll of 0.5, the shares are 0.25 and 1, so the second is picked. An empty list, or
// weights that are all zero, ends in energy.
PowerUpId drawByWeight(auto&& candidates) {
  double total = 0;
  for (const PowerUpId id : candidates) total += Main::getPowerUpFrequenceFromName(id);
  const double roll = Main::getInstance().random.next();
  double sum = 0;
  for (const PowerUpId id : candidates) {
    sum += Main::getPowerUpFrequenceFromName(id);
    if (sum / total > roll) return id;
  }
  return PowerUpId::energy;
}

}  // namespace

Unlocks::Unlocks(SaveFile& file, Achievements& achievements)
    : levelSelectionUnlocked(file, "levelSelectionUnlocked", false,
                             unlock(
                                 [this] {
                                   // The callback runs after an assignment of false as well, which
                                   // must earn nothing.
                                   if (levelSelectionUnlocked)
                                     achievements_.unlockAchievement("complete_tutorial");
                                 },
                                 Write::always)),
      survivalModeUnlocked(file, "survivalModeUnlocked", false,
                           unlock([this] { achievements_.unlockAchievement("unlock_survival"); })),
      survivalCoopModeUnlocked(file, "survivalCoopModeUnlocked", false, unlock()),
      hardcoreModeUnlocked(file, "hardcoreModeUnlocked", false, unlock()),
      charge1Unlocked(file, "charge1Unlocked", false, unlock([this] { updateChargeLevel(); })),
      charge2Unlocked(file, "charge2Unlocked", false, unlock([this] { updateChargeLevel(); })),
      hasNewPowerUp(file, "hasNewPowerUp", false, {.reset = Reset::inMemory}),
      achievements_(achievements) {
  for (const PowerUpId id : POWER_UPS) {
    if (isAlwaysThere(id)) continue;
    // Constructed inside the map, since a Saved can be neither copied nor moved.
    unlocked_.try_emplace(id, file, fmt::format("{}Unlocked", id), false, unlock({}, Write::always));
    // A stored level above the maximum is not cut down to it, but gives way to 0.
    levels_.try_emplace(
        id, file, fmt::format("{}Level", id), 0,
        SaveRule<int>{.valid = within(0, Constants::MAX_UPGRADE_LEVEL), .reset = Reset::progress});
  }
}

int Unlocks::chargeLevel() const { return (charge1Unlocked ? 1 : 0) + (charge2Unlocked ? 1 : 0); }

void Unlocks::updateChargeLevel() {
  // The number comes from both flags together, so whichever charge is unlocked first earns
  // unlock_charge_1, and the other then earns unlock_charge_2.
  achievements_.unlockAchievement(fmt::format("unlock_charge_{}", chargeLevel()));
}

bool Unlocks::isPowerUpUnlocked(PowerUpId id) const { return isAlwaysThere(id) || unlocked_.at(id); }

void Unlocks::unlockPowerUp(PowerUpId id) {
  if (!isAlwaysThere(id)) unlocked_.at(id) = true;
}

PowerUpId Unlocks::getLastPowerUp() const {
  // Last means last in the order of POWER_UPS, not the latest unlocked. The result is dereferenced
  // unchecked, which relies on that list holding a power-up that is always there.
  return *std::find_if(POWER_UPS.rbegin(), POWER_UPS.rend(),
                       [this](PowerUpId id) { return isPowerUpUnlocked(id); });
}

PowerUpId Unlocks::getAnAvailablePowerUp() const {
  std::vector<PowerUpId> unlocked;
  std::copy_if(POWER_UPS.begin(), POWER_UPS.end(), std::back_inserter(unlocked),
               [this](PowerUpId id) { return isPowerUpUnlocked(id); });
  return drawByWeight(unlocked);
}

// Locked power-ups can be drawn here too.
PowerUpId Unlocks::getAPowerUp() const { return drawByWeight(POWER_UPS); }

int Unlocks::getPowerUpLevel(PowerUpId id) const { return isAlwaysThere(id) ? 0 : levels_.at(id).get(); }

bool Unlocks::isPowerUpUpgradable(PowerUpId id) const {
  return !isAlwaysThere(id) && id != PowerUpId::shield;
}

bool Unlocks::isPowerUpMaxed(PowerUpId id) const {
  // A power-up that cannot be upgraded counts as maxed.
  return !isPowerUpUpgradable(id) || getPowerUpLevel(id) >= Constants::MAX_UPGRADE_LEVEL;
}

void Unlocks::upgradePowerUp(PowerUpId id) {
  const int level = getPowerUpLevel(id);
  // At the maximum level the call does nothing.
  if (!isAlwaysThere(id) && level < Constants::MAX_UPGRADE_LEVEL) levels_.at(id) = level + 1;
}

bool Unlocks::canUpgradeAnyPUWithCurrentCoins() const {
  return std::any_of(POWER_UPS.begin(), POWER_UPS.end(), [this](PowerUpId id) {
    return isPowerUpUpgradable(id) && CoinManager::getInstance().hasEnoughCoinsToUpgradePowerUp(id);
  });
}

}  // namespace game
