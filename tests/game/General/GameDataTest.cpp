/*
 * Checks what the game remembers: settings, coins, unlocks, level records and counters, and how
 * they are saved, loaded, repaired and reset. Most tests change the shared GameData, restart the
 * session and read the values again. Two views are compared for this: the entries in the save
 * folder, read through a store of their own, and the values in memory. Damaged or odd saves are
 * made by setting entries in the store directly, past the checks of GameData, and then restarting.
 */
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/core/Missing.h"
#include "game/General/CoinManager.h"
#include "game/General/GameData.h"
#include "game/General/Lang.h"
#include "game/General/Services/ProgressRestore.h"
#include "game/General/Traduction.h"
#include "game/SavedDataWrites.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

using platform::Value;
using Entries = platform::KeyValueStore::Entries;

// The base of all fixtures here. The session is built first, with the options that a derived
// fixture hands over, and only then is the data loaded from its save folder.
class GameDataTest : public testing::Test {
 protected:
  explicit GameDataTest(const platform::HeadlessOptions& options = {}) : session(options) {
    data().loadData();
  }

  static GameData& data() { return GameData::getInstance(); }

  void restart() {
    session.restart();
    // Writes still on their way must reach the folder before the data is loaded again, or old
    // values could come back.
    session.machine.saveFolder().wait();
    data().loadData();
  }

  void restartWith(const Entries& entries) {
    // Only the given keys are replaced; the rest of the store stays as the test has left it.
    for (const auto& [key, value] : entries) data().store().set(key, value);
    restart();
  }

  Entries onDisk() {
    session.machine.saveFolder().wait();
    // A fresh store on the same folder, so the result is what was really written and not what the
    // game holds in memory.
    return platform::KeyValueStore(session.machine.saveFolder(), "saved_data_").entries();
  }

  // What is in memory, key by key.
  static Entries inMemory() {
    // Puts the current value of each saved key into the store first, so values that were never
    // assigned appear with their defaults.
    for (const SavedKey* saved : data().savedKeys()) saved->write();
    return data().store().entries();
  }

  drive::Session session;
};

TEST_F(GameDataTest, AFreshInstallStoresOnlyTheAchievementsTheVersionAndFullScreen) {
  Entries expected{{"fullscreenOn", true}, {"dataVersion", 4}};
  for (const auto id : GameData::achievementIds()) expected[fmt::format("Achievement_{}", id)] = false;
  // The two entries above and 76 achievements.
  EXPECT_EQ(expected.size(), 78U);
  EXPECT_EQ(onDisk(), expected);
  EXPECT_TRUE(data().showPopUpUpdate_3_6);
  EXPECT_TRUE(data().isLevelUnlocked(World::Electronic, 1));
  EXPECT_FALSE(data().isLevelUnlocked(World::Tetris, 1));

  restart();
  EXPECT_FALSE(data().showPopUpUpdate_3_6);
}

TEST_F(GameDataTest, AValueAssignedAgainIsSavedAgainOnlyWhereEveryAssignmentCounts) {
  // All of these assign the value already held. The first seven leave no entry behind, while the
  // difficulty and the level selection are written even so.
  data().musicVolume = 1;
  data().graphicsHigh = true;
  data().controlSelected = 1;
  data().screenResolution = "1280x720";
  data().currentPyjama = Pyjama::classic;
  data().setCurrentLang("en");
  data().unlockPyjama(Pyjama::classic);
  data().difficulty = Difficulty::normal;
  data().levelSelectionUnlocked = false;
  const Entries stored = onDisk();
  for (const char* key : {"musicVolume", "graphicsHigh", "controlSelected", "screenResolution",
                          "currentPyjama", "currentLang", "skin_classic"}) {
    EXPECT_FALSE(stored.contains(key)) << key;
  }
  EXPECT_EQ(stored.at("difficulty"), Value("normal"));
  EXPECT_EQ(stored.at("levelSelectionUnlocked"), Value(false));
  EXPECT_FALSE(data().isAchievementUnlocked("complete_tutorial"));
}

TEST_F(GameDataTest, EveryKeySurvivesARestart) {
  Entries changed = inMemory();
  for (auto& [key, value] : changed) {
    if (const auto flag = value.asBool()) value = !*flag;
    // Volumes get 0.25 because adding one would take them out of their range, and the default
    // would come back instead.
    if (const auto number = value.asNumber()) value = key.ends_with("Volume") ? 0.25 : *number + 1;
  }
  data().changeKey(1, 3, 37);
  data().addSurvivalScore(2, Difficulty::hardcore, 1200, 95);
  data().saveLevelsData();
  data().saveArcadeScore("ABC", 95, 1200);
  // The lists have a shape of their own, so they are filled through the game's methods and then
  // copied as stored.
  for (const char* list : {"keys", "survivalHighscores", "scoresArray"})
    changed[list] = data().store().get(list);
  // These cannot take the general change: the version must stay the current one, and the others
  // are texts that must name something the game knows.
  changed["dataVersion"] = 4;
  changed["currentLang"] = "it";
  changed["difficulty"] = "hardcore";
  changed["currentPyjama"] = "mario1";
  changed["screenResolution"] = "800x600";
  changed["lastWorldPlayed"] = "Survival";

  restartWith(changed);
  data().loadArcadeData();
  const Entries loaded = inMemory();
  for (const auto& [key, value] : changed) EXPECT_EQ(loaded.at(key), value) << key;
  EXPECT_TRUE(Main::hard && Main::hardcore);
  EXPECT_EQ(Traduction::getTrad("back"), "INDIETRO");
  // Key code 37 was given to another slot above, so the slot that held it is now empty.
  EXPECT_EQ(data().getKey(0, 0), 0) << "a key code belongs to one slot";
  EXPECT_EQ(data().worldToDisplay, 9);
}

TEST_F(GameDataTest, AValueOfAnotherTypeOrShapeTakesItsDefault) {
  const Entries defaults = inMemory();
  // Nothing, a text and a nested list. Each pass overwrites the same keys, so the passes do not
  // lean on one another.
  for (const Value& junk : {Value(), Value("../x"), Value(Value::List{Value::List{1}, 2})}) {
    Entries damaged = defaults;
    for (auto& [key, value] : damaged) value = junk;
    damaged.erase("currentLang");
    restartWith(damaged);
    data().loadArcadeData();
    const Entries loaded = inMemory();
    for (const auto& [key, value] : defaults) EXPECT_EQ(loaded.at(key), value) << key;
  }
}

TEST_F(GameDataTest, AValueOutOfRangeTakesItsDefaultAndTheRestIsKept) {
  const Entries defaults = inMemory();
  const Entries outOfRange{{"controlScale", 7},  {"controlSelected", 0},   {"musicVolume", 1.5},
                           {"coins", -1},        {"wpMiniLevel", 11},      {"Pong_3_stars", 4},
                           {"dateLastGift", -5}, {"Pong_3_difficulty", 4}, {"cellsKilledBig", -3}};
  // A good value beside the bad ones of the same level. The keys count levels from 0 and the
  // methods from 1, so Pong_3 is level 4.
  data().store().set("Pong_3_score", 777);
  restartWith(outOfRange);
  const Entries loaded = inMemory();
  for (const auto& [key, value] : outOfRange) EXPECT_EQ(loaded.at(key), defaults.at(key)) << key;
  EXPECT_EQ(data().getLevelScore(World::Pong, 4), 777);
}

TEST_F(GameDataTest, ANumberBeyondAnIntIsReadAsTheNearestAndStaysInTheFile) {
  constexpr int LARGEST = std::numeric_limits<int>::max();
  // A level table is read only if it was once saved whole, so it is saved before one of its scores
  // is replaced.
  data().saveLevelsData();
  restartWith({{"totalCoinsBought", 1e300},
               {"Pong_3_score", 2147483648.0},
               {"cellsKilledTotal", -3e9},
               {"controlScale", 1e10}});
  EXPECT_EQ(data().getLevelScore(World::Pong, 4), LARGEST);
  // Saves another setting, to show that this does not rewrite the score: 2147483648 is one more
  // than an int holds, and it stays in the file although 2147483647 is in memory.
  data().graphicsHigh = false;
  EXPECT_EQ(onDisk().at("Pong_3_score"), Value(2147483648.0))
      << "the file keeps what it held until it changes";

  const Entries loaded = inMemory();
  EXPECT_EQ(loaded.at("totalCoinsBought"), Value(LARGEST));
  EXPECT_EQ(loaded.at("cellsKilledTotal"), Value(0)) << "no count is below zero";
  EXPECT_EQ(loaded.at("controlScale"), Value(1)) << "nor a setting beyond its choices";
}

TEST_F(GameDataTest, CoinsBeyondAnIntAreKeptToTheCoinThroughAPurchaseAndARestart) {
  restartWith({{"coins", 3e9}});
  EXPECT_EQ(data().coins(), 3'000'000'000);
  ASSERT_TRUE(CoinManager::getInstance().buyPyjama(Pyjama::mario1));
  // The pyjama costs 60,000. The same sum is added again below, which must lead back to exactly
  // 3,000,000,000.
  EXPECT_EQ(data().coins(), 2'999'940'000);
  EXPECT_EQ(onDisk().at("coins"), Value(2'999'940'000.0));
  restart();
  EXPECT_EQ(data().coins(), 2'999'940'000);
  data().increaseCoins(60'000);
  restart();
  EXPECT_EQ(data().coins(), 3'000'000'000);

  restartWith({{"coins", 1e300}});
  // The store keeps numbers as doubles, which hold every whole number up to 2 to the power of 53.
  // A larger count is cut to that, and adding a coin there changes nothing.
  EXPECT_EQ(data().coins(), std::int64_t{1} << 53) << "the largest count a file holds to the coin";
  data().increaseCoins(1);
  EXPECT_EQ(data().coins(), std::int64_t{1} << 53);
}

TEST_F(GameDataTest, UnlocksFoundOutOfOrderSurviveARestart) {
  data().charge2Unlocked = true;
  data().increaseCoins(30000);
  ASSERT_TRUE(CoinManager::getInstance().buyPowerUp(PowerUpId::wpMurder));
  restart();
  // Only the second charge was unlocked, and that counts as level 1 and not 2.
  EXPECT_EQ(data().chargeLevel(), 1);
  EXPECT_TRUE(data().isAchievementUnlocked("unlock_charge_1"));
  EXPECT_EQ(data().getLastPowerUp(), PowerUpId::wpMurder);
}

TEST_F(GameDataTest, LoadingMendsWhatFollowsFromOtherKeys) {
  // Four entries that do not fit together: a pyjama that is not owned, the achievement for the
  // whole game without the pyjama that comes with it, a language the game lacks, and stars from a
  // level table that was never complete.
  restartWith({{"currentPyjama", "halloween1"},
               {"Achievement_complete_game", true},
               {"currentLang", "de"},
               {"Pong_0_stars", 3}});
  const Entries stored = onDisk();
  EXPECT_EQ(stored.at("currentPyjama"), Value("classic"));
  EXPECT_EQ(stored.at("skin_classic_dede"), Value(true));
  EXPECT_EQ(stored.at("currentLang"), Value("en"));
  EXPECT_EQ(data().totalStars(), 0) << "a level table that was never saved whole is not read";
}

TEST_F(GameDataTest, CountersReachTheDiskInTheBackgroundAndAtExit) {
  data().increaseCellsKilledTotal();
  EXPECT_FALSE(onDisk().contains("cellsKilledTotal"));
  // With no screen left, it is going to the background that writes the counter.
  session.app().setState(nullptr);
  session.background();
  EXPECT_EQ(onDisk().at("cellsKilledTotal"), Value(1));

  data().increaseCellsKilledTotal();
  // Restarts the session alone, without loading again, so the second count must have been written
  // on the way out.
  session.restart();
  EXPECT_EQ(onDisk().at("cellsKilledTotal"), Value(2));
}

TEST_F(GameDataTest, CountersEarnTheirAchievementsAndThenStop) {
  for (int i = 0; i < 99; ++i) data().increaseCloversPicked();
  EXPECT_FALSE(data().isAchievementUnlocked("special_stpatricks"));
  for (int i = 0; i < 5; ++i) data().increaseCloversPicked();
  EXPECT_TRUE(data().isAchievementUnlocked("special_stpatricks"));
  // 99 and 5 make 104 calls, but the count stops at the 100 that earn the achievement.
  EXPECT_EQ(data().cloversPicked(), 100);

  // Kind 6 is still missing. Neither the second 5 nor the 7 may make up for it.
  for (const int kind : {0, 1, 2, 3, 4, 5, 5, 7}) data().markPieceAsDestroyed(kind);
  EXPECT_FALSE(data().isAchievementUnlocked("Tetris_2"));
  data().markPieceAsDestroyed(6);
  EXPECT_TRUE(data().isAchievementUnlocked("Tetris_2"));
}

TEST_F(GameDataTest, TheChestComesAfter200KillsAndThenEvery1000) {
  // The check runs once, after all the kills. Exactly 200 are not enough and the 201st brings the
  // chest; once it is found, 1000 more are not enough and the next one is.
  const auto chestIsAwayAfter = [](int kills) {
    for (int i = 0; i < kills; ++i) data().increaseCellsKilledTotal();
    data().checkChestReset();
    return data().chestFound.get();
  };
  EXPECT_TRUE(chestIsAwayAfter(200));
  EXPECT_FALSE(chestIsAwayAfter(1));
  data().chestFound = true;
  EXPECT_TRUE(chestIsAwayAfter(1000));
  EXPECT_FALSE(chestIsAwayAfter(1));
  EXPECT_TRUE(data().isAchievementUnlocked("cels_1"));
  EXPECT_FALSE(data().isAchievementUnlocked("cels_2"));
}

TEST_F(GameDataTest, LevelRecordsOnlyRiseAndIgnoreLevelsThatDoNotExist) {
  // Two stars are kept: one is less than the record, and four is more than a level can have.
  for (const int stars : {2, 1, 4}) data().setLevelStars(World::Pong, 10, stars, true);
  EXPECT_EQ(data().getLevelStars(World::Pong, 10), 2);
  EXPECT_EQ(data().getLastWorldSaved(), 0) << "while the first arcade world is locked";
  data().unlockLevel(World::Tetris, 1, true);
  EXPECT_EQ(CoinManager::getInstance().getCantCoinsDailyGift(), 1800);

  // Three stars everywhere make 246, which is 82 levels. Pong is left one difficulty below the
  // highest, and that alone holds back the hardcore achievement until it is raised below.
  for (const World world : STORY_WORLDS) data().raiseWorld(world, 3, world == World::Pong ? 2 : 3);
  EXPECT_EQ(data().totalStars(), 246);
  EXPECT_FALSE(data().isLevelUnlocked(World::Boss, 2));
  EXPECT_EQ(data().getLevelScore(World::Tetris, 11), -1);
  EXPECT_TRUE(data().isAchievementUnlocked("complete_stars"));
  EXPECT_FALSE(data().isAchievementUnlocked("complete_hardcore"));
  data().raiseWorld(World::Pong, 1, 3);
  EXPECT_TRUE(data().isAchievementUnlocked("complete_hardcore"));
}

TEST_F(GameDataTest, TheThirdLossInARowOnOneLevelEarnsAnAchievement) {
  const auto lose = [](int level) {
    data().updateLastLevelAndWorld(level, World::Pong, true);
    return data().getConsecutiveLoses(level, World::Pong);
  };
  // The calls inside braces run from left to right, so these are four losses in order. The first
  // loss on a level gives 0, a change of level starts over, and 2 therefore means the third in a
  // row.
  EXPECT_THAT((std::array{lose(3), lose(3), lose(4), lose(4)}), testing::ElementsAre(0, 1, 0, 1));
  EXPECT_FALSE(data().isAchievementUnlocked("anti_die_Pong"));
  EXPECT_EQ(lose(4), 2);
  EXPECT_TRUE(data().isAchievementUnlocked("anti_die_Pong"));
  data().updateLastLevelAndWorld(4, World::Pong, false);
  EXPECT_EQ(lose(4), 0);
}

TEST_F(GameDataTest, DropsAreDrawnByWeightAmongTheUnlockedPowerUps) {
  constexpr int DRAWS = 20000;
  data().unlockPowerUp(PowerUpId::freeze);
  // Each draw adds its share of the total, so a map ends up holding frequencies. With two
  // power-ups unlocked, freeze has 4 of the 11 parts of weight, about 0.364; among all 13, the
  // bomb has 7 of 115, about 0.061.
  std::map<PowerUpId, double> available, any;
  for (int i = 0; i < DRAWS; ++i) {
    available[data().getAnAvailablePowerUp()] += 1.0 / DRAWS;
    any[data().getAPowerUp()] += 1.0 / DRAWS;
  }
  EXPECT_EQ(available.size(), 2U);
  EXPECT_NEAR(available[PowerUpId::freeze], 4.0 / 11, 0.01);
  EXPECT_EQ(any.size(), 13U);
  EXPECT_NEAR(any[PowerUpId::bomb], 7.0 / 115, 0.005);
}

TEST_F(GameDataTest, PurchasesTakeTheirPriceOrNothing) {
  CoinManager& shop = CoinManager::getInstance();
  // 38,870 pays for all ten upgrades of the gun, and 20,000 for the pyjama at the end. Together
  // they fall short of the 60,000 for mario1, and the exact remainders below show that the
  // refusals cost nothing.
  data().increaseCoins(38870 + 20000);
  EXPECT_FALSE(shop.upgradePowerUp(PowerUpId::wpMini)) << "it is locked";
  EXPECT_FALSE(shop.buyPowerUp(PowerUpId::wpMini));
  EXPECT_FALSE(shop.buyPyjama(Pyjama::mario1));
  EXPECT_FALSE(shop.buyPyjama(Pyjama::halloween1));
  data().unlockPowerUp(PowerUpId::wpMini);
  while (data().canUpgradeAnyPUWithCurrentCoins()) ASSERT_TRUE(shop.upgradePowerUp(PowerUpId::wpMini));
  EXPECT_EQ(data().getPowerUpLevel(PowerUpId::wpMini), 10);
  EXPECT_EQ(data().coins(), 20000);
  EXPECT_TRUE(shop.buyPyjama(Pyjama::dragonball1));
  EXPECT_TRUE(shop.buyPyjama(Pyjama::dragonball1)) << "it is owned, and free";
  EXPECT_EQ(data().coins(), 0);
}

TEST_F(GameDataTest, ClearingFromTheMenuResetsOnlyTheProgress) {
  data().unlockAll();
  // Saves the whole level table, so that the reset has something on disk to clear.
  data().saveLevelsData();
  data().increaseCoins(50);
  data().difficulty = Difficulty::easy;
  data().controlScale = 3;
  data().clearDataFromMenu();
  // Checked before the restart: the difficulty was easy, and the reset has to act in memory at
  // once.
  EXPECT_TRUE(Main::hard);
  restart();
  EXPECT_EQ(data().totalStars(), 0);
  EXPECT_FALSE(data().levelSelectionUnlocked);
  EXPECT_EQ(data().getLastPowerUp(), PowerUpId::energy);
  EXPECT_EQ(data().difficulty, Difficulty::normal);
  EXPECT_EQ(data().coins(), 50);
  EXPECT_EQ(data().controlScale, 3);
  EXPECT_TRUE(data().isAchievementUnlocked("complete_game"));
}

TEST_F(GameDataTest, TheCompleteResetAlsoTakesCoinsSettingsAndAchievements) {
  data().unlockAll();
  data().increaseCoins(50);
  data().setCurrentLang("fr");
  Main::changeMusic(0);
  data().resetData();
  data().resetNonLevelSharedObjects(true);
  restart();
  EXPECT_EQ(data().coins(), 0);
  EXPECT_EQ(data().musicVolume, 1);
  EXPECT_EQ(Lang::getInstance().currentLang(), Language::en);
  EXPECT_FALSE(data().isAchievementUnlocked("complete_game") ||
               data().isPyjamaUnlocked(Pyjama::classic_dede));
}

TEST_F(GameDataTest, ACloudBringsCoinsButNeitherUpgradesNorPyjamas) {
  // A second store in the same folder under another prefix plays the cloud's part and does not mix
  // with the saved data.
  platform::KeyValueStore cloud(session.machine.saveFolder(), "cloud");
  cloud.set("coins", 70);
  cloud.set("bombLevel", 4);
  cloud.set("skin_mario1", true);
  data().getDataFromCloud(cloud);
  restart();
  EXPECT_EQ(data().coins(), 70);
  EXPECT_EQ(data().getPowerUpLevel(PowerUpId::bomb), 0);
  EXPECT_FALSE(data().isPyjamaUnlocked(Pyjama::mario1));
}

class OneWriteTest : public GameDataTest {
 protected:
  OneWriteTest() : GameDataTest(countingSavedDataWrites()) {}
};

TEST_F(OneWriteTest, APurchaseOrARestoreIsSavedInOneWrite) {
  CoinManager& shop = CoinManager::getInstance();
  data().increaseCoins(200'000);
  data().unlockPowerUp(PowerUpId::wpMini);
  const std::array<std::string_view, 2> earned{"complete_tutorial", "Tetris_win"};
  // Each saved value is fixed when the table is built, so Main::now() must still give the same
  // time when the change is made.
  const struct {
    const char* name;
    std::function<void()> change;
    const char* key;
    Value saved;
  } changes[] = {
      {"pyjama", [&] { shop.buyPyjama(Pyjama::mario1); }, "skin_mario1", true},
      {"weapon", [&] { shop.buyPowerUp(PowerUpId::wpHoming); }, "wpHomingUnlocked", true},
      {"upgrade", [&] { shop.upgradePowerUp(PowerUpId::wpMini); }, "wpMiniLevel", 1},
      {"coins from the leaderboard", [&] { data().updateTotalCoinsBoughtFromLeaderboard(900'000); },
       "dateLastGift", Main::now()},
      {"progress from the achievements", [&] { restoreProgress(earned); }, "Tetris_9_unlocked", true},
  };
  for (const auto& [name, change, key, saved] : changes) {
    savedDataWrites = 0;
    change();
    // The goods and the coins go out together. Were they written apart, a stop in between could
    // save the one without the other.
    EXPECT_EQ(savedDataWrites, 1) << name;
    const Entries stored = onDisk();
    EXPECT_EQ(stored.at(key), saved) << name;
    EXPECT_EQ(stored.at("coins"), Value(data().coins())) << name;
  }
}

TEST_F(OneWriteTest, FlushesHeldTogetherAreOneWriteAtTheOutermostEnd) {
  savedDataWrites = 0;
  {
    const SaveFile::OneWrite outer(data());
    {
      const SaveFile::OneWrite inner(data());
      data().increaseCoins(5);
    }
    // The inner hold has ended, but this change still has to wait for the outer one.
    data().graphicsHigh = false;
    EXPECT_EQ(savedDataWrites, 0);
  }
  EXPECT_EQ(savedDataWrites, 1);
  EXPECT_EQ(onDisk().at("graphicsHigh"), Value(false));
  { const SaveFile::OneWrite nothing(data()); }
  EXPECT_EQ(savedDataWrites, 1) << "nothing to flush, nothing written";
}

class ChineseTabletTest : public GameDataTest {
 protected:
  ChineseTabletTest() : GameDataTest({.language = "zh", .dpi = 160}) {}
};

TEST_F(ChineseTabletTest, ThePhoneSizeOfTheControlsIsCorrectedOnlyOnce) {
  EXPECT_EQ(data().controlScale, 5);
  // The first restart corrects the 1 back to 5. The second leaves it, because by then it is the
  // player's own choice.
  for (const int expected : {5, 1}) {
    data().controlScale = 1;
    restart();
    EXPECT_EQ(data().controlScale, expected);
  }
}

TEST_F(ChineseTabletTest, LanguagesStartAtTheDevicesAndCycleWithTheirFonts) {
  EXPECT_EQ(Main::fontTitle, "Verdana");
  Lang::getInstance().advanceLang();
  restart();
  EXPECT_EQ(Traduction::getTrad("back"), "BACK");
  EXPECT_EQ(Main::fontTitle, "font_title");
  // The argument turns the direction round, from English back to Chinese.
  Lang::getInstance().advanceLang(true);
  EXPECT_EQ(Lang::getInstance().currentLang(), Language::zh);
  EXPECT_THROW(Traduction::getTrad("no_such_key"), std::runtime_error);
}

TEST_F(GameDataTest, OutsideTheTestsAMissingTextIsLoggedAndShownAsItsKey) {
  engine::setMissingPolicy(engine::MissingPolicy::logOnce);
  testing::internal::CaptureStderr();
  const std::string shown = Traduction::getTrad("no_such_key");
  const std::string logged = testing::internal::GetCapturedStderr();
  // The policy is shared by the tests in this process, so it is put back before anything is
  // checked.
  engine::setMissingPolicy(engine::MissingPolicy::fail);
  EXPECT_EQ(shown, "no_such_key");
  EXPECT_THAT(logged, testing::HasSubstr("missing text \"no_such_key\""));
}

}  // namespace
}  // namespace game
