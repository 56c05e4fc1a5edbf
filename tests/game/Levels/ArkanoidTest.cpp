/*
 * Plays Arkanoid screens in the sandbox and checks the paddle, capsules, walls, waves, shots and
 * the finale. Many tests open an empty orbit and put in just the cell, capsule or figure they
 * need, while the rest load real levels. Game time moves when a test asks the session for frames,
 * so objects can be placed and read between steps without anything stirring. The finale's tests
 * share one helper that brings the level to the point where the head exists, and then watch its
 * actions, its states or its rain.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/Platforms/Platform_Breakable.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/Levels/ArkanoidWorld/Level_010.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Levels::ArkanoidWorld::Level_010;
using testing::Contains;
using testing::ElementsAre;

// No cell ever comes.
class EmptyOrbit final : public ArkanoidGameState {
 public:
  EmptyOrbit() : ArkanoidGameState({.levelNum = 1, .cantCels = 1000}) {}

  using ArkanoidGameState::buildWall;

  // A pool of the test's own lets it place a single figure, without the finale's rain.
  LevelPool<ArkanoidFigure> figures{*this};
};

struct ArkanoidTest : SandboxTest {
  EmptyOrbit& openOrbit() { return startScreen<EmptyOrbit>(World::Arkanoid); }

  // In hardcore, where nobody talks, and up to the head's entrance.
  Level_010& awaitHead() {
    // The difficulty goes in before the level loads, so the level starts out with it.
    data().difficulty = Difficulty::hardcore;
    session.level(World::Arkanoid, 10);
    auto& finale = session.screen<Level_010>();
    session.until([&] { return static_cast<bool>(finale.head); });
    // The hero can't be protected before the screen exists. Tests that need a loss set his health
    // to -1 directly, which still ends the game.
    finale.hero().activateInvulnerability(true);
    return finale;
  }

  // Looks up the current screen at each call, so it stays right after a test loads another level.
  [[nodiscard]] ArkanoidGameState& orbit() const { return session.screen<ArkanoidGameState>(); }
  [[nodiscard]] ArkanoidVaus& paddle() const { return *orbit().vaus.front(); }

  Clonocelula& dropCell(Vec2 at, Direction direction) {
    // The x passed on is 20 less than the one asked for: 262 becomes 242.
    orbit().createCell(CellKind::menor, {.startingDirection = direction, .x = at.x - 20, .y = at.y});
    // Relies on the newest cell being last in the list.
    return *all<Clonocelula>().back();
  }
};

TEST_F(ArkanoidTest, TheSmallestPaddleCarriesADashingHeroFromWallToWall) {
  openOrbit();
  paddle().makeSmaller();
  for (const PadControl way : {PadControl::DPAD_LEFT, PadControl::DPAD_RIGHT}) {
    session.press(way);
    // Ten dashes of 20 frames give 200 frames in one direction, enough to end against the wall.
    for (int i = 0; i < 10; ++i) {
      session.push(PadControl::BUTTON_RIGHT);
      session.frames(20);
    }
    session.release(way);
    const Tobrino& rider = orbit().hero();
    // The distance from the centre is the same at both walls. The hero's outer edge ends at 240 -
    // 220 = 20 or at 240 + 220 = 460, whatever his width.
    EXPECT_NEAR(std::abs(rider.x - 240), 220 - rider.width() / 2, 1);
    EXPECT_NEAR(rider.y + rider.height() / 2, 272.5, 1);
    // Exact equality: the paddle takes the hero's x as it is, with no lag even at the wall.
    EXPECT_EQ(paddle().x, rider.x);
  }
}

TEST_F(ArkanoidTest, ACellBouncesOnThePaddleButPassesThroughItsEndAndComesBackFromTheTop) {
  openOrbit();
  Clonocelula& lander = dropCell({262, 260}, Direction::right);
  paddle().makeBigger();
  session.until([&] { return lander.state() == CellState::bounce_floor; }, 120);
  // The first cell has to go before the second is dropped, so that it plays no part in what
  // follows.
  lander.kill = true;

  // The x passed on is 135. A bigger paddle is 148 wide, so centred at 240 it starts at 166, and
  // the cell meets its end while moving right.
  Clonocelula& grazer = dropCell({155, 277}, Direction::right);
  session.until([&] { return grazer.y < 0; }, 200);
  // Still heading right beyond 180, so the paddle's end didn't turn it back.
  EXPECT_TRUE(grazer.goingRight());
  EXPECT_GT(grazer.x, 180);
}

TEST_F(ArkanoidTest, ACaughtCapsuleResizesThePaddleAndAlwaysScores) {
  openOrbit();
  using enum PillId;
  int score = 0;
  // The second bigger leaves the width at 148 but must score all the same. The last capsule goes
  // from 148 back to 74.
  for (const auto& [id, width] : {std::pair{smaller, 37}, {bigger, 148}, {bigger, 148}, {normal, 74}}) {
    orbit().createArkanoidPill({240, 262}, id);
    EXPECT_EQ(framesUntil([&] { return orbit().pillPool.liveCount() == 0; }), 30);
    EXPECT_EQ(paddle().width(), width);
    EXPECT_EQ(orbit().worldFeatHolds(), id == bigger);
    // The running total advances inside the check, which evaluates it once: 50, 100, 150, 200.
    EXPECT_EQ(orbit().currentLevelData.getScore(0), score += 50);
  }
}

TEST_F(ArkanoidTest, AMissedCapsuleSinksSlowlyAndNeverComesBack) {
  openOrbit().createArkanoidPill({100, 116}, PillId::bigger);
  EXPECT_NEAR(framesUntil([&] { return orbit().pillPool.liveCount() == 0; }), 100, 8);
  EXPECT_EQ(paddle().size(), VausSize::normal);
}

TEST_F(ArkanoidTest, BrokenBricksReleaseOnlyCapsulesThatWouldChangeThePaddle) {
  EmptyOrbit& level = openOrbit();
  using enum PillId;
  for (const PillId held : {bigger, smaller, normal}) {
    // Puts the paddle in the held size first, since that decides which capsules would change
    // nothing.
    level.activateArkanoidPill(0, held);
    level.buildWall(100, {"0.........."});
    // One brick is asked forty times, which gives both remaining kinds ample chance to turn up.
    // The capsules are gathered in a set, so repeats don't matter.
    for (int i = 0; i < 40; ++i) all<Platform_Breakable>().back()->onCapsule.dispatch({40, 100});
    std::set<PillId> seen;
    level.pillPool.forEach([&](ArkanoidPill& pill) {
      seen.insert(pill.id);
      pill.kill = true;
    });
    EXPECT_EQ(seen.size(), 2);
    EXPECT_FALSE(seen.contains(held));
    // Lets the killed capsules leave the pool, or the next round would count them as its own.
    session.frames(1);
  }
}

TEST_F(ArkanoidTest, RandomDropsFavourEnergyBelowTwoHearts) {
  // With other power-ups unlocked the draw has alternatives to energy; the bounds of 0.5 below
  // rely on that.
  for (const Drop other : {Drop::wpMini, Drop::wpParabolic, Drop::shield, Drop::wpFire, Drop::wpMulti}) {
    data().unlockPowerUp(toPowerUp(other));
  }
  openOrbit();
  const auto energyShare = [&](int health, Drop asked) {
    orbit().currentLevelData.setHealth(0, health);
    int energies = 0;
    for (int i = 0; i < 400; ++i) {
      orbit().createPowerUp({100, 100}, asked);
      for (PowerUp* drop : all<PowerUp>()) {
        energies += drop->id == Drop::energy;
        // Each drop is counted once: it is killed here and gone after the next frame, before
        // another is made.
        drop->kill = true;
      }
      session.frames(1);
    }
    return energies / 400.0;
  };
  // The plain draw at one heart serves as the baseline for the formula below.
  const double usual = energyShare(1, Drop::any);
  EXPECT_LT(usual, 0.5);
  EXPECT_LT(energyShare(2, Drop::random), 0.5);
  // Six draws in ten give energy outright and the other four fall back on the usual draw. A usual
  // share of 0.2 would give 0.6 + 0.08 = 0.68. Over 400 draws the standard deviation is at most
  // 0.025, so 0.08 leaves about three of them.
  EXPECT_NEAR(energyShare(1, Drop::random), 0.6 + 0.4 * usual, 0.08);
}

TEST_F(ArkanoidTest, TheWallPopsInBeforeAChatButAfterAChangeOfBackground) {
  const auto bricksShown = [&] {
    // A brick that is still popping in is narrower, so the width tells which ones are fully shown.
    return std::ranges::count_if(all<Platform_Normal>(),
                                 [](Platform_Normal* brick) { return brick->view.bounds().width > 39; });
  };
  session.level(World::Arkanoid, 2);
  session.until([&] { return orbit().chatAwaitsTap(); });
  EXPECT_EQ(bricksShown(), 92);

  session.level(World::Arkanoid, 4);
  // In this level control comes back before the wall does; 130 frames later the bricks are all in
  // place.
  session.until([&] { return orbit().hero().controlsEnabled; });
  EXPECT_EQ(bricksShown(), 0);
  session.frames(130);
  EXPECT_EQ(bricksShown(), 44);
}

TEST_F(ArkanoidTest, TheHarderDifficultiesAddAWaveToTheLevelsThatOweOne) {
  struct Case {
    int level;
    Difficulty difficulty;
    int laterWaves, cells;
  };
  // The cells show that the added wave is a real one: level 3 goes from 24 to 26, level 4 from 9
  // to 14.
  for (const Case& c : {Case{3, Difficulty::easy, 1, 24}, Case{3, Difficulty::normal, 2, 26},
                        Case{4, Difficulty::easy, 2, 9}, Case{4, Difficulty::hardcore, 3, 14}}) {
    data().difficulty = c.difficulty;
    session.level(World::Arkanoid, c.level);
    EXPECT_EQ(cellsUntilWon(), c.cells) << c.level << " " << toText(c.difficulty);
    EXPECT_EQ(orbit().nCamada, c.laterWaves) << c.level << " " << toText(c.difficulty);
  }
}

TEST_F(ArkanoidTest, AShotKnocksAFigureBackAndOnlyTheBeamAndTheFireGoOn) {
  EmptyOrbit& level = openOrbit();
  for (const auto& [weapon, spent] : {std::pair{Weapon::normal, true},
                                      {Weapon::murder, true},
                                      {Weapon::continued, false},
                                      {Weapon::fire, false}}) {
    ArkanoidFigure& figure = level.figures.get({.at = {100, 180}, .figureID = FigureId::straight});
    level.createProjectile({.from = {100, 250}, .weapon = weapon});
    double before = 0;
    // Figures fall, so y grows until the hit. The exchange keeps the last y, and going from 190 to
    // 187 would end the wait. Starting from 0 keeps the first step from counting as a knock.
    session.until([&] { return std::exchange(before, figure.y) > figure.y; }, 60);
    EXPECT_EQ(all<Projectile>().empty(), spent);
    // A leftover shot or figure would spoil the next weapon's check, so both must be gone.
    session.until([&] { return level.figures.liveCount() == 0 && all<Projectile>().empty(); });
  }
}

TEST_F(ArkanoidTest, TheHeadSpitsSevenTimesFromTheRightAndVomitsBetweenFromTheLeft) {
  Level_010& finale = awaitHead();
  std::map<HeadAction, int> counts;
  finale.head->onAction.add(finale, [&](HeadAction action) {
    ++counts[action];
    const bool left = action == HeadAction::vomit_1 || action == HeadAction::vomit_2;
    EXPECT_NEAR(finale.head->x, left ? 110 : 370, 30);
    EXPECT_EQ(finale.head->inverted, left);
  });
  session.until([&] {
    // Cells are cleared at every step, so the head's own sequence decides when the level ends.
    finale.forEachCell([](Clonocelula& cell) { cell.kill = true; });
    return !finale.inPlay();
  });

  using enum HeadAction;
  EXPECT_EQ(counts, (std::map<HeadAction, int>{{spit, 7}, {vomit_1, 6}, {vomit_2, 6}, {finished, 1}}));
  // These count cells created, so killing them doesn't lower the totals.
  EXPECT_EQ(finale.currentLevelData.cantCreatedMenor, 105);
  EXPECT_EQ(finale.currentLevelData.cantCreatedMedia, 6);
  EXPECT_EQ(finale.currentLevelData.cantCreatedMayor, 6);
  session.until([&] { return finale.popUpEndAdded; });
  EXPECT_EQ(finale.head->state(), HeadState::kissing);
  EXPECT_THAT(session.takeSounds(), Contains("arkanoid_head_hearts"));
}

TEST_F(ArkanoidTest, EachPhaseOfTheRainWaitsForTheLastToFallAway) {
  Level_010& finale = awaitHead();
  std::vector<std::set<FigureId>> showers;  // Parted by 1.5 s or more of clear sky.
  // Starts above 90 so that the very first figure opens a shower; the insertion below needs one to
  // exist.
  int clearFrames = 1000;
  session.until([&] {
    if (finale.rain.figurePool.liveCount() == 0) {
      ++clearFrames;
    } else if (std::exchange(clearFrames, 0) >= 90) {
      showers.emplace_back();
    }
    finale.rain.figurePool.forEach([&](ArkanoidFigure& figure) { showers.back().insert(figure.figureID()); });
    return finale.rain.isOver();
  });

  using enum FigureId;
  // A set runs in the order of the enum's values, which fixes the order inside the last group.
  EXPECT_THAT(showers, ElementsAre(ElementsAre(straight), ElementsAre(fastZigzag), ElementsAre(slowZigzag),
                                   ElementsAre(slowZigzag, fastZigzag, straight)));
}

TEST_F(ArkanoidTest, TheFinaleEndsEvenIfTheHeadLeavesWhileTheHeroAwaitsHisSecondChance) {
  Level_010& finale = awaitHead();
  session.until([&] { return finale.head->state() == HeadState::teleporting_out_finished; });
  // The loss falls in the middle of the head's departure, so the head vanishes while the level is
  // no longer in play.
  finale.currentLevelData.setHealth(0, -1);
  ASSERT_EQ(finale.state, LevelState::lose);
  session.until([&] { return finale.gamePaused; });
  EXPECT_FALSE(finale.head->visible);

  finale.activateSecondChance();
  session.until([&] { return finale.inPlay(); });
  // The bot takes over once play is back. The win must still come although the head has already
  // left.
  session.bot(drive::BotMode::undying);
  session.until([&] { return finale.state == LevelState::win; });
}

TEST_F(ArkanoidTest, ALossLeavesTheHeadStandingStill) {
  Level_010& finale = awaitHead();
  // The head is out of sight at the moment of the loss, so it has to reappear to stand.
  session.until([&] { return finale.head->state() == HeadState::hide; });
  finale.currentLevelData.setHealth(0, -1);
  session.frames(100);
  EXPECT_EQ(finale.head->state(), HeadState::stand);
  EXPECT_TRUE(finale.head->visible);
}

}  // namespace
}  // namespace game
