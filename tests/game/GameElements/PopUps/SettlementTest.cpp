/*
 * Checks what the end of a level earns and saves: stars, scores, unlocked levels, prizes and
 * achievements. Most tests hand a bare level record to settle and then read its result and the
 * saved data; others play a sandbox level up to the win or the prize. Where saving itself is the
 * point, a counter of writes is zeroed just before the step, or the session is restarted so that
 * the values come from disk. Unlocks persist within a test, so the order of its cases matters.
 */
#include <gmock/gmock.h>

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/GameElements/PopUps/Settlement.h"
#include "game/General/GGamesManager.h"
#include "game/Sandbox.h"
#include "game/SavedDataWrites.h"
#include "platform/storage/KeyValueStore.h"

namespace game {
namespace {

// A level that is never opened: settling needs only its record.
class Played final : public GameState {
 public:
  // Fills the record as a started level would, with 3 hearts, so that a win settles at three stars
  // unless a test changes it.
  explicit Played(World worldId, int number = 1, int players = 1)
      : GameState(worldId, players, {.levelNum = number}) {
    currentLevelData.init(worldId, number, players, 3);
  }
  [[nodiscard]] bool worldFeatHolds() const override { return feat; }

  // Stands in for a condition that a real world would work out from its play.
  bool feat = false;
};

using SettlementTest = SandboxTest;

TEST_F(SettlementTest, StarsComeFromHeartsOrFromBeatingTheCellsWorth) {
  // One big cell, one medium and one small are worth 4080 for three stars and 2720 for two.
  const struct {
    int hearts, score, stars;
    int players = 1;
    Difficulty difficulty = Difficulty::normal;
  } cases[] = {{3, 0, 3},    {2, 0, 2},    {1, 0, 1},    {0, 2720, 1}, {0, 2721, 2},
               {0, 4080, 2}, {0, 4081, 3}, {1, 3281, 3}, {2, 0, 3, 2}, {0, 0, 3, 1, Difficulty::hardcore}};
  // The worth has to be beaten, not met: 2720 earns one star and 2721 two. Hearts also add to the
  // score: with one left, 3281 is enough for three stars, so that heart counts for at least 800
  // points.
  for (const auto& [heartsLeft, score, stars, players, difficulty] : cases) {
    data().difficulty = difficulty;
    CurrentLevelData& run = CurrentLevelData::getInstance();
    run.init(World::Tetris, 1, players, heartsLeft);
    // Init starts the record afresh, so the cells are counted in after it, one of each size.
    run.cantCreatedMayor = run.cantCreatedMedia = run.cantCreatedMenor = 1;
    run.setScore(0, score);
    EXPECT_EQ(starsEarned(run), stars) << heartsLeft << " hearts, score " << score;
  }
}

TEST_F(SettlementTest, AWinIsOnDiskBeforeAnythingIsShown) {
  {
    Played played(World::Pong, 4);
    played.currentLevelData.setScore(0, 777);
    EXPECT_THAT(settle(played, true).titleKey, testing::StartsWith("compliment_mobile_3_"));
  }
  // The level is gone by now and the session starts anew, so what is read below can come only from
  // the save.
  session.restart();
  QuickStart::startUp();
  EXPECT_TRUE(data().isLevelUnlocked(World::Pong, 5));
  EXPECT_EQ(data().getLevelStars(World::Pong, 4), 3);
  EXPECT_EQ(data().getLevelScore(World::Pong, 4), 777);
  EXPECT_EQ(data().getLevelDifficulty(World::Pong, 4), 2);
}

class SettlementWritesTest : public SandboxTest {
 protected:
  // Has the session count its writes, which the tests below read from shared counters. These keep
  // counting, so each test zeroes them right before the step it measures.
  SettlementWritesTest() : SandboxTest(countingSavedDataWrites()) {}
};

TEST_F(SettlementWritesTest, AnEndedLevelIsSavedInOneWrite) {
  // A world's last level: stars, score, the next world, its prize and achievements. Then a third loss.
  const Played finale(World::Pong, 10);
  const Played survival(World::Survival);
  for (const auto& [level, won] :
       {std::pair{&finale, true}, {&finale, false}, {&finale, false}, {&finale, false}, {&survival, false}}) {
    savedDataWrites = 0;
    settle(*level, won);
    EXPECT_EQ(savedDataWrites, 1) << toText(level->world) << (won ? " won" : " lost");
  }
  EXPECT_TRUE(data().isAchievementUnlocked("anti_die_Pong"));
  session.restart();
  QuickStart::startUp();
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::bomb));
  EXPECT_EQ(data().getLevelStars(World::Pong, 10), 3);
}

TEST_F(SettlementWritesTest, AWinWritesEachFileOnceWithTheAchievementsOfTheWinningMoment) {
  // Signing in comes before the level, so that the win has a game services file to write to as
  // well.
  GGamesManager::getInstance().signIn();
  start({.plan = {.levelNum = 3, .cantCels = 1000}}).currentLevelData.setScore(0, 4321);
  hero().activateShield();
  // Zeroed after the set-up, so that writes made by signing in or starting are left out.
  savedDataWrites = gameServicesWrites = 0;
  level().win();
  EXPECT_EQ(savedDataWrites, 1);
  EXPECT_EQ(gameServicesWrites, 1);

  // Both achievements, the one of the shield kept to the end and the world's feat, reach both files.
  session.restart();
  QuickStart::startUp();
  for (const char* id : {"power_shield", "Tetris_1"}) EXPECT_TRUE(data().isAchievementUnlocked(id)) << id;
  EXPECT_TRUE(data().isLevelUnlocked(World::Tetris, 4));
  EXPECT_EQ(data().getLevelScore(World::Tetris, 3), 4321);
  // Reads the services' file from disk directly. Exactly two achievement entries mean that neither
  // was lost and no other was granted.
  const platform::KeyValueStore services(session.machine.saveFolder(), "game_services");
  EXPECT_EQ(std::count_if(services.entries().begin(), services.entries().end(),
                          [](const auto& entry) { return entry.first.starts_with("achievement"); }),
            2);
}

TEST_F(SettlementWritesTest, APrizeFoundInALevelIsSavedInOneWrite) {
  start().createSpecialItem(hero().position(), Drop::charge1Unlocked);
  savedDataWrites = 0;
  // The prize is granted as its card is built, so the write has happened by the time the card
  // exists.
  session.until([&] { return static_cast<bool>(level().hud->popUpUnlocked); }, 120);
  EXPECT_EQ(savedDataWrites, 1);
  EXPECT_TRUE(data().isAchievementUnlocked("unlock_charge_1"));
}

// What a win will unlock is told before the level is played, as its loading screen asks: the same as the win
// unlocks, and nothing once it is unlocked or where the level is not its world's last.
TEST_F(SettlementTest, EachWorldGivesItsPrizeOnce) {
  using enum PowerUpId;
  // In the order of the story's worlds, since the loop pairs the two by index. The first world
  // gives its prize at level 1, the others at level 10.
  const std::array prizes{wpMini,          freeze, wpParabolic, shield, wpContinued,
                          invulnerability, wpFire, bomb,        wpMulti};
  for (int number = 0; const PowerUpId prize : prizes) {
    const World world = STORY_WORLDS.at(number);
    const Played played(world, number == 0 ? 1 : 10);
    if (number > 0) {
      EXPECT_FALSE(winningsOf(world, 9).powerUp) << toText(world);
    }
    EXPECT_EQ(winningsOf(world, played.levelNum).powerUp, prize) << toText(world);
    EXPECT_EQ(settle(played, true).newPowerUp, prize);
    // The very first prize does not raise this flag; those from the second world on do.
    EXPECT_EQ(data().hasNewPowerUp, number > 0);
    // The index moves on here, in the middle of the pass: after the world at index 0 the one to
    // display is 1. What follows uses the world already picked, not the index.
    EXPECT_EQ(data().worldToDisplay, ++number);
    EXPECT_FALSE(winningsOf(world, played.levelNum).powerUp) << toText(world);
    // Settling the same win again gives no second prize, yet still reports the next world as
    // reached.
    const Settlement again = settle(played, true);
    EXPECT_FALSE(again.newPowerUp);
    EXPECT_TRUE(again.nextWorldReached);
  }
  const Played boss(World::Boss);
  EXPECT_TRUE(winningsOf(World::Boss, 1).hardcore);
  EXPECT_TRUE(settle(boss, true).hardcoreUnlocked);
  EXPECT_FALSE(winningsOf(World::Boss, 1).hardcore);
  EXPECT_FALSE(settle(boss, true).hardcoreUnlocked);
}

TEST_F(SettlementTest, AFeatIsGrantedOnlyWhenItsConditionHolds) {
  using enum World;
  using Tallies = LevelTallies;
  const struct {
    const char* id;
    World world;
    bool won;
    // Two records that differ just enough to tell a miss from a feat: 3 pills miss and 2 meet, 30
    // seconds miss and 29 meet.
    Tallies missed, met;
    // Set for feats that no tally decides; settling asks the level itself about those.
    bool byWorldFeat = false;
  } cases[] = {
      {"Tetris_1", Tetris, true, {.wasHitOnlyByCells = false}, {}},
      {"Arkanoid_1", Arkanoid, true, {}, {}, true},
      {"Pacman_1", Pacman, true, {.timesPilled = 3}, {.timesPilled = 2}},
      {"SnowBros_1", SnowBros, true, {.wasHitBySnowyCell = true}, {}},
      {"WonderBoy_2", WonderBoy, true, {.aCellWasHitByTobrino = true}, {}},
      {"Pong_2", Pong, true, {}, {}, true},
      {"anti_special_DonkeyKong", DonkeyKong, false, {.wasHitOnlyByEnemies = false}, {}},
      {"anti_special_SnowBros", SnowBros, false, {.wasHitOnlyBySnowyCells = false}, {}},
      {"anti_survive_least", Survival, false, {.secondsSurvived = 30}, {.secondsSurvived = 29}},
  };
  for (const auto& feat : cases) {
    // The miss has to come first: an achievement stays unlocked once granted, so after the feat a
    // miss could no longer be told apart.
    for (const bool met : {false, true}) {
      Played played(feat.world);
      // Assigns just the tallies within the record, leaving its world, hearts and score as they
      // were set up.
      static_cast<Tallies&>(played.currentLevelData) = met ? feat.met : feat.missed;
      played.feat = met && feat.byWorldFeat;
      settle(played, feat.won);
      EXPECT_EQ(data().isAchievementUnlocked(feat.id), met) << feat.id;
    }
  }
}

}  // namespace
}  // namespace game
