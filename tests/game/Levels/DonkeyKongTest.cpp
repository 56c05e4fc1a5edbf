/*
 * Tests the Donkey Kong world's barrels, fires, embers and gorilla, mostly on an empty site where
 * each test places what it needs. The finale's tests play the real level 10 instead. A listener on
 * the gorilla notes his beats in a list kept by the fixture, and the tests read his behaviour from
 * that list. It starts with the subscription, so earlier beats are absent. Hearts are compared
 * before and after an event to tell what hurts the hero.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongClonoBarrel.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongGorilla.h"
#include "game/GameElements/WorldSpecific/DonkeyKong/DonkeyKongOilBarrel.h"
#include "game/Sandbox.h"
#include "game/States/GameStates/DonkeyKongGameState.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using enum GorillaAction;

// No cell ever comes.
class EmptySite final : public DonkeyKongGameState {
 public:
  EmptySite() : DonkeyKongGameState({.levelNum = 1, .cantCels = 1}) {}

  using DonkeyKongGameState::counter;
  using DonkeyKongGameState::oilBarrel;
};

struct DonkeyKongTest : SandboxTest {
  EmptySite& openSite() { return startScreen<EmptySite>(World::DonkeyKong); }

  [[nodiscard]] DonkeyKongGameState& site() const { return session.screen<DonkeyKongGameState>(); }

  // Drops a barrel and runs until it has burst.
  DonkeyKongWoodBarrel& drop(double x, BarrelKind kind) {
    // Starts above the top of the screen, so the barrel falls the whole way. The reference
    // returned is good while the burst barrel is still listed.
    site().createWoodBarrel({x, -20}, kind, Drop::none);
    DonkeyKongWoodBarrel& barrel = *all<DonkeyKongWoodBarrel>().back();
    session.until([&] { return barrel.exploded(); });
    return barrel;
  }

  // Plays the finale until Trevor is in, and notes his beats from then on.
  DonkeyKongGorilla& awaitGorilla() {
    // Loads the level itself, so calling this after a loss in the same level makes a retry.
    session.level(World::DonkeyKong, 10);
    session.until([&] { return !all<DonkeyKongGorilla>().empty(); });
    return listenTo(*all<DonkeyKongGorilla>().front());
  }

  DonkeyKongGorilla& listenTo(DonkeyKongGorilla& gorilla) {
    gorilla.onAction.add(gorilla, [this](GorillaAction beat) { beats.push_back(beat); });
    return gorilla;
  }

  std::vector<GorillaAction> beats;
};

TEST_F(DonkeyKongTest, AnOilBarrelThrowsToItsSideOnlyWhileThePlayerIsInControl) {
  EmptySite& level = openSite();
  level.oilBarrel(60, 170, Direction::right, 0s);
  const int first = framesUntil([&] { return level.firePool.liveCount() == 1; });
  EXPECT_GE(first, 96 + 180 - 1);  // Its pop-in, then the shortest period.
  EXPECT_LE(first, 96 + 268 + 1);
  EXPECT_GT(all<DonkeyKongFire>()[0]->flight().velX, 0);

  const auto throwsNothing = [&] {
    session.takeSounds();
    // The longest period is 268 frames, so 600 hold at least two throws if the drum were active.
    session.frames(600);
    EXPECT_THAT(session.takeSounds(), Not(Contains("donkeykong_fire")));
  };
  // Breaks one condition at a time and restores it before the next, so each silence has a single
  // cause. The win comes last because it isn't undone.
  level.counter = 0;
  throwsNothing();
  level.counter = -1;
  level.hero().controlsEnabled = false;
  throwsNothing();
  level.hero().controlsEnabled = true;
  level.state = LevelState::win;
  throwsNothing();
}

TEST_F(DonkeyKongTest, APauseHoldsTheDrumsFlamesAndTheCellsInTheirBarrel) {
  EmptySite& level = openSite();
  level.oilBarrel(60, 170, Direction::right, 0s);
  auto& cells = level.add<DonkeyKongClonoBarrel>(level, Vec2{200, 171}, 1);
  session.frames(1);
  expectAPauseToHold({all<DonkeyKongOilBarrel>().front()});
  expectAPauseToHold({&cells});
}

TEST_F(DonkeyKongTest, FireHurtsFromItsTwentiethFrameUntilItLandsAndThenBlinksOut) {
  openSite().createFire({60, 100}, false);
  const DonkeyKongFire& fire = *all<DonkeyKongFire>()[0];

  EXPECT_EQ(framesUntil([&] { return fire.hurts; }), 20);
  // Harm ends on landing, at y 272; the flame stays for 16 more frames without hurting.
  session.until([&] { return !fire.hurts; });
  EXPECT_EQ(fire.y, 272);
  EXPECT_EQ(framesUntil([&] { return site().firePool.liveCount() == 0; }), 16);
}

TEST_F(DonkeyKongTest, ABarrelOfEitherKindThatFallsOnTheHeroCostsAHeartAndLeavesNoEmbers) {
  for (const BarrelKind kind : {BarrelKind::wood_barrel, BarrelKind::tnt}) {
    openSite();
    const int before = hearts();
    // Above the height of the floor, so the barrel burst on the hero and not beneath him.
    EXPECT_LT(drop(site().hero().x, kind).y, 256);
    EXPECT_EQ(hearts(), before - 1);
    EXPECT_FALSE(site().currentLevelData.wasHitOnlyByCells);
    EXPECT_TRUE(all<DonkeyKongEmbers>().empty());
  }
}

TEST_F(DonkeyKongTest, ABurstWoodBarrelLeavesAFruitAndIsHarmless) {
  openSite();
  const int before = hearts();
  const DonkeyKongWoodBarrel& barrel = drop(0, BarrelKind::wood_barrel);
  // Asked for at x 0, the barrel is brought in to 20.
  EXPECT_EQ(barrel.x, 20);
  EXPECT_EQ(site().fruitPool.liveCount(), 1);

  // Stands the hero on the wreck until it disappears, to show that it costs him nothing.
  site().hero().x = barrel.x;
  session.until([&] { return all<DonkeyKongWoodBarrel>().empty(); });
  EXPECT_EQ(hearts(), before);
}

TEST_F(DonkeyKongTest, AKegThatReachesTheFloorSetsItAlightForASecondAndAHalf) {
  openSite();
  const int before = hearts();
  drop(100, BarrelKind::tnt);
  const DonkeyKongEmbers& embers = *all<DonkeyKongEmbers>().at(0);
  session.frames(60);
  // He enters after 60 frames, 30 away from the middle, so the embers must still burn and reach
  // that far.
  site().hero().x = 130;
  session.frames(29);
  EXPECT_EQ(hearts(), before - 1);
  // Still burning after 60 + 29 = 89 frames and out after 91, which brackets the 90 frames of a
  // second and a half.
  EXPECT_TRUE(embers.hurts);
  EXPECT_NEAR(embers.x, 100, 0.5);

  session.frames(2);
  EXPECT_FALSE(embers.hurts);
  session.until([&] { return all<DonkeyKongEmbers>().empty(); }, 30);
}

TEST_F(DonkeyKongTest, AKegShotDownStopsAPlainShotButNotAFieryOneAndLeavesNoEmbers) {
  for (const auto& [weapon, goesOn] : {std::pair{Weapon::normal, false}, {Weapon::fire, true}}) {
    openSite().createWoodBarrel({100, 150}, BarrelKind::tnt);
    site().createProjectile({.from = {100, 190}, .weapon = weapon});
    session.until([&] { return all<DonkeyKongWoodBarrel>().at(0)->exploded(); }, 20);
    // Read at the moment of the burst: a plain shot is already gone, a fiery one still flies.
    EXPECT_EQ(all<Projectile>().empty(), !goesOn);
    session.frames(120);
    EXPECT_TRUE(all<DonkeyKongEmbers>().empty());
  }
}

TEST_F(DonkeyKongTest, AShowerDropsAtMostOneBarrelInEachThird) {
  openSite();
  std::array<int, 3> hits{};
  // No frame passes between showers, so the list just grows, and the barrels from index seen
  // onwards belong to the latest shower.
  for (std::size_t shower = 0, seen = 0; shower < 400; ++shower) {
    site().dropBarrels();
    std::set<int> thirds;
    for (const auto barrels = all<DonkeyKongWoodBarrel>(); seen < barrels.size(); ++seen) {
      // Divides the width into thirds: x 200 gives 1.25, cut to 1. The set refuses a second barrel
      // in the same third.
      const int third = static_cast<int>(barrels[seen]->x / 159.984);
      EXPECT_TRUE(thirds.insert(third).second);
      ++hits.at(third);
    }
  }
  // 180 of 400 is a chance of 45 percent. The standard deviation is about 10, so 35 allows for
  // three and a half of them.
  for (const int count : hits) EXPECT_NEAR(count, 180, 35);
}

TEST_F(DonkeyKongTest, AGorillaToldToStandStillFinishesHisJumpFirst) {
  DonkeyKongGorilla& gorilla = listenTo(openSite().add<DonkeyKongGorilla>(Vec2{243, 169}));
  gorilla.start();
  session.frames(200);
  EXPECT_EQ(gorilla.y, 170);
  gorilla.activate();
  // Start() has already brought the bounce, so the list isn't empty when its last entry is read.
  session.until([&] { return beats.back() == jump; });
  gorilla.standStill();
  session.frames(1000);

  // The order to stand still came during the first of the four jumps. The other three follow, and
  // then nothing for the rest of the 1000 frames.
  EXPECT_THAT(beats, ElementsAre(bounce, punch1, punch2, punch3, jump, jump, jump, jump));
}

TEST_F(DonkeyKongTest, TheFinaleEndsOnlyAfterTwelvePairsHoweverFastTheyAreCleared) {
  data().difficulty = Difficulty::hardcore;  // Nobody talks.
  awaitGorilla();
  std::vector<DonkeyKongClonoBarrel::Phase> loads;
  int counted = 0;
  session.until([&] {
    site().currentLevelData.setHealth(0, 3);
    // The count of cells rises by two for each pair, which marks a new load. The phase of the
    // second barrel is noted at that moment.
    if (site().nCels == counted + 2) {
      counted = site().nCels;
      loads.push_back(all<DonkeyKongClonoBarrel>().at(1)->phase());
    }
    // Clears cells as soon as they appear; the number of pairs must not depend on how fast that
    // happens.
    site().destroyAllCels();
    return !site().inPlay();
  });

  using enum DonkeyKongClonoBarrel::Phase;
  // Six full, five half and one empty make the twelve pairs.
  EXPECT_THAT(
      loads, ElementsAre(lleno, lleno, lleno, lleno, lleno, lleno, medio, medio, medio, medio, medio, vacio));
  EXPECT_EQ(site().state, LevelState::win);
  // Eleven rounds of four jumps and a single one at the end: 45.
  EXPECT_EQ(std::ranges::count(beats, jump), 11 * 4 + 1);
  session.until([&] { return site().popUpEndAdded; });
}

TEST_F(DonkeyKongTest, ARetryOfTheFinaleSkipsTheOpeningWordsButNotTheClosingOnes) {
  session.level(World::DonkeyKong, 10);
  session.frames(1);
  // Loses the level once it has run for a frame, so that the next load counts as a retry.
  site().lose(true);

  awaitGorilla();
  session.until([&] {
    // Checked at every step up to the first punch, the stretch in which the opening words would
    // come.
    EXPECT_FALSE(site().chatAwaitsTap());
    return !beats.empty() && beats.back() == punch1;
  });
  session.until([&] {
    site().currentLevelData.setHealth(0, 3);
    site().destroyAllCels();
    return site().chatAwaitsTap();
  });
  EXPECT_EQ(site().state, LevelState::win);
  // One third punch for each of the twelve pairs, so the retry is as long as a first try.
  EXPECT_EQ(std::ranges::count(beats, punch3), 12);
}

TEST_F(DonkeyKongTest, ALossBeforeTheGorillasFirstMoveKeepsHimStill) {
  data().difficulty = Difficulty::hardcore;
  awaitGorilla();
  site().hero().x = 72;  // Under the first keg.
  session.until([&] { return !site().inPlay(); }, 300);
  // Ten seconds after the loss the bounce is still the sole beat, so he never began his routine.
  session.frames(600);

  EXPECT_THAT(beats, ElementsAre(bounce));
  EXPECT_FALSE(site().currentLevelData.wasHitOnlyByEnemies);
}

}  // namespace
}  // namespace game
