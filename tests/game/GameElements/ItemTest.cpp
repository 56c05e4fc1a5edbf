/*
 * Drops items, fruits and a trap into a sandbox level and counts frames until their effect shows.
 * Each test starts a level, places an object through a create call or a pool, steps the session,
 * then reads the hero, the pools or the saved data. The frame counts are exact where timing is the
 * rule under test, at 60 frames to the second.
 */
#include <gmock/gmock.h>

#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Items/ClonoTrap.h"
#include "game/GameElements/Items/Fruit.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using ItemTest = SandboxTest;

TEST_F(ItemTest, AnEarlyTouchIsRememberedUntilTheItemIsHalfASecondOld) {
  start().createPowerUp(hero().position(), Drop::shield);
  session.frames(2);
  hero().x += 100;
  // The hero has already stepped away, so the touch must have been remembered: 2 frames run above
  // and 28 here make 30, half a second.
  EXPECT_EQ(framesUntil([&] { return hero().shieldOn(); }), 28);
  session.until([&] { return level().powerUpPool.liveCount() == 0; }, 60);
}

TEST_F(ItemTest, AnItemRestsOnTheFloorForEightSecondsAndASpecialOneForEver) {
  start().createPowerUp({50, 0}, Drop::shield);
  level().createSpecialItem({400, 0}, Drop::charge1Unlocked);

  // Eight seconds are 480 frames, and the count drops on the one after. The special item is the
  // one left, even 600 frames later.
  EXPECT_EQ(framesUntil([&] { return level().powerUpPool.liveCount() == 1; }), 481);
  session.frames(600);

  ASSERT_EQ(level().powerUpPool.liveCount(), 1);
  EXPECT_NEAR(level().powerUpPool.liveObject(0).y, 274 - 9, 1);
}

// Its card needs touches, which the HUD no longer takes once the level is won.
TEST_F(ItemTest, ASpecialItemTouchedJustBeforeAScriptedWinIsNeverOpened) {
  start().createSpecialItem(hero().position(), Drop::charge1Unlocked);
  session.frames(3);
  level().setAsWinning();
  session.frames(60);
  // The item was 3 frames old at the win, so its opening would have fallen due within these 60
  // frames.
  EXPECT_FALSE(static_cast<bool>(level().hud->popUpUnlocked));
  EXPECT_FALSE(level().gameParalyzed);

  level().win();
  session.until([&] { return level().popUpEnd->showing; }, 600);
}

TEST_F(ItemTest, WhereTheArenaWrapsAnItemComesRoundOnceWithAShortLife) {
  const GameObject& item = start({.arena = {.toroidealY = true}}).powerUpPool.get({.at = {50, 300}});
  session.frames(1);
  EXPECT_LT(item.y, 0);
  EXPECT_EQ(framesUntil([&] { return level().powerUpPool.liveCount() == 0; }), 129);
}

TEST_F(ItemTest, FruitsCoinsAndCloversPayWhatTheyAreWorth) {
  const struct {
    int fruitN, score, coins, clovers;
  } cases[] = {{4, 25, 0, 0}, {24, 150, 0, 0},        {25, 200, 0, 0},        {29, 2000, 0, 0},
               {30, 0, 0, 0}, {Fruit::COIN, 0, 5, 0}, {Fruit::BAG, 0, 25, 0}, {Fruit::CLOVER, 0, 0, 1}};
  for (const auto& test : cases) {
    // Coins are compared as a difference because the saved data outlives a case. Clovers are
    // compared as a total, so the case that picks one has to stay last.
    const int coins = data().coins();
    // The tutorial's world leaves a fruit what it is.
    start({.world = World::Electronic}).fruitPool.get({.at = hero().position(), .fruitN = test.fruitN});
    session.frames(40);
    EXPECT_EQ(level().currentLevelData.getScore(0), test.score) << test.fruitN;
    EXPECT_EQ(data().coins() - coins, test.coins) << test.fruitN;
    EXPECT_EQ(data().cloversPicked(), test.clovers) << test.fruitN;
  }
}

TEST_F(ItemTest, ATrapComesDownWhereItWasThrownAndCatchesTheHero) {
  start().createClonoTrap({hero().x, 150});
  session.until([&] { return hero().trapped(); }, 170);
  EXPECT_EQ(level().clonoTrapPool.liveCount(), 0);
}

}  // namespace
}  // namespace game
