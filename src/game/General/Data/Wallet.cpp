/*
 * Keeps a balance to spend and a running total of coins gained. Both are written lazily, so a
 * change to them is followed by an explicit save of the file. Spending lowers the balance alone.
 * The total goes out to a leaderboard and can come back from it to refill both.
 */
#include "game/General/Data/Wallet.h"

#include "game/Constants.h"
#include "game/General/GGamesManager.h"
#include "game/Main.h"

namespace game {
namespace {

// So long ago that the first gift can be claimed at once.
constexpr Date NEVER{1990ms};
constexpr Date LATEST_DATE{std::chrono::sys_days{2200y / 1 / 1}};

}  // namespace

Wallet::Wallet(SaveFile& file)
    : dateLastGift(file, "dateLastGift", NEVER,
                   {.valid = within(Date{}, LATEST_DATE), .reset = Reset::inMemory}),
      file_(file),
      coins_(file, "coins", 0,
             {.valid = within<std::int64_t>(0, LARGEST_EXACT_COUNT), .write = Write::lazily}),
      totalCoinsBought_(file, "totalCoinsBought", 0,
                        {.valid = within(0), .write = Write::lazily, .reset = Reset::inMemory}) {}

void Wallet::increaseCoins(int amount, bool submit) {
  coins_ = saturatingAdd(coins_.get(), amount);
  totalCoinsBought_ = saturatingAdd(totalCoinsBought_, amount);
  file_.saveSharedObject();
  if (submit) saveTotalCoinsBoughtToLeaderboard();
}

bool Wallet::decreaseCoins(int amount) {
  // With 50 coins a price of 50 leaves 0, while 51 is refused before anything changes.
  if (amount > coins_) return false;
  coins_ = coins_ - amount;
  file_.saveSharedObject();
  return true;
}

void Wallet::saveTotalCoinsBoughtToLeaderboard() const {
  GGamesManager::getInstance().submitScore(Constants::LEADERBOARD_MONEY, totalCoinsBought_);
}

void Wallet::updateTotalCoinsBoughtFromLeaderboard(int total) {
  // With a local total of 300 and 120 coins left, a board at 300 must not refill the balance.
  if (total <= totalCoinsBought_) return;
  const SaveFile::OneWrite together(file_);
  coins_ = total;
  totalCoinsBought_ = total;
  file_.saveSharedObject();
  // Replaces the long-ago default, under which a gift could be claimed at once.
  dateLastGift = Main::now();
}

}  // namespace game
