/*
 * Checks the cells with powers of their own, and what they leave in the level: bullets, vents, ice
 * blocks and rain. The tests bring a cell to a known moment, mostly a take-off or a sound, and
 * count frames or shots from there. Things a cell has left are then taken from the level's pools,
 * where they outlive the cell that made them. Several tests freeze a cell or a bullet midway to
 * show which clocks stop and which run on.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/CellArena.h"
#include "game/GameElements/Clonocells/ClonoGota.h"
#include "game/GameElements/Clonocells/ClonoHielo.h"
#include "game/GameElements/Clonocells/ClonoMoco.h"
#include "game/GameElements/Clonocells/ClonoVolcan.h"

namespace game {
namespace {

using enum CellKind;
using testing::IsEmpty;
using SpecialCells = CellArena;

template <class T>
T& oldest(const LevelPool<T>& pool) {
  // The pool must hold a live object when this is called.
  return static_cast<T&>(pool.liveObject(0));
}

TEST_F(SpecialCells, TakeMoreHitsOnNormalThanOnEasy) {
  for (const auto& [kind, easyHits, hardHits] : {std::tuple{madre, 11, 13},
                                                 {escupidora, 7, 9},
                                                 {cruz, 6, 8},
                                                 {canion, 6, 8},
                                                 {bomba, 3, 4},
                                                 {hielera, 7, 9},
                                                 {volcanica, 7, 9}}) {
    for (const bool hard : {false, true}) {
      // Set before the cell is spawned, so that the cell is made under that difficulty.
      Main::hard = hard;
      Clonocelula& cell = spawn(kind);
      // Starts at 1 for the hit that kills, which ends the loop uncounted. A spitter with 6 lives
      // on easy so takes 7 hits. The 25 frames between hits outlast the recovery, and the bomb's
      // three waits, 75 frames, end well before its fuse.
      int hits = 1;
      for (; !cell.lastimar({}); ++hits) session.frames(25);
      EXPECT_EQ(hits, hard ? hardHits : easyHits) << cell.name;
      untilGone(cell);
    }
  }
}

TEST_F(SpecialCells, FlamesMeltTheIceMakerAndSpareTheVolcanicCell) {
  level->celsFreezed = true;
  for (const auto& [kind, lost] : {std::pair{hielera, 3}, {escupidora, 2}, {volcanica, 0}}) {
    Clonocelula& cell = spawn(kind);
    level->createProjectile({.from = {240, 140}, .weapon = Weapon::fire});
    // Waits for the last flame to go, so that the full harm of one shot is counted.
    framesUntil([&] { return level->projectileFirePool.liveCount() == 0; });
    EXPECT_EQ(cell.lives(), 6 - lost) << cell.name;
    clear();
  }
}

TEST_F(SpecialCells, AHitDoesNotBreakTheWindUp) {
  Clonocelula& spitter = spawn(escupidora);
  untilTakeOff(spitter);
  const int undisturbed = framesUntilSound("cel_escupidora_expulse");
  untilTakeOff(spitter);
  // The hit lands two frames before the spit is due, and the sound must still come exactly two
  // frames later.
  session.frames(undisturbed - 2);
  spitter.lastimar({});
  EXPECT_EQ(framesUntilSound("cel_escupidora_expulse"), 2);
  EXPECT_EQ(spitter.lives(), 5);
}

TEST_F(SpecialCells, TheCrossFiresTwiceAfterEveryLandingAndTheCannonAfterFourShots) {
  const auto shotsOfNextHop = [this](Clonocelula& cell, const std::string& sound) {
    // Drops the sounds gathered so far, so that the count covers one span, from take-off to
    // take-off.
    session.takeSounds();
    untilTakeOff(cell);
    return std::ranges::count(session.takeSounds(), sound);
  };
  Clonocelula& cross = spawn(cruz);
  untilTakeOff(cross);
  for (int hop = 0; hop < 3; ++hop) EXPECT_EQ(shotsOfNextHop(cross, "cel_cruz_expulse"), 2);

  Clonocelula& cannon = spawn(canion);
  untilTakeOff(cannon);
  std::vector<int> shots;
  shots.reserve(9);
  for (int hop = 0; hop < 9; ++hop) shots.push_back(shotsOfNextHop(cannon, "cel_canion_expulse"));
  // The double shot comes in the fifth hop and again four hops later, in the ninth, so nine hops
  // are needed to see it repeat.
  EXPECT_EQ(shots, (std::vector{1, 1, 1, 1, 2, 1, 1, 1, 2}));
}

TEST_F(SpecialCells, ABombBurstsHighUpAfterItsFuseAndPaysNothing) {
  Clonocelula& bomb = spawn(bomba);
  bomb.freeze();
  // Longer than the 320 frames asked for below: a fuse that burned on in the freeze would have run
  // out by now.
  session.frames(400);
  bomb.unfreeze();
  EXPECT_GE(framesUntilSound("cel_bomba_explode"), 320);
  EXPECT_LT(bomb.y, 140);
  EXPECT_EQ(level->clonoMocoPool.liveCount(), 12);
  untilGone(bomb);
  EXPECT_EQ(level->currentLevelData.getScore(0), 0);
  EXPECT_THAT(level->drops, IsEmpty());
}

TEST_F(SpecialCells, TheMotherHangsStillGivesBirthAndFliesOnEvenAcrossAFreeze) {
  Clonocelula& mother = spawn(madre);
  framesUntilSound("cel_madre_trembling");
  const Vec2 velocity = mother.velocity;
  session.frames(10);
  const Vec2 position = mother.position();
  session.frames(10);
  EXPECT_EQ(mother.position(), position);

  mother.freeze();
  session.frames(100);
  mother.unfreeze();
  // With the 20 frames before the freeze this makes 50 from the trembling to the birth; the 100
  // frozen ones do not count.
  EXPECT_EQ(framesUntil([&] { return cells(menor).size() == 2; }), 30);
  EXPECT_EQ(mother.velocity, velocity);
}

TEST_F(SpecialCells, AVentHurtsForItsTimeThroughAFreezeAndRestsOnTheFloor) {
  untilTakeOff(spawn(volcanica));
  clear();
  ClonoVolcan& vent = oldest(level->clonoVolcanPool);
  level->freezeCels();
  // Unlike the bomb's fuse, the vent's time runs on while the level is frozen.
  EXPECT_EQ(framesUntil([&] { return !vent.hurts; }), 141 - 2);
  EXPECT_NEAR(vent.y + vent.height() / 2, 274, 0.2);
  framesUntil([&] { return level->clonoVolcanPool.liveCount() == 0; });
}

TEST_F(SpecialCells, AnIceBlockIsPassableWhileItFormsAndWhileItMelts) {
  untilTakeOff(spawn(hielera));
  clear();
  const ClonoHielo& block = oldest(level->clonoHieloPool);
  // The block is solid for as long as its collision mask includes the good guys.
  const auto blocks = [&] { return (block.body.filter().collisionMask & Category::GoodGuys) != 0; };
  EXPECT_GT(framesUntil(blocks), 0);
  EXPECT_GT(framesUntil([&] { return !blocks(); }), 100);
  EXPECT_GT(framesUntil([&] { return block.kill; }), 0);
}

TEST_F(SpecialCells, ARecycledBulletTakesItsNewSizeAndDoesNotAgeWhileFrozen) {
  level->createClonoBalazo({240, 0});
  ClonoMoco& bullet = oldest(level->clonoMocoPool);
  EXPECT_EQ(bullet.width(), 16);
  bullet.freeze();
  session.frames(100);
  bullet.unfreeze();
  EXPECT_EQ(framesUntil([&] { return bullet.kill; }), 81);
  // It moves 4 units a frame for 81 frames, from 25 to 349. Had it moved or aged in the 100 frozen
  // frames, the place or the count would differ.
  EXPECT_NEAR(bullet.y, 25 + 81 * 4, 1e-6);

  level->createClonoEscupitajo({240, 0});
  EXPECT_EQ(&oldest(level->clonoMocoPool), &bullet);
  EXPECT_EQ(bullet.width(), 8);
}

TEST_F(SpecialCells, RainTakesOnePlaceInTheQuotaAndEveryDropSplashesOnTheFloor) {
  level->cantCels = 2;
  // One place is left for two rains.
  level->nCels = 1;
  level->createClonoLluvia(100, PI / 2);
  level->createClonoLluvia(300, PI / 2);
  level->cantCels = 3;

  int splashes = 0;
  for (int frame = 0; frame < 720; ++frame) {
    // Counts the drops below 268 in each frame, so one that stayed there for two frames would
    // count twice and break the total.
    level->clonoGotaPool.forEach([&](const ClonoGota& drop) { splashes += drop.y > 268 ? 1 : 0; });
    session.frames(1);
  }
  EXPECT_EQ(splashes, 120);
  EXPECT_EQ(level->clonoGotaPool.liveCount(), 0);
}

}  // namespace
}  // namespace game
