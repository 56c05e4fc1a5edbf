// Every price and reward in coins, and the purchases made with them.
#pragma once

#include <string>

#include "game/General/Singleton.h"
#include "game/Words.h"

namespace game {

enum class CoinOffer { coins_video };
constexpr auto wordsOf(CoinOffer) { return words("coins_video"); }

class CoinManager : public Singleton<CoinManager> {
 public:
  static constexpr auto COIN_LIST = allOf<CoinOffer>();

  // Both grow with the last world that was beaten.
  [[nodiscard]] int getCantCoinsDailyGift() const;
  [[nodiscard]] int getCantCoinsFreeVideo() const;

  // Brings the reward of the video offer up to date with the player's progress.
  void updateFreeVideoValue();
  [[nodiscard]] int getCoinReward(CoinOffer) const { return videoReward_; }

  // Each is true when the item is owned, or raised, afterwards.
  bool buyPyjama(Pyjama id);
  bool buyPowerUp(PowerUpId id);
  bool upgradePowerUp(PowerUpId id);
  [[nodiscard]] bool hasEnoughCoinsToUpgradePowerUp(PowerUpId id) const;

  // Each is 0 for what is not on sale.
  [[nodiscard]] int getPyjamaPrice(Pyjama id) const;
  [[nodiscard]] int getPowerUpBuyPrice(PowerUpId id) const;
  [[nodiscard]] int getPowerUpUpgradePrice(PowerUpId id) const;

  // 1500000 reads "1.500.000".
  static std::string transformIntCoinsToString(int value);

 private:
  friend Singleton;
  CoinManager() = default;

  int videoReward_ = 0;
};

}  // namespace game
