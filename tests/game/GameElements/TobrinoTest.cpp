/*
 * Drives the hero with simulated pad presses and direct calls, then reads his position, health,
 * state and sounds. Time passes by the frame, so most waits are exact frame counts rather than
 * seconds. A test sets up its level with start(), or with open() where the entrance itself
 * matters, and counts from there; frames spent on the way are subtracted from the expected wait.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Projectiles/Bullets.h"
#include "game/Sandbox.h"

namespace game {
namespace {

struct TobrinoTest : SandboxTest {
  static constexpr PadControl SHOOT = PadControl::BUTTON_BOTTOM;

  [[nodiscard]] std::ptrdiff_t played(std::string_view sound) {
    return std::ranges::count(session.takeSounds(), sound);
  }
};

TEST_F(TobrinoTest, HeWalksDashesAndStopsByFriction) {
  start();
  session.press(PadControl::DPAD_RIGHT);
  // The measure begins after two frames, once he is walking: 20 frames at 2.75 make 55.
  session.frames(2);
  double from = hero().x;
  session.frames(20);
  EXPECT_NEAR(hero().x - from, 20 * 2.75, 0.01);

  session.release(PadControl::DPAD_RIGHT);
  from = hero().x;
  session.frames(30);
  EXPECT_NEAR(hero().x - from, 11, 3);

  from = hero().x;
  session.press(PadControl::L1);
  session.frames(12);
  EXPECT_TRUE(hero().facingLeft());
  EXPECT_FALSE(hero().dashing());
  // Eleven steps of 275 / 40 = 6.875 make 75.625 to the left. The dash is over within the 12
  // frames, as the check above shows.
  EXPECT_NEAR(hero().x - from, -11 * 275 / 40.0, 0.01);
}

TEST_F(TobrinoTest, FiveLapsInOneDirectionEarnTheMazesAchievement) {
  start({.world = World::Pacman, .arena = {.toroidealX = true}});
  const auto leave = [&](double x) {
    hero().x = x;
    hero().update(STEP);
  };
  // Nine exits, eight of them to the left, but the one at 487 goes the other way and breaks the
  // row after four. The next four bring the row to four again, and the exit at -7 below is its
  // fifth.
  for (const double x : {-7, -7, -7, -7, 487, -7, -7, -7, -7}) leave(x);
  EXPECT_FALSE(data().isAchievementUnlocked("Pacman_2"));
  leave(-7);
  EXPECT_TRUE(data().isAchievementUnlocked("Pacman_2"));
  EXPECT_NEAR(hero().x, 486.67, 0.01);
}

TEST_F(TobrinoTest, TheBasicGunLosesPressesThatComeTooSoon) {
  start();
  for (int press = 0; press < 12; ++press) session.push(SHOOT);
  EXPECT_EQ(played("weapon_normal"), 3);
}

TEST_F(TobrinoTest, AGunLastsUntilItsShotsHaveCostItsCapacity) {
  start();
  hero().changeProjectile(Weapon::continued);
  while (hero().projectilesState() == Weapon::continued) session.push(SHOOT);
  EXPECT_EQ(played("weapon_laser_shoot"), 5);

  // One shot at 25, then 45 held ones at 15, five frames apart; the gun goes on the frame after the last.
  hero().changeProjectile(Weapon::mini);
  // Takes away the sounds made so far, so that the loop dates only what follows the press.
  session.takeSounds();
  session.press(SHOOT);
  std::vector<int> shots;
  int end = 0;
  // The limit on frames ends the loop even if the gun never runs out. The shots cost 25 + 45 * 15
  // = 700 in all.
  for (int frame = 1; end == 0 && frame < 1000; ++frame) {
    session.frames(1);
    for (const std::string& sound : session.takeSounds()) {
      if (sound == "weapon_mini") shots.push_back(frame);
      if (sound == "weapon_end") end = frame;
    }
  }
  ASSERT_EQ(shots.size(), 46U);
  EXPECT_EQ(shots.back(), 1 + 45 * 5);
  EXPECT_EQ(end, shots.back() + 1);
  EXPECT_EQ(hero().projectilesState(), Weapon::normal);
}

TEST_F(TobrinoTest, AHeldShotChargesAsFarAsHasBeenUnlocked) {
  // The flag set in the first pass is not cleared, so the second pass runs with both charges
  // unlocked. Holding for the same 180 frames then gives level 2 and a width of 28 instead of 14.
  for (const int access : {1, 2}) {
    (access == 1 ? data().charge1Unlocked : data().charge2Unlocked) = true;
    start();
    session.press(SHOOT);
    session.frames(180);
    session.release(SHOOT);
    session.frames(1);
    ASSERT_EQ(level().projectileNormalPool.liveCount(), 1);
    level().projectileNormalPool.forEach([&](const Projectile_Normal& shot) {
      EXPECT_EQ(shot.chargeLevel, access);
      EXPECT_EQ(shot.width(), 14 * access);
    });
    EXPECT_FALSE(session.app().sound.soundIsPlaying("tobrino_charge_idle"));
  }
}

TEST_F(TobrinoTest, AShieldTakesTwoHitsAndEveryHitIsFollowedByAGrace) {
  start();
  hero().activateShield();
  // The condition is itself the hit: it strikes on every try until hurtJ reports that one landed.
  // The count is therefore the length of the grace left by the hit before: 33 frames after one on
  // the shield, 150 after one that cost a heart.
  const auto framesUntilHit = [&] { return framesUntil([&] { return hero().hurtJ(true); }); };

  EXPECT_EQ(framesUntilHit(), 0);
  EXPECT_EQ(framesUntilHit(), 33);
  EXPECT_FALSE(hero().shieldOn());
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(framesUntilHit(), 33);
  EXPECT_EQ(framesUntilHit(), 150);
  EXPECT_EQ(hearts(), 1);
}

TEST_F(TobrinoTest, ACellHurtsHimUnlessHeIsInvulnerableAndThenItDies) {
  const auto dropCellOnHim = [&] {
    level().createCell(CellKind::menor,
                       {.startingDirection = Direction::right, .x = hero().x - 25, .y = 250});
    session.frames(20);
  };
  start();
  dropCellOnHim();
  EXPECT_EQ(hearts(), 2);

  start();
  hero().activateInvulnerability();
  dropCellOnHim();
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(level().cellsKilledWhileInvulnerable, 1);
  // The 20 frames spent dropping the cell have already run off the 241 of the invulnerability.
  EXPECT_EQ(framesUntil([&] { return !hero().invulnerabilityOn(); }), 241 - 20);
}

// The loss is judged inside the killing hit, so that hit must already count against the feat.
TEST_F(TobrinoTest, TheKillingHitCountsForTheAchievementsOfTheLoss) {
  // The hit by a cell must come first. Its pass expects the achievement to be locked, and the
  // other pass unlocks it.
  for (const bool byCell : {true, false}) {
    // At health 0 he still lives, and the next hit is the last one.
    start().currentLevelData.setHealth(0, 0);
    ASSERT_TRUE(hero().hurtJ(byCell));
    ASSERT_EQ(level().state, LevelState::lose);
    EXPECT_EQ(data().isAchievementUnlocked("anti_special_Tetris"), !byCell) << byCell;
  }
}

// His pictures run on the global clock, and must not go on with his entrance or his flinch meanwhile.
TEST_F(TobrinoTest, WhilePlayStandsStillHisAnimationsWaitToo) {
  open();
  session.until([&] { return hero().state == HeroState::teleporting; });
  level().pause(0s);
  session.frames(300);
  EXPECT_EQ(hero().state, HeroState::teleporting);
  EXPECT_FALSE(level().thingsStarted);
  level().unpause();
  session.until([&] { return hero().state == HeroState::normal; }, 300);

  session.until([&] { return hero().controlsEnabled; });
  hero().hurtJ(true);
  const std::string flinch(hero().currentAnimation());
  // The entrance was held by a pause; the flinch is held by the other way of stopping play.
  level().paralyze();
  session.frames(300);
  EXPECT_EQ(hero().currentAnimation(), flinch);
  level().unparalyze();
  session.until([&] { return hero().currentAnimation() == "tobrino_idle"; }, 300);
}

TEST_F(TobrinoTest, ATrapHoldsHimButLetsHimTurnAndShoot) {
  start();
  hero().activateClonoTrap();
  const double x = hero().x;
  session.press(PadControl::DPAD_LEFT);
  session.push(PadControl::R1);
  session.push(SHOOT);
  EXPECT_TRUE(hero().facingLeft());
  EXPECT_EQ(played("weapon_normal"), 1);
  // The two pushes above took four of the trap's 121 frames. Neither the held direction nor those
  // pushes may have moved him.
  EXPECT_EQ(framesUntil([&] { return !hero().trapped(); }), 121 - 4);
  EXPECT_NEAR(hero().x, x, 0.01);
}

TEST_F(TobrinoTest, EveryGunKillsACellAndItsShotsGoBackToTheirPools) {
  for (const WeaponTraits& gun : WEAPONS) {
    start();
    hero().changeProjectile(gun.weapon);
    // The parabolic shot comes down at a distance, so its cell waits 75 to the side; for the other
    // guns it hangs almost straight above him. Freezing the cells keeps it there until the shot
    // arrives.
    const double reach = gun.weapon == Weapon::parabolic ? 75 : -5;
    level().createCell(CellKind::mayor, {.x = hero().x + reach, .y = 160});
    level().freezeCels();
    session.frames(2);

    session.push(SHOOT);
    // Long enough for the shots to end as well, since the last check wants no projectile left
    // among the level's objects.
    session.frames(400);

    EXPECT_GE(level().currentLevelData.getScore(0), 160) << toText(gun.weapon);
    level().forEachObject(
        [&](GameObject& object) { EXPECT_FALSE(object.is<Projectile>()) << toText(gun.weapon); });
  }
}

TEST_F(TobrinoTest, InCoOpAFallenHeroRisesOnceHisPartnerHasStoodByHimForFourSeconds) {
  start({.players = 2});
  ASSERT_EQ(level().tobrinos.size(), 2);
  EXPECT_NEAR(hero(1).x - hero(0).x, 72, 1);
  level().currentLevelData.setHealth(1, -1);
  EXPECT_EQ(hero(1).state, HeroState::dead);
  EXPECT_EQ(level().state, LevelState::normal) << "his partner plays on";
  session.until([&] { return hero(1).isBeingRevived(); });

  // The partner walks until he stands by the fallen hero, or has left him.
  const auto walk = [&](PadControl way, bool by) {
    session.press(way);
    const int frames = framesUntil([&] { return hero(1).otherTobrinoIsOver == by; });
    session.release(way);
    return frames;
  };
  walk(PadControl::DPAD_RIGHT, true);
  // Half of the time needed. If any of it were kept while the partner is away, the full wait of
  // 241 frames below would come out shorter.
  session.frames(120);
  walk(PadControl::DPAD_LEFT, false);
  session.frames(300);
  EXPECT_TRUE(hero(1).isBeingRevived()) << "what he had gained has ebbed away";

  walk(PadControl::DPAD_RIGHT, true);
  EXPECT_EQ(framesUntil([&] { return hero(1).state != HeroState::dead; }), 241);
  EXPECT_EQ(hero(1).state, HeroState::reviving);
  EXPECT_EQ(level().currentLevelData.getHealth(1), 1);
  session.until([&] { return hero(1).state == HeroState::normal; });
  EXPECT_FALSE(hero(1).isBeingRevived());
}

}  // namespace
}  // namespace game
