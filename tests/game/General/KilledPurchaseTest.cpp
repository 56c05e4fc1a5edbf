// The game killed in the middle of its purchases, through the writer that the desktop uses.
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Session.h"
#include "game/General/CoinManager.h"
#include "game/General/GameData.h"
#include "platform/storage/TemporaryFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int BUDGET = 1'000'000;
constexpr int ROUNDS = 200;
constexpr int TIMING_ROUNDS = 5;
constexpr std::array WEAPONS{PowerUpId::wpMurder, PowerUpId::wpChainer, PowerUpId::wpHoming};

// Buys every pyjama and weapon, and writes a byte before the first and after the last has reached the disk.
[[noreturn]] void shop(const fs::path& folder, int report) {
  drive::Session session({.dataFolder = folder, .writing = platform::Writing::inBackground});
  GameData::getInstance().loadData();
  CoinManager& shop = CoinManager::getInstance();
  if (::write(report, ".", 1) != 1) _exit(1);
  for (const Pyjama pyjama : GameData::PYJAMAS_LIST) shop.buyPyjama(pyjama);
  for (const PowerUpId weapon : WEAPONS) shop.buyPowerUp(weapon);
  session.machine.saveFolder().wait();
  if (::write(report, ".", 1) != 1) _exit(1);
  while (true) ::pause();
}

// The price of each item on sale, by the key that tells that it is owned.
std::map<std::string, int> pricesByKey() {
  const drive::Session session;
  const CoinManager& shop = CoinManager::getInstance();
  std::map<std::string, int> prices;
  for (const Pyjama pyjama : GameData::PYJAMAS_LIST) {
    if (pyjama != Pyjama::classic) prices[fmt::format("skin_{}", pyjama)] = shop.getPyjamaPrice(pyjama);
  }
  for (const PowerUpId weapon : WEAPONS)
    prices[fmt::format("{}Unlocked", weapon)] = shop.getPowerUpBuyPrice(weapon);
  return prices;
}

// The coins spent, as the disk tells them, less the price of what the disk says is owned.
int unaccounted(const nlohmann::json& saved, const std::map<std::string, int>& prices) {
  int spent = BUDGET - saved.value("coins", BUDGET);
  for (const auto& [key, price] : prices) {
    if (saved.value(key, false)) spent -= price;
  }
  return spent;
}

TEST(KilledPurchaseTest, APurchaseKilledAtAnyMomentIsOnTheDiskWholeOrNotAtAll) {
  const std::map<std::string, int> prices = pricesByKey();
  const platform::TemporaryFolder place;
  const fs::path folder = place.path() / "saves";
  std::minstd_rand random(7);
  // The first rounds, left to finish, time the purchases and their writes; the others are killed within the
  // middle one of those times.
  std::vector<std::chrono::microseconds> timed;
  std::chrono::microseconds longest = 0us;
  int lost = 0, killedMidway = 0;
  for (int round = -TIMING_ROUNDS; round < ROUNDS; ++round) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "saved_data_.json")
        << nlohmann::json{{"coins", BUDGET}, {"totalCoinsBought", BUDGET}}.dump();

    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ends[0]);
      shop(folder, ends[1]);
    }
    ::close(ends[1]);
    char byte = 0;
    ASSERT_EQ(::read(ends[0], &byte, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    if (round < 0) {
      ASSERT_EQ(::read(ends[0], &byte, 1), 1);
      timed.push_back(
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
      std::ranges::sort(timed);
      longest = timed[timed.size() / 2];
    }
    std::this_thread::sleep_for(longest * std::uniform_real_distribution(0.0, 1.0)(random));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (round >= 0 && ::read(ends[0], &byte, 1) != 1) ++killedMidway;
    ::close(ends[0]);

    const int missing =
        unaccounted(nlohmann::json::parse(std::ifstream(folder / "saved_data_.json")), prices);
    if (missing != 0) {
      ++lost;
      ADD_FAILURE() << "round " << round << ": " << missing << " coins paid for nothing on the disk";
    }
  }
  std::cout << lost << " of " << ROUNDS << " rounds lost a purchase; " << killedMidway
            << " were killed before their purchases were all on the disk, in " << longest.count() << " us\n";
}

}  // namespace
}  // namespace game
