/*
 * Looks prices up in fixed tables and turns them into purchases on GameData, which holds the coins
 * and the owned items. A purchase checks first that there is something to sell, then takes the
 * coins, then hands over the item. The only state kept here is the reward of the video offer.
 */
#include "game/General/CoinManager.h"

#include "game/Constants.h"
#include "game/General/GAnalyticsManager.h"
#include "game/General/GameData.h"

namespace game {
namespace {

// In the order of GameData::PYJAMAS_LIST and of GameData::BUYABLE_WEAPONS.
constexpr std::array PYJAMA_PRICES{50000, 50000, 20000, 30000, 40000, 60000, 80000, 100000};
constexpr std::array WEAPON_PRICES{30000, 50000, 70000};
// By the level that the power-up has before the upgrade.
constexpr std::array<int, Constants::MAX_UPGRADE_LEVEL> UPGRADE_PRICES{20,   50,   100,  200,   500,
                                                                       1000, 2000, 5000, 10000, 20000};

// Both arrays share SIZE, so a list and a price table of different lengths do not compile. Their
// order is not checked: a price belongs to the item at the same place.
template <class Id, std::size_t SIZE>
int priceOf(Id id, const std::array<Id, SIZE>& onSale, const std::array<int, SIZE>& prices) {
  const auto place = std::find(onSale.begin(), onSale.end(), id);
  return place == onSale.end() ? 0 : prices[place - onSale.begin()];
}

GameData& data() { return GameData::getInstance(); }

}  // namespace

int CoinManager::getCantCoinsDailyGift() const {
  return Constants::COINS_MENU_GIFT_BASE + Constants::COINS_MENU_GIFT_INCREMENT * data().getLastWorldSaved();
}

// Whole division drops the half: a gift of 75 gives 37.
int CoinManager::getCantCoinsFreeVideo() const { return getCantCoinsDailyGift() / 2; }

// The offer stays at this amount until the next call, even if the player beats a world meanwhile;
// before the first call it is 0.
void CoinManager::updateFreeVideoValue() { videoReward_ = getCantCoinsFreeVideo(); }

bool CoinManager::buyPyjama(Pyjama id) {
  if (data().isPyjamaUnlocked(id)) return true;
  const int price = getPyjamaPrice(id);
  // A price of 0 means not on sale; without this line the item would be given for nothing.
  if (price == 0) return false;
  const SaveFile::OneWrite together(data());
  const bool paid = data().decreaseCoins(price);
  GAnalyticsManager::getInstance().logEvent("SkinBoughtCoins", paid ? "Success" : "NotEnoughCoins",
                                            toText(id));
  if (paid) data().unlockPyjama(id);
  return paid;
}

bool CoinManager::buyPowerUp(PowerUpId id) {
  const int price = getPowerUpBuyPrice(id);
  if (price == 0) return false;
  if (data().isPowerUpUnlocked(id)) return true;
  const SaveFile::OneWrite together(data());
  if (!data().decreaseCoins(price)) return false;
  data().unlockPowerUp(id);
  return true;
}

bool CoinManager::upgradePowerUp(PowerUpId id) {
  if (!hasEnoughCoinsToUpgradePowerUp(id)) return false;
  const SaveFile::OneWrite together(data());
  // The result needs no check, as the test above has already compared the coins with this same
  // price.
  data().decreaseCoins(getPowerUpUpgradePrice(id));
  data().upgradePowerUp(id);
  return true;
}

bool CoinManager::hasEnoughCoinsToUpgradePowerUp(PowerUpId id) const {
  return data().isPowerUpUnlocked(id) && !data().isPowerUpMaxed(id) &&
         data().coins() >= getPowerUpUpgradePrice(id);
}

int CoinManager::getPyjamaPrice(Pyjama id) const {
  return priceOf(id, GameData::PYJAMAS_LIST, PYJAMA_PRICES);
}

int CoinManager::getPowerUpBuyPrice(PowerUpId id) const {
  return priceOf(id, GameData::BUYABLE_WEAPONS, WEAPON_PRICES);
}

int CoinManager::getPowerUpUpgradePrice(PowerUpId id) const {
  // A maxed power-up has no next price, so it is answered before the table is read. At level 3 the
  // upgrade costs 200.
  return data().isPowerUpMaxed(id) ? 0 : UPGRADE_PRICES.at(data().getPowerUpLevel(id));
}

// Calls itself for the thousands and adds the last three digits, padded with zeros: 1005 reads
// "1.005". Only the leading group keeps a minus sign, so -1500 reads "-1.500".
std::string CoinManager::transformIntCoinsToString(int value) {
  if (value / 1000 == 0) return std::to_string(value);
  return fmt::format("{}.{:03}", transformIntCoinsToString(value / 1000), std::abs(value % 1000));
}

}  // namespace game
