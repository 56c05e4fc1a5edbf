/*
 * Checks the Pacman levels: the side pills and their effect on the cells, the cell quotas, and the
 * finale with its ghost and super pill. The pill tests run in a level without cells of its own,
 * where they make the cells they need and walk the hero onto a pill. Timings are measured in app
 * frames from the moment of the pick. The finale tests move the hero onto the ghost to force a
 * bite or a catch. Objects are looked up again through the fixture, since pills and the ghost come
 * and go during play.
 */
#include <gmock/gmock.h>

#include "drive/Spawn.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/WorldSpecific/Pacman/PacmanDecor.h"
#include "game/Levels/PacmanWorld/Level_010.h"
#include "game/Sandbox.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using Finale = Levels::PacmanWorld::Level_010;

// No cell ever comes.
class EmptyMaze final : public PacmanGameState {
 public:
  // The quota of 1000 is far more than the tests create, so killing their cells does not win the
  // level.
  EmptyMaze() : PacmanGameState({.levelNum = 1, .cantCels = 1000}) {}
};

struct PacmanTest : SandboxTest {
  EmptyMaze& openMaze() { return startScreen<EmptyMaze>(World::Pacman); }

  [[nodiscard]] PacmanGameState& maze() const { return session.screen<PacmanGameState>(); }
  [[nodiscard]] Finale& finale() const { return session.screen<Finale>(); }

  // Builds the list anew from the live objects, so a caller asks again after frames have passed
  // instead of keeping the pointers. The super pill is a PacmanPill too and is counted here.
  [[nodiscard]] std::vector<PacmanPill*> pills() const {
    std::vector<PacmanPill*> found;
    maze().forEachObject([&](GameObject& object) {
      if (auto* pill = object.as<PacmanPill>()) found.push_back(pill);
    });
    return found;
  }

  // Walks onto the pill of that side, once it can be taken, and answers the frame of the pick.
  int takePill(bool left) {
    session.until(
        [&] { return std::ranges::any_of(pills(), [&](PacmanPill* pill) { return pill->left() == left; }); });
    session.frames(frames(Item::MINIMUM_EXISTING_TIME));
    // Read before the hero moves, so that the pick shows as a rise of the counter.
    const int taken = maze().currentLevelData.timesPilled;
    // The inset is 47.5, which puts the hero at 47.5 or at 480 - 47.5 = 432.5, right on the pill.
    maze().hero().x = left ? PacmanPill::SIDE_INSET : Constants::STAGE_WIDTH - PacmanPill::SIDE_INSET;
    session.until([&] { return maze().currentLevelData.timesPilled > taken; });
    // Back to the middle, 192.5 units from either side, so that he does not take the pill again
    // when it returns.
    maze().hero().x = Constants::STAGE_WIDTH_HALF;
    return session.app().frame();
  }

  // Returns the cell that the loop visits last. The tests in the empty maze kill their earlier
  // cell first, which leaves no doubt about which one is meant. At least one cell must be alive
  // for the dereference.
  Clonocelula& bigCell(double x = 240) {
    maze().createCell(CellKind::mayor, {.x = x, .y = 120});
    Clonocelula* made = nullptr;
    maze().forEachCell([&](Clonocelula& cell) { made = &cell; });
    return *made;
  }
};

TEST_F(PacmanTest, BothPillsLieAtTheSidesFromTheFirstPlayFrameOrOnceTheIntroIsOver) {
  for (const int number : {1, 2}) {
    session.level(World::Pacman, number);
    const int played = framesUntil([&] {
      if (maze().chatAwaitsTap()) session.push(PadControl::START);
      return pills().size() == 2;
    });
    // Play itself starts a quarter of a second after the level has opened.
    EXPECT_EQ(played <= frames(9), number == 2) << number << " after " << played;
    std::vector<double> places;
    for (const PacmanPill* pill : pills()) places.push_back(pill->x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(47.5, 432.5));
  }
}

TEST_F(PacmanTest, APillMakesTheGhostsMortalForEightSecondsTheLastTwoFlickering) {
  openMaze();
  Clonocelula& cell = bigCell();
  EXPECT_TRUE(cell.shrugsOffHits());
  const int lives = cell.lives();
  // The hit is refused: the call answers false and the lives stay as they were.
  EXPECT_FALSE(cell.lastimar({}));
  EXPECT_EQ(cell.lives(), lives);

  const int picked = takePill(true);
  EXPECT_TRUE(maze().cellsPilled);
  EXPECT_TRUE(cell.pillOn());
  EXPECT_FALSE(cell.shrugsOffHits());
  EXPECT_EQ(pills().size(), 1U);
  cell.kill = true;

  session.until([&] { return maze().cellsFlickering; });
  // The argument of frames counts thirtieths of a second: the effect's 240 are the eight seconds
  // of the test's name, and the flicker from 180 on fills the last two.
  EXPECT_EQ(session.app().frame() - picked, frames(180) - 1);
  Clonocelula& late = bigCell();
  EXPECT_TRUE(late.pillOn()) << "a cell born under the pill";
  session.until([&] { return !maze().cellsPilled; });
  EXPECT_EQ(session.app().frame() - picked, frames(240));
  EXPECT_FALSE(late.pillOn());
  EXPECT_TRUE(late.shrugsOffHits());
  late.kill = true;

  session.until([&] { return pills().size() == 2; });
  // The pill comes back 480 units, or 16 seconds, after the pick, so it stays away twice as long
  // as its effect lasts.
  EXPECT_EQ(session.app().frame() - picked, frames(480));
}

TEST_F(PacmanTest, TheOtherPillRestartsTheEffectAndEachSideComesBackOnItsOwnClock) {
  openMaze();
  const int left = takePill(true);
  session.until([&] { return maze().cellsFlickering; });
  Clonocelula& child = bigCell(100);
  EXPECT_TRUE(child.pillOn());
  child.kill = true;
  const int right = takePill(false);
  // The left pill must still be away when the right one is taken, or the two clocks could not be
  // told apart. If the right one were taken at 200, the effect would end at 440, the left pill
  // return at 480 and the right one at 680.
  EXPECT_LT(right - left, frames(480));
  EXPECT_FALSE(maze().cellsFlickering);
  EXPECT_LE(maze().pillCont(), 1);
  EXPECT_EQ(maze().currentLevelData.timesPilled, 2);

  session.until([&] { return !maze().cellsPilled; });
  EXPECT_EQ(session.app().frame() - right, frames(240));
  // Both pills are away by now, so the first to return brings the count to one, and it has to be
  // the left.
  session.until([&] { return pills().size() == 1; });
  EXPECT_EQ(session.app().frame() - left, frames(480));
  EXPECT_TRUE(pills().front()->left());
}

TEST_F(PacmanTest, APillThatFallsDueWhilePlayIsHeldComesBackWhenPlayGoesOn) {
  // Pretends that half a minute has been played, so that the second chance is offered on the loss
  // below.
  openMaze().currentLevelData.secondsSurvived = 30;
  takePill(true);
  // Stops five frames before the pill is due, so that its time runs out after the hero has fallen
  // but before the offer holds the game.
  session.until([&] { return maze().pillAway(true) == frames(480) - 5; });
  maze().currentLevelData.setHealth(0, 0);
  maze().hero().hurtJ(true);
  ASSERT_EQ(maze().state, LevelState::lose);
  session.until([&] { return maze().gamePaused; });  // The second chance is on offer.
  EXPECT_EQ(maze().pillAway(true), frames(480) + 1) << "due before the offer, and waiting";
  EXPECT_EQ(pills().size(), 1U);

  maze().activateSecondChance();
  session.until([&] { return maze().inPlay(); });
  // The overdue pill is laid in the first frame after play has resumed, not during the offer.
  session.frames(1);
  EXPECT_EQ(pills().size(), 2U);
}

TEST_F(PacmanTest, APillFrozenCellsAndAPauseHoldTheEffectDifferently) {
  openMaze();
  takePill(true);
  maze().freezeCels();
  const int before = maze().pillCont();
  session.frames(10);
  EXPECT_EQ(maze().pillCont(), before + 10) << "a freeze does not hold the pill";
  // The freeze is lifted before the pause, so that the second half measures the pause alone.
  maze().unfreezeCels();
  maze().pause();
  session.frames(10);
  EXPECT_EQ(maze().pillCont(), before + 10) << "a pause does";
}

TEST_F(PacmanTest, EveryLevelMakesItsQuotaOnEachDifficulty) {
  struct Case {
    int level;
    Difficulty difficulty;
    int big, medium, small;  // Of the first wave.
  };
  for (const Case& c : {Case{1, Difficulty::easy, 1, 0, 0}, Case{2, Difficulty::easy, 0, 10, 0},
                        Case{2, Difficulty::normal, 0, 18, 0}, Case{3, Difficulty::easy, 0, 0, 14},
                        Case{3, Difficulty::hardcore, 0, 0, 16}, Case{4, Difficulty::normal, 0, 2, 2},
                        Case{5, Difficulty::easy, 0, 0, 40}, Case{5, Difficulty::normal, 0, 0, 56},
                        Case{6, Difficulty::normal, 2, 0, 2}, Case{7, Difficulty::easy, 2, 2, 2},
                        Case{8, Difficulty::easy, 0, 7, 0}, Case{8, Difficulty::hardcore, 0, 9, 0},
                        Case{9, Difficulty::normal, 0, 12, 0}, Case{10, Difficulty::easy, 8, 0, 0}}) {
    data().difficulty = c.difficulty;
    session.level(World::Pacman, c.level);
    // Bound after the level has opened, because it refers to the data of that screen; the counters
    // are read through it once the wave is complete.
    const CurrentLevelData& made = maze().currentLevelData;
    playUntil([&] { return maze().nCels == maze().cantCels; },
              [&] {
                maze().hero().activateInvulnerability(true);
                // Clearing cells this way adds nothing to the counters: level 1 on easy expects
                // one big cell and no smaller ones.
                maze().forEachCell([](Clonocelula& cell) { cell.kill = true; });
              });
    EXPECT_EQ(made.cantCreatedMayor, c.big) << c.level << " " << toText(c.difficulty);
    EXPECT_EQ(made.cantCreatedMedia, c.medium) << c.level << " " << toText(c.difficulty);
    EXPECT_EQ(made.cantCreatedMenor, c.small) << c.level << " " << toText(c.difficulty);
  }
}

TEST_F(PacmanTest, TheRingDistanceTakesTheShorterWayRound) {
  struct Case {
    double a, b, distance;
  };
  // The ring is 480 round. 10 and 470 lie 460 apart directly and 20 across the edge; 0 and 240 are
  // as far apart as two places can be. -18 and 498 lie beyond the edges, 516 apart, which is 36
  // more than a full turn.
  for (const Case& c :
       {Case{10, 470, 20}, Case{0, 240, 240}, Case{100, 300, 200}, Case{-18, 498, 36}, Case{479, 1, 2}}) {
    EXPECT_DOUBLE_EQ(PacmanGhost::ringDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
  }
}

TEST_F(PacmanTest, TheGhostComesOutAndAShieldedHeroLosesOnlyTheShieldToItsBite) {
  data().difficulty = Difficulty::hardcore;
  session.level(World::Pacman, 10);
  EXPECT_FALSE(finale().ghost()->visible);
  playUntil([&] { return finale().ghost()->move; });
  EXPECT_FALSE(finale().ghostEyes().moving());
  EXPECT_EQ(pills().size(), 0U);

  Clonocelula& cell = bigCell();
  EXPECT_FALSE(cell.shrugsOffHits()) << "the finale's cells follow the ordinary rules";
  cell.kill = true;

  // Puts the hero in the ghost's reach. The shield is given next, before the health is read and
  // before a frame passes.
  finale().hero().x = finale().ghost()->x;
  drive::give(finale(), PowerUpId::shield);
  const int health = finale().currentLevelData.getHealth(0);
  session.until([&] { return finale().ghost()->eating(); });
  EXPECT_EQ(finale().currentLevelData.getHealth(0), health) << "the shield took the bite";
}

TEST_F(PacmanTest, TheGhostBitesBothHeroesThatItTouchesTogether) {
  // The number of players is set before the assets are loaded and the level started, so that both
  // are prepared for two heroes.
  Main::cantPlayers = 2;
  data().difficulty = Difficulty::normal;
  QuickStart::loadLevelAssets(World::Pacman, 2);
  Main::startLevel(World::Pacman, 10);
  session.app().settleState();
  playUntil([&] { return finale().ghost()->move; });
  // Removes the cells, so that the lives lost below can be put down to the bite.
  finale().forEachCell([](Clonocelula& cell) { cell.kill = true; });
  const int health0 = finale().currentLevelData.getHealth(0);
  const int health1 = finale().currentLevelData.getHealth(1);
  session.until([&] {
    // Both heroes are moved along with the ghost on each check, so that both are in its reach when
    // the bite begins.
    for (const int player : {0, 1}) finale().hero(player).x = finale().ghost()->x;
    return finale().ghost()->eating();
  });
  EXPECT_EQ(finale().currentLevelData.getHealth(0), health0 - 1);
  EXPECT_EQ(finale().currentLevelData.getHealth(1), health1 - 1);
}

TEST_F(PacmanTest, TheFinalesCellsComeInAnywhereAcrossTheFloor) {
  for (const bool hard : {false, true}) {
    Main::hard = hard;
    double lowest = 1;
    double highest = 0;
    // Forty waves give 320 fractions, or 440 when hard, enough for the extremes to come near both
    // ends. The bounds start at the wrong ends, 1 and 0, so that the first fraction replaces them.
    for (int draw = 0; draw < 40; ++draw) {
      const waves::Wave wave = Finale::firstWave();
      EXPECT_EQ(wave.spawns().size(), hard ? 11U : 8U);
      for (const waves::Spawn& spawn : wave.spawns()) {
        ASSERT_TRUE(spawn.fraction.has_value());
        lowest = std::min(lowest, *spawn.fraction);
        highest = std::max(highest, *spawn.fraction);
      }
    }
    // Beyond the margins of 50 that a cell left to chance keeps from either side.
    EXPECT_LT(lowest * Constants::STAGE_WIDTH, 50) << hard;
    EXPECT_GT(highest * Constants::STAGE_WIDTH, 430) << hard;
    EXPECT_GE(lowest, 0) << hard;
    EXPECT_LT(highest, 1) << hard;
  }
}

TEST_F(PacmanTest, ARetryOfTheFinaleSkipsItsOpeningChatsButKeepsTheirPace) {
  data().updateLastLevelAndWorld(10, World::Pacman, true);
  session.level(World::Pacman, 10);
  session.until([&] { return finale().hero().controlsEnabled; });
  bool talked = false;
  // Counts the frames from the last milestone to the next. It also notes whether a chat ever
  // waited for a tap, so the one check at the end covers the whole opening.
  const auto step = [&](const std::function<bool()>& done) {
    return framesUntil([&] {
      talked = talked || finale().chatAwaitsTap();
      return done();
    });
  };
  EXPECT_NEAR(step([&] { return !finale().ghostEyes().moving(); }), frames(156), 1);
  EXPECT_EQ(step([&] { return finale().ghost()->visible; }), frames(48));
  EXPECT_EQ(step([&] { return finale().ghost()->move; }), frames(45));
  EXPECT_FALSE(talked);
}

TEST_F(PacmanTest, TheSuperPillTurnsTheGhostBlueAndACatchEndsTheLevel) {
  data().difficulty = Difficulty::hardcore;
  session.level(World::Pacman, 10);
  playUntil([&] { return finale().superPill() != nullptr; },
            [&] {
              finale().hero().activateInvulnerability(true);
              finale().forEachCell([](Clonocelula& cell) { cell.kill = true; });
            });
  // The ghost is held still because the hero loses his protection in the next line. He has to lose
  // it, so that the invulnerability seen later can only come from the super pill.
  finale().ghost()->move = false;
  finale().hero().deactivateInvulnerability();
  PacmanPill& pill = *finale().superPill();
  EXPECT_EQ(pill.position(), (Vec2{240, 136.5}));
  session.until([&] { return pill.resting(); });
  EXPECT_EQ(pill.y, PacmanPill::ORIGINAL_Y);

  finale().hero().x = Constants::STAGE_WIDTH_HALF;
  session.until([&] { return finale().ghost()->azulado(); });
  EXPECT_TRUE(finale().hero().invulnerabilityOn());
  // The super pill is not counted among the pills taken.
  EXPECT_EQ(finale().currentLevelData.timesPilled, 0);

  // The hero is set onto the blue ghost again and again until it counts as caught.
  playUntil([&] { return finale().ghost()->caught(); }, [&] { finale().hero().x = finale().ghost()->x; });
  EXPECT_FALSE(finale().hero().invulnerabilityOn());
  EXPECT_FALSE(finale().hero().controlsEnabled);
  session.until([&] { return finale().ghost() == nullptr; });
  EXPECT_TRUE(finale().ghostEyes().moving());
  session.until([&] { return finale().popUpEndAdded; });
  EXPECT_TRUE(data().isAchievementUnlocked("Pacman_win"));
}

TEST_F(PacmanTest, TheDriverLaysPillsAndLetsTheFinalesGhostLoose) {
  openMaze();
  // Empties the right side first, so that the pill laid by the driver brings the count back to
  // two.
  takePill(false);
  drive::spawn(maze(), "PacmanPill side=right");
  EXPECT_EQ(pills().size(), 2U);
  drive::spawn(maze(), "PacmanPill super=1");
  EXPECT_EQ(std::ranges::count_if(pills(), &PacmanPill::levelX), 1);
  // Outside the finale the request for a ghost is refused with an exception.
  EXPECT_THROW(drive::spawn(maze(), "PacmanGhost x=100"), std::exception);

  data().difficulty = Difficulty::hardcore;
  session.level(World::Pacman, 10);
  session.frames(1);
  drive::spawn(finale(), "PacmanGhost x=100 blue=1");
  EXPECT_EQ(finale().ghost()->x, 100);
  EXPECT_TRUE(finale().ghost()->azulado());
}

}  // namespace
}  // namespace game
