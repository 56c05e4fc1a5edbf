/*
 * Plays the boss level, where a giant, a pendulum and a ball follow one another and the ball's
 * death leads to the win and the end pop-up. Helpers carry a test to a given boss by killing the
 * ones before it, so they must be called in that order. Most waiting goes through one loop that
 * taps dialogues away and refills the hero's health; tests that measure harm or need a loss step
 * the session directly instead. The last tests break into the fight with pauses, trips to the
 * background and restarts, and check that it can still be finished.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Bosses/ClonoBossBall.h"
#include "game/GameElements/Bosses/ClonoBossGiant.h"
#include "game/GameElements/Bosses/ClonoBossPendulum.h"
#include "game/GameElements/Bosses/ClonoCompuerta.h"
#include "game/GameElements/Bosses/ClonoRayMoving.h"
#include "game/GameElements/Bosses/LifeBar.h"
#include "game/GameElements/Bosses/RayCollisionBox.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisFirework.h"
#include "game/Levels/BossWorld/Level_001.h"
#include "game/Sandbox.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Core = Levels::BossWorld::Level_001;
using Giant = ClonoBossGiant::Phase;
using Pendulum = ClonoBossPendulum::Phase;
using Ball = ClonoBossBall::Phase;

struct BossTest : SandboxTest {
  Core& core() { return session.screen<Core>(); }
  // The boss pointers are empty until their boss enters, and the ball's is empty again after its
  // death. Wait for the boss before calling these.
  ClonoBossGiant& giant() { return *core().clonoBossGiant; }
  ClonoBossPendulum& pendulum() { return *core().clonoBossPendulum; }
  ClonoBossBall& ball() { return *core().clonoBossBall; }

  // Taps through the dialogue, and keeps the hero alive.
  void await(const std::function<bool()>& done) {
    session.until([&] {
      // Refills health before the condition is looked at, and just while in play. A hit or a loss
      // set up by a test would be undone here, so such tests must use session.until().
      if (core().inPlay()) core().currentLevelData.setHealth(0, 3);
      if (core().chatAwaitsTap()) session.tap({640, 300});
      return done();
    });
  }
  void begin(Difficulty difficulty = Difficulty::easy) {
    data().difficulty = difficulty;
    session.level(World::Boss, 1);
    await([&] { return static_cast<bool>(core().clonoBossGiant); });
  }
  void slay(ClonoBoss& boss) {
    await([&] {
      // A shut eye can't be hurt, so this tries again at each step until the boss is open, then
      // takes all its lives at once.
      if (boss.exposed()) boss.lastimar(boss.lives);
      return boss.dead();
    });
  }
  void reachPendulum() {
    slay(giant());
    await([&] { return static_cast<bool>(core().clonoBossPendulum); });
  }
  void reachBall() {
    slay(pendulum());
    await([&] { return static_cast<bool>(core().clonoBossBall); });
  }

  // Fires from just under it. True if the shot is spent there.
  bool stops(const BossPart& target, Weapon weapon = Weapon::normal) {
    // Starts 30 below the target's lower edge, and eight frames are enough to reach it.
    core().createProjectile({.from = {target.x, target.y + target.height() / 2 + 30}, .weapon = weapon});
    session.frames(8);
    bool flying = false;
    // Any projectile in the air counts, whoever fired it, so no other shot may be flying when this
    // is called.
    core().forEachObject([&](GameObject& object) { flying = flying || object.is<Projectile>(); });
    return !flying;
  }
  std::vector<Rank> ranks() {
    std::vector<Rank> found;
    core().forEachCell([&](Clonocelula& cell) { found.push_back(cell.rank()); });
    return found;
  }
};

TEST_F(BossTest, TheGiantIsHurtOnlyThroughItsOpenEyeAndNotTwiceInARow) {
  begin();
  await([&] { return giant().actionState == Giant::openEye; });
  // While the eye is still opening the shot flies through and costs nothing.
  EXPECT_FALSE(stops(giant()));
  EXPECT_EQ(giant().lives, 21);

  await([&] { return giant().exposed(); });
  EXPECT_TRUE(stops(giant()));
  // Comes eight frames after the first hit. The shot is spent, but the count stays at 20 because
  // the boss was hurt too recently.
  EXPECT_TRUE(stops(giant()));
  EXPECT_EQ(giant().lives, 20);
  // Gives the life bar time to settle at 20 of 21, and lets the giant become vulnerable again.
  session.frames(20);
  EXPECT_DOUBLE_EQ(core().lifeBar->ratio(), 20.0 / 21);
  // A strength of 2 costs three lives: 20 becomes 17.
  giant().lastimar(2);
  EXPECT_EQ(giant().lives, 17);
}

TEST_F(BossTest, TheGiantVisitsTheCentreAndBothSidesWithItsGatesOnTheOtherColumns) {
  begin(Difficulty::normal);
  EXPECT_EQ(giant().lives, 30);
  std::vector<double> columns;
  for (int visit = 0; visit < 4; ++visit) {
    await([&] { return giant().actionState == Giant::goingDown; });
    columns.push_back(giant().x);
    // The giant takes one of three columns and the gates the other two, in whichever order. The
    // extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{giant().x, core().compuertaIzq->x, core().compuertaDer->x}),
                UnorderedElementsAre(80, 240, 400));
    await([&] { return giant().actionState == Giant::goingUp; });
    if (visit == 0) {
      EXPECT_THAT(ranks(), UnorderedElementsAre(Rank::soldier, Rank::armored));
    }
  }
  // The first side is random and the second is its mirror image: after 80 comes 480 - 80 = 400.
  EXPECT_THAT(columns, ElementsAre(240, testing::AnyOf(80, 400), 480 - columns[1], 240));
}

TEST_F(BossTest, TheGiantsRayWarnsForASecondThenSweepsTowardsTheHeroAndStopsShortOfTheWall) {
  begin();
  await([&] { return giant().actionState == Giant::trembling; });
  // The giant's first visit is at 240, so a hero at 300 draws the sweep to the right.
  core().hero().x = 300;
  await([&] { return static_cast<bool>(core().clonoRayMoving); });
  EXPECT_NEAR(framesUntil([&] { return static_cast<bool>(core().rayCollisionBox); }), 60, 1);
  double reach = 0;
  // Uses session.until() because await() would refill the heart that the ray takes. The position
  // is kept at each step, as the box is gone by the time the loop ends.
  session.until([&] {
    if (core().rayCollisionBox) reach = core().rayCollisionBox->x;
    return !core().rayCollisionBox;
  });
  EXPECT_NEAR(reach, 390, 5);
  EXPECT_EQ(core().currentLevelData.getHealth(0), 2);
}

// The lengths of the rays' clips are what make this hold.
TEST_F(BossTest, AHeroWhoRunsAsARayWarnsAlwaysHasASideThatKeepsHimWhole) {
  using enum platform::PadControl;
  const auto wholeAfterRunning = [&](platform::PadControl way) {
    // With the cells gone, a lost heart can only be the ray's doing.
    core().forEachCell([](Clonocelula& cell) { cell.kill = true; });
    core().currentLevelData.setHealth(0, 3);
    session.press(way);
    // Runs until both the moving and the still ray are over, so one lambda serves both bosses.
    session.until([&] { return !core().clonoRayMoving && !core().clonoRayQuiet; });
    session.release(way);
    return core().currentLevelData.getHealth(0) == 3;
  };
  for (const double from : {240.0, 250.0, 320.0, 380.0, 470.0}) {
    std::vector<bool> whole;
    for (const auto way : {DPAD_LEFT, DPAD_RIGHT}) {
      // The fight starts afresh for each direction, since one run uses up the ray.
      begin();
      await([&] { return giant().actionState == Giant::trembling; });
      core().hero().x = from;
      await([&] { return static_cast<bool>(core().clonoRayMoving); });
      whole.push_back(wholeAfterRunning(way));
    }
    // One safe side is enough; the other may cost a heart.
    EXPECT_THAT(whole, Contains(true)) << "from " << from << " under the giant's sweep";
  }
  for (const double from : {20.0, 240.0, 460.0}) {
    std::vector<bool> whole;
    for (const auto way : {DPAD_LEFT, DPAD_RIGHT}) {
      begin();
      reachPendulum();
      await([&] { return pendulum().actionState == Pendulum::raying; });
      // Puts the pendulum right above the hero and stops it, so that the ray comes down from a
      // known x.
      pendulum().x = core().hero().x = from;
      pendulum().velocity = {};
      whole.push_back(wholeAfterRunning(way));
    }
    EXPECT_THAT(whole, Contains(true)) << "from " << from << " under the pendulum's ray";
  }
}

TEST_F(BossTest, AGateThatIsShotDownSpitsNothingAndComesBackWhole) {
  begin();
  ClonoCompuerta& gate = *core().compuertaIzq;
  await([&] { return giant().actionState == Giant::raying; });
  // A strength of 2 costs three lives, which is all a gate has.
  gate.lastimar(2);
  await([&] { return giant().actionState == Giant::goingUp; });
  // The one cell comes from the gate that was left alone.
  EXPECT_EQ(core().liveCells(), 1);
  EXPECT_LT(gate.y, -34);
  await([&] { return gate.exposed(); });
  // Its lives are back when it next opens, so the loss lasts for a single visit.
  EXPECT_EQ(gate.lives, 3);
}

TEST_F(BossTest, ThePendulumStopsShotsWhileShutAndAlternatesAHarmlessRetreatWithARay) {
  begin();
  reachPendulum();
  session.frames(30);
  // A cell in the way could use up the shot and make the next check pass for the wrong reason.
  core().forEachCell([](Clonocelula& cell) { cell.kill = true; });
  // Unlike the giant's, a shut pendulum's body stops the shot: it makes a sound but keeps its 21
  // lives.
  EXPECT_TRUE(stops(pendulum()));
  EXPECT_THAT(session.takeSounds(), Contains("tetris_boss_impact"));
  EXPECT_EQ(pendulum().lives, 21);

  await([&] { return pendulum().exposed(); });
  EXPECT_EQ(pendulum().actionState, Pendulum::attacking);
  await([&] { return pendulum().actionState == Pendulum::retreating; });
  // The retreat is harmless to touch; the body hurts again once the eye has shut.
  EXPECT_FALSE(pendulum().hurts);
  EXPECT_THAT(ranks(), ElementsAre(Rank::soldier, Rank::armored));

  await([&] { return !pendulum().exposed(); });
  EXPECT_TRUE(pendulum().hurts);
  await([&] { return pendulum().exposed(); });
  // The second opening brings the ray where the first brought the attack and retreat.
  EXPECT_EQ(pendulum().actionState, Pendulum::raying);
  await([&] { return static_cast<bool>(core().rayCollisionBox); });
  EXPECT_NEAR(framesUntil([&] { return !core().rayCollisionBox; }), 100, 1);
}

TEST_F(BossTest, TheBallStaysInTheArenaStopsHalfWayUpAndSpitsOneEscortOfEachRank) {
  begin();
  reachPendulum();
  reachBall();
  core().forEachCell([](Clonocelula& cell) { cell.kill = true; });
  for (int stop = 0; stop < 5; ++stop) {
    await([&] {
      // Checked at every step of the flight, with a margin of 7 around the arena.
      EXPECT_TRUE((Rect{23, 44, 434, 207}.inflated(7, 7).contains(ball().position())));
      return ball().actionState == Ball::trembling;
    });
    EXPECT_NEAR(ball().y, 120, 40);
    await([&] { return ball().actionState == Ball::quiet; });
    // Ranks are compared at the first stop alone, since cells from earlier stops may remain later
    // on.
    if (stop == 0) {
      EXPECT_THAT(ranks(), UnorderedElementsAre(Rank::soldier, Rank::armored, Rank::trapper, Rank::captain));
    }
  }
}

TEST_F(BossTest, ARefusedEscortStillUsesUpItsRank) {
  begin();
  for (int i = 0; i < 11; ++i) core().createClonoEsbirroRandom1(Direction::left, {240, 100});
  core().createClonoEsbirroRandom2(Direction::left, {240, 100});
  // Twelve requests leave eleven cells, so one was refused. Twelve make three rounds of four
  // ranks, and the captain's turn comes last in the third round only if the refused request
  // counted as well.
  ASSERT_EQ(core().liveCells(), 11);
  EXPECT_EQ(ranks().front(), Rank::captain);
}

TEST_F(BossTest, ABossLosesNoLifeOnceTheHeroHasDied) {
  begin(Difficulty::hardcore);  // Where nobody talks, and nothing would wait for a tap.
  await([&] { return giant().exposed(); });
  // With one life left, a single hit that counted would kill the giant and show up in the checks
  // below.
  giant().lives = 1;
  core().currentLevelData.setHealth(0, -1);
  session.frames(1);
  ASSERT_EQ(core().state, LevelState::lose);
  // The shot is still stopped, so the hit is registered without costing a life.
  EXPECT_TRUE(stops(giant()));
  EXPECT_EQ(giant().lives, 1);
  session.until([&] { return core().popUpEnd->visible; });
  session.frames(600);
  EXPECT_EQ(core().state, LevelState::lose);
  EXPECT_FALSE(core().clonoBossPendulum);
}

TEST_F(BossTest, CellsStandStillBetweenTwoBossesAndAFreezeOutlastsTheInterlude) {
  begin();
  await([&] { return core().liveCells() > 0; });
  slay(giant());
  EXPECT_TRUE(core().celsFreezed);
  await([&] { return static_cast<bool>(core().clonoBossPendulum); });
  EXPECT_FALSE(core().celsFreezed);

  await([&] { return pendulum().exposed(); });
  // Freezes the cells just before the pendulum dies. The interlude's own freeze ends when the next
  // boss enters, and must not take this one with it.
  core().activatePowerUp(PowerUpId::freeze, 0, {});
  reachBall();
  EXPECT_TRUE(core().celsFreezed);
  EXPECT_GT(framesUntil([&] { return !core().celsFreezed; }), 150);
}

TEST_F(BossTest, EachPlayTakesTheNextOfThreeThemes) {
  // The fourth start comes back to the first theme. The sounds are taken at each turn, so a theme
  // from an earlier round can't satisfy a later check.
  for (const char* theme :
       {"music_game_Boss_1_1", "music_game_Boss_1_2", "music_game_Boss_1_3", "music_game_Boss_1_1"}) {
    begin();
    EXPECT_THAT(session.takeSounds(), Contains(theme));
  }
}

TEST_F(BossTest, AWinUnlocksHardcoreAndDedeForGood) {
  begin();
  reachPendulum();
  reachBall();
  await([&] { return core().liveCells() > 0; });
  slay(ball());
  // One frame after the ball's death the arena must be clear of cells.
  session.frames(1);
  EXPECT_EQ(core().liveCells(), 0);
  await([&] { return core().popUpEnd->visible; });
  EXPECT_NEAR(core().hero().x, 200, 12);

  // Restarts the session and starts up again before reading, so the unlocks must have been saved
  // and not just held in memory.
  session.restart();
  QuickStart::startUp();
  EXPECT_TRUE(data().hardcoreModeUnlocked);
  EXPECT_TRUE(data().isPyjamaUnlocked(Pyjama::classic_dede));
}

TEST_F(BossTest, TheFightCanBeFinishedThroughPausesAndTripsToTheBackgroundInEveryPhase) {
  begin();
  for (int round = 0; !core().popUpEnd->visible; ++round) {
    // Ends the test if the fight gets stuck, instead of looping forever.
    ASSERT_LT(round, 1000);
    // Even rounds pause, odd ones go to the background. Both need the unpause() below, because
    // coming to the foreground alone leaves the fight paused.
    round % 2 == 0 ? core().pause() : session.background();
    session.frames(round % 7 == 0 ? 400 : 5);
    session.foreground();
    core().unpause();
    // Plays 21 steps: the count goes from 20 to -1. Using await() keeps the hero alive and the
    // dialogues moving.
    await([left = 20]() mutable { return --left < 0; });
    core().forEachObject([](GameObject& object) {
      // Costs three lives per round, so each boss lasts through several interruptions.
      if (auto* boss = object.as<ClonoBoss>(); boss && boss->exposed()) boss->lastimar(2);
    });
  }
  EXPECT_EQ(core().state, LevelState::win);
}

TEST_F(BossTest, ARestartInTheMiddleOfAnyDeathLeavesNothingRunning) {
  for (int fallen = 1; fallen <= 3; ++fallen) {
    // Three moments, spread from early to late in the death scene.
    for (const int into : {60, 200, 390}) {
      begin(Difficulty::hardcore);
      if (fallen > 1) reachPendulum();
      if (fallen > 2) reachBall();
      // The casts give the three branches one common type, as the bosses' classes differ.
      slay(fallen == 1   ? static_cast<ClonoBoss&>(giant())
           : fallen == 2 ? static_cast<ClonoBoss&>(pendulum())
                         : ball());
      session.frames(into);
      session.level(World::Boss, 1);
      // Throws away what sounded up to the restart. A sound starting with "boss" after this would
      // come from the old death scene.
      session.takeSounds();
      session.frames(120);
      EXPECT_THAT(session.takeSounds(), testing::Each(testing::Not(testing::StartsWith("boss"))));
    }
  }
}

TEST_F(BossTest, APauseATripAwayOrARestartInAnyPhaseLeavesAFightThatCanBeFinished) {
  const auto fireworks = [&] {
    bool found = false;
    core().forEachObject([&](GameObject& object) { found = found || object.is<TetrisFirework>(); });
    return found;
  };
  // In the order of the fight. Conditions test the pointer before calling the accessor, which
  // would dereference an empty one.
  const std::vector<std::pair<std::string, std::function<bool()>>> phases{
      {"intro", [] { return true; }},
      {"giant", [&] { return core().clonoBossGiant && giant().exposed(); }},
      {"giant's death", [&] { return core().clonoBossGiant && giant().dead(); }},
      {"pendulum", [&] { return core().clonoBossPendulum && pendulum().exposed(); }},
      {"pendulum's death", [&] { return core().clonoBossPendulum && pendulum().dead(); }},
      {"ball", [&] { return core().clonoBossBall && ball().exposed(); }},
      {"ball's death", [&] { return core().clonoBossBall && ball().dead(); }},
      {"Dede", [&] { return core().state == LevelState::win && !core().clonoBossBall; }},
      {"fireworks", fireworks},
  };
  const std::vector<std::pair<std::string, std::function<void()>>> upsets{
      {"pause",
       [&] {
         core().pause();
         session.frames(200);
         core().unpause();
       }},
      {"trip away",
       [&] {
         session.background();
         session.frames(200);
         session.foreground();
         core().unpause();
       }},
      {"restart", [&] { session.level(World::Boss, 1); }},
  };
  // Puts out every eye as soon as it opens.
  const auto hurry = [&](const std::function<bool()>& done) {
    await([&] {
      // Asks first and hurts afterwards, so a phase that waits for an open eye is noticed before
      // that eye is put out.
      if (done()) return true;
      core().forEachObject([](GameObject& object) {
        if (auto* boss = object.as<ClonoBoss>(); boss && boss->exposed()) boss->lastimar(boss->lives);
      });
      return false;
    });
  };
  // Nine phases with three upsets make 27 fights, each from a fresh start.
  for (const auto& [phase, reached] : phases) {
    for (const auto& [upset, upsetting] : upsets) {
      session.level(World::Boss, 1);
      hurry(reached);
      // Goes 61 steps deeper into the phase, so that the upset doesn't fall on its first frame.
      await([left = 60]() mutable { return --left < 0; });
      upsetting();
      hurry([&] { return core().popUpEnd->visible; });
      EXPECT_EQ(core().state, LevelState::win) << upset << " during the " << phase;
    }
  }
}

TEST_F(BossTest, TheEndingFilmWaitsInTheBackgroundAndThenGivesWayToTheEndPopUp) {
  begin();
  core().win(false);
  core().addEndMovie(texture("clono_ray_moving_idle"));
  session.background();
  // Far longer than the film itself. Had it run on in the background, the 72 frames below would no
  // longer be left.
  session.frames(200);
  session.foreground();
  EXPECT_NEAR(framesUntil([&] { return core().popUpEnd->visible; }), 72, 2);
}

}  // namespace
}  // namespace game
