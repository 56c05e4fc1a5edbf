/*
 * Checks how cells hop, split, take hits, freeze and drop items in a running level, with the
 * special rules of some worlds. A test mostly spawns cells through the arena, which gives each its
 * first update, then hits, freezes or moves them and steps the session until a state, a sound or a
 * death shows. Much is measured in frames, so the order of spawning, hitting and stepping is part
 * of what is tested. Children and reborn cells are found by asking the level again once the parent
 * is gone.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/CellArena.h"

namespace game {
namespace {

using enum CellKind;
using testing::ElementsAre;
using Cells = CellArena;

TEST_F(Cells, HopForEverToTheSameHeightAndTurnAtTheWalls) {
  Clonocelula& cell = spawn(mayor, {.startingDirection = Direction::right});
  untilTakeOff(cell);
  EXPECT_EQ(cell.velocity.y, -248);

  // The top starts anew at each hop, so one hop that loses height fails by itself, while left and
  // right gather over all 20. The expected 19 and 461 lie equally far from the two sides of a
  // width of 480.
  double left = cell.x, right = cell.x;
  for (int hop = 0; hop < 20; ++hop) {
    double top = cell.y;
    framesUntil([&] {
      top = std::min(top, cell.y), left = std::min(left, cell.x), right = std::max(right, cell.x);
      return cell.state() == CellState::bounce_floor;
    });
    EXPECT_NEAR(top, 111, 1);
    untilTakeOff(cell);
  }
  EXPECT_NEAR(left, 19, 0.2);
  EXPECT_NEAR(right, 461, 0.2);
}

TEST_F(Cells, WrapAroundTheArenaWhereItHasNoEdges) {
  open(World::Pacman, {.toroidealX = true, .toroidealY = true});
  Clonocelula& cell = spawn(media);
  cell.setPosition({-20, 320});
  session.frames(1);
  EXPECT_NEAR(cell.x, 480 + 26.0 / 3, 1e-9);
  EXPECT_NEAR(cell.y, 10, 2);
  // One frame adds 5.5 to a medium cell's fall, as the freeze test shows from rest, so here the
  // wrapped cell falls on from 29.
  EXPECT_EQ(cell.velocity.y, 29 + 5.5);
}

TEST_F(Cells, LeaveFewerAndWeakerChildrenTheHarderTheyAreHit) {
  using Lives = std::vector<int>;
  // Each list holds the lives of the children, one number a child. A soldier of the big kind shows
  // the whole scale: damage 1 leaves two mediums with 1 life, 2 leaves two with none, 3 skips a
  // size and leaves four smalls with 1 life, and 4 leaves nothing.
  const struct {
    CellKind kind;
    Rank rank;
    int damage;
    Lives mediums, smalls;
  } cases[] = {{mayor, Rank::basic, 0, {0, 0}, {}},         {mayor, Rank::trapper, 1, {}, {0, 0, 0, 0}},
               {mayor, Rank::armored, 2, {}, {}},           {mayor, Rank::soldier, 1, {1, 1}, {}},
               {mayor, Rank::soldier, 2, {0, 0}, {}},       {mayor, Rank::soldier, 3, {}, {1, 1, 1, 1}},
               {mayor, Rank::soldier, 4, {}, {}},           {mayor, Rank::captain, 4, {0, 0}, {}},
               {mayor, Rank::captain, 5, {}, {2, 2, 2, 2}}, {mayor, Rank::captain, 6, {}, {}},
               {media, Rank::basic, 0, {}, {0, 0}},         {media, Rank::basic, 1, {}, {}},
               {media, Rank::soldier, 2, {}, {0, 0}},       {media, Rank::captain, 3, {}, {1, 1}},
               {media, Rank::captain, 5, {}, {}},           {menor, Rank::basic, 0, {}, {}}};
  const auto livesOf = [this](CellKind kind) {
    Lives lives;
    for (const Clonocelula* child : cells(kind)) lives.push_back(child->lives());
    return lives;
  };
  for (const auto& [kind, rank, damage, mediums, smalls] : cases) {
    SCOPED_TRACE(fmt::format("kind {}, {}, damage {}", static_cast<int>(kind), rank, damage));
    Clonocelula& cell = spawn(kind, {.rank = rank});
    ASSERT_TRUE(cell.lastimar({.damage = damage}));
    untilGone(cell);
    EXPECT_EQ(livesOf(media), mediums);
    EXPECT_EQ(livesOf(menor), smalls);
    // Children left over would be counted in the next case.
    clear();
  }
}

TEST_F(Cells, IgnoreHitsBeforeTheirFirstUpdateAndWhileTheyRecover) {
  // Created straight through the level, because spawn would already run the first update.
  level->createCell(mayor, {.y = 100, .rank = Rank::captain});
  Clonocelula& captain = *cells(mayor).back();
  EXPECT_FALSE(captain.lastimar({.damage = 9}));
  session.frames(1);

  // The lives are read after the first hit has landed; then a plain hit is tried again and again
  // until one counts. The frames that takes are the recovery time. Both conditions are needed:
  // lastimar tells of a death, the lives of a hit that was survived.
  const auto framesToLoseALife = [this](Clonocelula& cell, const CellHit& first) {
    cell.lastimar(first);
    const int lives = cell.lives();
    return framesUntil([&] { return cell.lastimar({}) || cell.lives() < lives; });
  };
  EXPECT_EQ(framesToLoseALife(captain, {}), 5);
  EXPECT_EQ(framesToLoseALife(spawn(mayor, {.rank = Rank::captain}), {.fire = true}), 21);
  EXPECT_EQ(framesToLoseALife(spawn(canion), {}), 25);
}

TEST_F(Cells, AreHitByRealShotsOnlyOnceTheyAreOnSight) {
  // Frozen cells keep their places, so both shots rise from the same height at still targets, and
  // only the 5 units above the top edge tell the two cells apart.
  level->celsFreezed = true;
  Clonocelula& seen = spawn(mayor, {.x = 300, .y = 0});
  Clonocelula& hidden = spawn(mayor, {.x = 100, .y = -5});
  for (const double x : {100, 300}) level->createProjectile({.from = {x, 100}});
  framesUntil([&] { return seen.isDead(); });
  session.frames(5);
  EXPECT_FALSE(hidden.isDead());
  EXPECT_EQ(level->currentLevelData.getScore(0), 160);
  EXPECT_TRUE(level->currentLevelData.aCellWasHitByTobrino);
}

TEST_F(Cells, KeepTheirMotionOverAFreezeAndThoseBornFrozenFallFromRest) {
  Clonocelula& flying = spawn(mayor);
  const Vec2 velocity = flying.velocity, position = flying.position();
  flying.freeze();
  // A second freeze must not replace the velocity kept by the first.
  flying.freeze();
  level->celsFreezed = true;
  Clonocelula& newborn = spawn(media);
  session.frames(60);
  EXPECT_EQ(flying.position(), position);
  EXPECT_EQ(newborn.position(), (Vec2{240, 100}));

  level->forEachCell(&Clonocelula::unfreeze);
  EXPECT_EQ(flying.velocity, velocity);
  session.frames(1);
  EXPECT_EQ(newborn.velocity.y, 5.5);
}

TEST_F(Cells, DieToTheEndWhileFrozenAndLeaveFrozenChildren) {
  level->celsFreezed = true;
  // Of these four only the medium cell is hit lightly enough to leave children, which makes the
  // two small cells counted below.
  spawn(mayor).lastimar({.damage = 2});
  spawn(canion).lastimar({.damage = 9});
  spawn(cruz).lastimar({.fire = true, .damage = 9});
  spawn(media).lastimar({});
  session.frames(60);
  ASSERT_EQ(level->liveCells(), 2);
  EXPECT_TRUE(cells(menor).front()->freezed());
}

TEST_F(Cells, DropASpecialItemHoweverTheyDie) {
  // The shield is missing from the expected drops: an ordinary item is lost in this death by fire,
  // while the unlocking one beside it still falls.
  spawn(mayor, {.powerUpToCreate = Drop::shield}).lastimar({.fire = true});
  spawn(mayor, {.powerUpToCreate = Drop::charge1Unlocked}).lastimar({.fire = true});
  untilGone(spawn(bomba, {.powerUpToCreate = Drop::charge2Unlocked}));
  EXPECT_EQ(level->liveCells(), 0);

  EXPECT_THAT(level->drops, ElementsAre(Drop::charge1Unlocked, Drop::charge2Unlocked));

  open(World::SnowBros);
  Clonocelula& snowball = spawn(mayor, {.powerUpToCreate = Drop::survivalModeUnlocked});
  snowball.lastimar({});
  // The level is lost between the hit and the end of the death, and the item must fall all the
  // same.
  level->state = LevelState::lose;
  untilGone(snowball);
  EXPECT_THAT(level->drops, ElementsAre(Drop::survivalModeUnlocked));
}

TEST_F(Cells, ArmorClosesAfterEachBounceAndTheFreezeOpensIt) {
  for (const auto& [kind, delay] : {std::pair{mayor, 29}, {media, 27}, {menor, 25}}) {
    Clonocelula& cell = spawn(kind, {.rank = Rank::armored});
    untilTakeOff(cell);
    EXPECT_EQ(framesUntilSound("cel_armor_in"), delay);
    framesUntil([&] { return cell.armorOn(); });
    EXPECT_FALSE(cell.lastimar({.damage = 9}));
    // The same hit that the closed armor has just turned away now kills.
    cell.freeze();
    EXPECT_TRUE(cell.lastimar({.damage = 9}));
    clear();
  }
}

TEST_F(Cells, ATrapperThrowsTrapsUnlessItIsFrozen) {
  Clonocelula& trapper = spawn(mayor, {.y = -80, .rank = Rank::trapper});
  trapper.freeze();
  session.frames(200);
  EXPECT_EQ(level->clonoTrapPool.liveCount(), 0);
  trapper.unfreeze();
  framesUntilSound("cel_trap_expulse");
  EXPECT_EQ(level->clonoTrapPool.liveCount(), 1);
}

TEST_F(Cells, GhostsAreMortalAndSlowOnlyUnderThePill) {
  open(World::Pacman);
  Clonocelula& ghost = spawn(mayor);
  EXPECT_FALSE(ghost.lastimar({.damage = 9}));
  EXPECT_TRUE(spawn(canion).lastimar({.damage = 9}));

  ghost.activatePill();
  // Flickering must not end the slowness: the next take-off is still at 248 * 0.77 = 190.96, and
  // full speed returns at once when the pill is taken off.
  ghost.startFlickering();
  untilTakeOff(ghost);
  EXPECT_NEAR(ghost.velocity.y, -248 * 0.77, 1e-9);
  ghost.deactivatePill();
  EXPECT_NEAR(ghost.velocity.y, -248, 1e-9);

  ghost.activatePill();
  // Children take the pill from the level's flag, not from the parent alone.
  level->cellsPilled = true;
  EXPECT_TRUE(ghost.lastimar({}));
  untilGone(ghost);
  EXPECT_TRUE(cells(media).at(0)->pillOn());

  level->cellsPilled = false;
  EXPECT_EQ(std::abs(spawn(mayor).velocity.x), 44);  // The same object, out of its pool.
}

TEST_F(Cells, ASnowballBreaksAtAnyHitAndComesBackBareUncountedAndBrieflyImmune) {
  open(World::SnowBros);
  Clonocelula& snowball =
      spawn(hielera, {.startingDirection = Direction::right, .powerUpToCreate = Drop::shield});
  EXPECT_TRUE(snowball.lastimar({.addScore = true, .addCombo = true, .fire = true}));
  untilGone(snowball);
  EXPECT_EQ(level->currentLevelData.combosCounted(), 0);
  EXPECT_EQ(level->nCels, 1);

  Clonocelula& bare = *cells(hielera).at(0);
  EXPECT_TRUE(bare.goingRight());
  // The bare cell is asked to turn to snow in each frame and refuses until the 11th.
  EXPECT_EQ(framesUntil([&] { return bare.reNevar(), bare.nevada(); }), 11);

  bare.lastimar({});
  untilGone(bare);
  // The cell is looked up again in each frame, as the one that broke is gone. The shield then
  // falls once, at the real death, having passed through two broken snowballs.
  framesUntil([&] { return cells(hielera).at(0)->lastimar({.damage = 9}); });
  EXPECT_THAT(level->drops, ElementsAre(Drop::shield));
}

TEST_F(Cells, AreCreatedWithinTheQuotaAndInsideANarrowArena) {
  open(World::Arkanoid, {.playableWidth = 440});
  level->cantCels = 3;
  for (const double x : {-20, 100, 479, 200}) level->createCell(x == 100 ? madre : mayor, {.x = x});
  ASSERT_EQ(level->liveCells(), 3);
  // An arena of 440 in a width of 480 leaves 20 at each side. Big cells are held 21 further in, at
  // 20 + 21 = 41 and 460 - 21 = 439, and the mother asked for at 100 appears at 120.
  EXPECT_EQ(cells(mayor)[0]->position(), (Vec2{41, -28}));
  EXPECT_EQ(cells(mayor)[1]->x, 439);
  EXPECT_EQ(cells(madre)[0]->position(), (Vec2{120, -54}));
  EXPECT_EQ(level->currentLevelData.cantCreatedMayor, 4);

  // These small cells stop at a limit of their own, 40 of 45, and take no place in the quota:
  // nCels stays at 3.
  for (int i = 0; i < 45; ++i) level->createClonoCria({});
  EXPECT_EQ(level->currentLevelData.cantCreatedMenor, 40);
  EXPECT_EQ(level->nCels, 3);
}

}  // namespace
}  // namespace game
