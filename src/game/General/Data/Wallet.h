// The player's coins, and the day of the last gift.
#pragma once

#include "game/General/Data/Saved.h"

namespace game {

class Wallet {
 public:
  Saved<Date> dateLastGift;

  [[nodiscard]] std::int64_t coins() const { return coins_; }
  // `submit` sends the lifetime total to its leaderboard.
  void increaseCoins(int amount, bool submit = true);
  // False, and nothing is taken, when the balance does not cover it.
  bool decreaseCoins(int amount);

  void saveTotalCoinsBoughtToLeaderboard() const;
  // Gives a player who lost the saved data the lifetime total back. A board that is behind changes nothing.
  void updateTotalCoinsBoughtFromLeaderboard(int total);

 protected:
  explicit Wallet(SaveFile& file);

 private:
  SaveFile& file_;
  Saved<std::int64_t> coins_;
  Saved<int> totalCoinsBought_;  // Every coin ever gained.
};

}  // namespace game
