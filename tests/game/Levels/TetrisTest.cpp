/*
 * Checks the Tetris world: falling pieces and piece rains, dancers and doors, power-up draws, the
 * key of level 3 and the boss of the finale. Small cases run in an empty square where nothing
 * falls unasked, and the test drops pieces or calls in dancers itself. The longer cases open a
 * real level, let a bot play up to the moment of interest, then switch it off and set the hero or
 * the level's state by hand. Counts of live objects carry most checks, so a test needs to know
 * what else is on the stage.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/Projectiles/Projectile.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisClonoBoss.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisDancer.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisDoor.h"
#include "game/GameElements/WorldSpecific/Tetris/TetrisFirework.h"
#include "game/Sandbox.h"
#include "game/States/GameStates/TetrisGameState.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using ActionState = TetrisClonoBoss::ActionState;

constexpr double UNIT = TetrisPiece::UNIT;

// Neither a cell nor a piece comes unasked.
class EmptySquare final : public TetrisGameState {
 public:
  EmptySquare() : TetrisGameState({.levelNum = 1, .cantCels = 1, .cantCamadas = 1}) {
    // Without this the square would send pieces at its own pace and upset the counts. The pace
    // test turns it on again.
    regularPiecesOn = false;
  }

  using TetrisGameState::addDancers;
  using TetrisGameState::changeOldBg;
  using TetrisGameState::createPieceRain;
  using TetrisGameState::Doors;
  using TetrisGameState::regularPiecesOn;
};

struct TetrisTest : SandboxTest {
  EmptySquare& openSquare() { return startScreen<EmptySquare>(World::Tetris); }

  [[nodiscard]] TetrisGameState& world() const { return session.screen<TetrisGameState>(); }

  // Turning intelligent off makes the piece fall where the test asks, apart from the fit to the
  // grid. The Ref turns false once the piece is gone, which is how tests see it vanish; a plain
  // pointer would dangle.
  Ref<TetrisPiece> drop(TetrisPiece::Params params) {
    params.intelligent = false;
    world().createPiece(params);
    return all<TetrisPiece>().back();
  }

  // Lets the bot play the finale until the boss has smashed the floor so many times.
  TetrisClonoBoss& playToSmash(int smashes) {
    // The bot can't die, so the wait ends at the boss's smash count and not at a lost level. The
    // reference is good only while the boss lives, which is not long after the fifth smash.
    session.level(World::Tetris, 10);
    session.bot(drive::BotMode::undying);
    session.until([&] { return !all<TetrisClonoBoss>().empty(); });
    TetrisClonoBoss& boss = *all<TetrisClonoBoss>().front();
    session.until([&] { return boss.brokenState() == smashes; });
    return boss;
  }
};

TEST(PieceRainTest, ABarHasOneGapOfFourWhichReturnsToTheMiddleEverySecondTime) {
  // Fixed seeds make a failing rain repeatable.
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Random random(seed);
    // Pieces with the same delay form one bar. The map sorts bars by time, so the loop below meets
    // them in the order they fall.
    std::map<Seconds, std::set<int>> bars;
    for (const auto& [delay, piece] : planRain(Rain::grey_gardens3, random)) {
      bars[delay].insert(static_cast<int>(piece.x / UNIT));
    }
    ASSERT_EQ(bars.size(), 5U);
    for (bool middle = true; const auto& [delay, columns] : bars) {
      // Finds the first empty column. With a gap at 9, columns 9 to 12 are missing and the next
      // one filled is 13; together with the 23 filled columns that makes 27.
      int gap = 0;
      while (columns.contains(gap)) ++gap;
      EXPECT_EQ(columns.size(), 23U);
      EXPECT_EQ(*columns.upper_bound(gap), gap + 4);
      // exchange hands back the old value and flips it, so the first, third and fifth bars must
      // have their gap in the middle and the second and fourth must not.
      EXPECT_EQ(gap >= 9 && gap <= 13, std::exchange(middle, !middle));
    }
  }
}

TEST_F(TetrisTest, PiecesLieOnTheGridAndInsideTheArena) {
  openSquare();
  for (int i = 0; i < 120; ++i) {
    // Runs from -80 to about 551, well past both edges of the 480 wide arena, so the fit to the
    // edges is tried as well as the fit to the grid.
    const Ref<TetrisPiece> piece = drop({.x = -80.0 + 5.3 * i});
    const double leftEdge = (piece->x - piece->halfSize().x) / UNIT;
    EXPECT_NEAR(leftEdge, std::round(leftEdge), 1e-6);
    EXPECT_GE(leftEdge, -1e-6);
    EXPECT_LE(piece->x + piece->halfSize().x, 480 + 1e-6);
  }
}

TEST_F(TetrisTest, RegularPiecesKeepTheirPaceAndWaitWhileThePlayerHasNoControl) {
  EmptySquare& square = openSquare();
  square.regularPiecesOn = true;
  session.frames(100);
  square.hero().controlsEnabled = false;
  session.frames(300);
  square.hero().controlsEnabled = true;
  // The clock stands still without control: 100 frames before and 131 after make 231, and the 300
  // between add nothing.
  EXPECT_EQ(framesUntil([&] { return !all<TetrisPiece>().empty(); }), 131);
}

TEST_F(TetrisTest, APieceHurtsFromAboveAndOnlyBlocksTheWayOnceItLies) {
  Tobrino& kid = openSquare().hero();
  const int before = hearts();
  const Ref<TetrisPiece> obstacle = drop({.x = kid.x + 80});
  // Lets the piece land before the hero walks into it, since a falling one would hurt him.
  session.frames(90);
  session.press(PadControl::DPAD_RIGHT);
  session.frames(60);
  session.release(PadControl::DPAD_RIGHT);
  EXPECT_LT(kid.x, obstacle->x + obstacle->halfSize().x);
  EXPECT_EQ(hearts(), before);
  // The first piece has to be gone before the second falls, so that the lost heart can only come
  // from the second.
  session.until([&] { return !obstacle; });

  const Ref<TetrisPiece> falling = drop({.x = kid.x});
  session.until([&] { return hearts() < before; }, 90);
  EXPECT_LE(framesUntil([&] { return !falling; }), 12);
}

TEST_F(TetrisTest, APieceThatLandsOnTheHeroAgainAndAgainStillBlinksOut) {
  Tobrino& kid = openSquare().hero();
  const Ref<TetrisPiece> piece = drop({.x = 60, .y = 100});
  // Repeated landings must not start the blinking anew: after three touches the piece still has to
  // vanish within 12 frames.
  for (int touch = 0; touch < 3; ++touch) piece->handleBeginContact({.other = kid, .normal = {0, -1}});
  EXPECT_LE(framesUntil([&] { return !piece; }), 12);
}

TEST_F(TetrisTest, AShotBreaksAColouredPieceAndIsStoppedByARetroOne) {
  EmptySquare& square = openSquare();
  const auto shootAtAPiece = [&] {
    Ref<TetrisPiece> piece = drop({.x = 60, .y = 100});
    // The shot starts 120 below the piece. The returned Ref tells the outcome: false when the
    // piece broke, true when it held.
    square.createProjectile({.from = {piece->x, 220}});
    session.frames(12);
    return piece;
  };
  EXPECT_FALSE(shootAtAPiece());
  // The shot flies on after breaking a coloured piece. Later the count must be 0, which shows that
  // the retro piece stopped its shot and that this first one has left the stage.
  EXPECT_EQ(square.projectileNormalPool.liveCount(), 1);
  EXPECT_EQ(square.currentLevelData.getScore(0), 50);

  square.changeOldBg([] {});
  session.frames(60);
  EXPECT_TRUE(shootAtAPiece());
  EXPECT_EQ(square.projectileNormalPool.liveCount(), 0);
}

TEST_F(TetrisTest, ARainCountsForItsWaveThreeSecondsAfterItsLastPiece) {
  EmptySquare& square = openSquare();
  square.createPieceRain(Rain::rows1);
  // Two seconds for the ten pieces, then three more until the wave is counted.
  EXPECT_NEAR(framesUntil([&] { return all<TetrisPiece>().size() == 10; }), 120, 2);
  EXPECT_NEAR(framesUntil([&] { return square.nCamada == 1; }), 180, 2);
}

TEST_F(TetrisTest, EachDancerLeavesOneGift) {
  EmptySquare& square = openSquare();
  square.hero().x = 30;
  square.addDancers(EmptySquare::Doors::both);
  session.until([&] { return all<TetrisDancer>().empty(); });
  // A gift may be a power-up or a fruit, so only the sum of both pools is sure: two doors, two
  // dancers, two gifts.
  EXPECT_EQ(square.powerUpPool.liveCount() + square.fruitPool.liveCount(), 2);
  EXPECT_THAT(session.takeSounds(), Contains("tetris_door_close"));
}

TEST_F(TetrisTest, APauseHoldsTheDoorsAndAFireworkWhereTheyAre) {
  EmptySquare& square = openSquare();
  TetrisFirework& firework = square.add<TetrisFirework>(square, "Tetris");
  session.until([&] { return firework.visible; });
  square.addDancers(EmptySquare::Doors::both);
  session.frames(1);
  std::vector<GameObject*> props{&firework};
  for (TetrisDoor* door : all<TetrisDoor>()) props.push_back(door);
  expectAPauseToHold(props);
}

TEST_F(TetrisTest, AHeroLowOnHeartsIsSentEnergyAndTheFinaleTurnsEveryEmptyDrawIntoAPowerUp) {
  constexpr int DROPS = 40;
  const auto dropsOf = [&](Drop asked) {
    std::map<Drop, int> dropped;
    for (int drop = 0; drop < DROPS; ++drop) world().createPowerUp({240, 100}, asked);
    world().powerUpPool.forEach([&](const PowerUp& item) { ++dropped[item.id]; });
    // A draw that gives no power-up leaves a fruit, so the fruits are counted as Drop::none.
    dropped[Drop::none] = world().fruitPool.liveCount();
    return dropped;
  };

  // Every count starts in a freshly opened square, or the items of the last one would be counted
  // again. With one heart, more than 20 of the 40 random draws must be energy.
  openSquare().currentLevelData.setHealth(0, 1);
  EXPECT_GT(dropsOf(Drop::random)[Drop::energy], DROPS / 2);
  openSquare().currentLevelData.setHealth(0, 1);
  EXPECT_LE(dropsOf(Drop::any)[Drop::energy], 1) << "what is asked for as any takes the usual draw";
  openSquare().currentLevelData.setHealth(0, 2);
  EXPECT_LE(dropsOf(Drop::random)[Drop::energy], 1);

  session.level(World::Tetris, 10);
  session.frames(1);
  std::map<Drop, int> finale = dropsOf(Drop::random);
  EXPECT_EQ(finale[Drop::none], 0);
  EXPECT_GT(finale[Drop::wpMini], DROPS / 5);
  EXPECT_GT(finale[Drop::energy], DROPS / 5);
}

TEST_F(TetrisTest, TheKeyToSurvivalDropsEvenFromFireAndHoldsTheLevelUntilItIsTaken) {
  session.level(World::Tetris, 3);
  session.bot(drive::BotMode::undying);
  session.until([&] { return world().clonoCanionPool.liveCount() == 1; });
  session.bot(drive::BotMode::off);
  world().hero().activateInvulnerability(true);
  world().hero().x = 20;
  session.until([&] {
    world().forEachCell([&](Clonocelula& cell) {
      // Every tenth frame a fire shot starts 40 below each living cell, so that fire makes the
      // kills.
      if (session.app().frame() % 10 == 0)
        world().createProjectile({.from = {cell.x, cell.y + 40}, .weapon = Weapon::fire});
    });
    return world().nCels == 2 && world().liveCells() == 0;
  });
  session.frames(200);
  // Two cells are dead, but the wave's quota is 3 and the third place belongs to the key, so the
  // level has to stay open.
  EXPECT_TRUE(world().inPlay());

  session.bot(drive::BotMode::undying);
  session.until([&] { return world().state == LevelState::win; });
  EXPECT_TRUE(data().survivalModeUnlocked);
}

TEST_F(TetrisTest, TheBossDivesWhereTheHeroStoodAndBurstsIntoTwelveCellsOnItsFifthSmash) {
  TetrisClonoBoss& boss = playToSmash(4);
  session.until([&] { return boss.actionState() == ActionState::trembling; });
  session.bot(drive::BotMode::off);
  world().hero().activateInvulnerability(true);
  session.frames(20);  // For him to come to a stop.
  // The dive's target is settled between the end of the trembling and the attack. The hero stands
  // at 100 for that moment and is then moved to 400, so a boss that kept following him would miss
  // x = 100.
  world().hero().x = 100;
  session.until([&] { return boss.actionState() == ActionState::attacking; });
  world().hero().x = 400;
  // With no cell alive beforehand, the 6 + 4 + 2 counted below all come from the burst.
  ASSERT_EQ(world().liveCells(), 0);

  session.until([&] { return boss.brokenState() == 5; });
  EXPECT_NEAR(boss.x, 100, 1);
  EXPECT_THAT((std::array{world().clonocelulaMayorPool.liveCount(), world().clonocelulaMediaPool.liveCount(),
                          world().clonocelulaMenorPool.liveCount()}),
              ElementsAre(6, 4, 2));
  session.frames(90);
  EXPECT_TRUE(all<TetrisClonoBoss>().empty());
  EXPECT_TRUE(all<TetrisFirework>().empty());
}

TEST_F(TetrisTest, APauseHoldsTheBossAndTheCellsInsideIt) {
  TetrisClonoBoss& boss = playToSmash(1);
  expectAPauseToHold({&boss});
}

TEST_F(TetrisTest, TheFinaleEndsThoughTheBossDiedWhileTheHeroWasDown) {
  TetrisClonoBoss& boss = playToSmash(4);
  session.until([&] { return boss.actionState() == ActionState::attacking; });
  session.bot(drive::BotMode::off);
  // The boss finishes his last dive with the level lost. He must still vanish, but the fireworks
  // wait until the level is won.
  world().state = LevelState::lose;
  session.frames(200);
  EXPECT_TRUE(all<TetrisClonoBoss>().empty());
  EXPECT_TRUE(all<TetrisFirework>().empty());

  world().state = LevelState::normal;
  session.bot(drive::BotMode::undying);
  session.until([&] { return world().state == LevelState::win; });
  EXPECT_EQ(all<TetrisFirework>().size(), 6U);
}

TEST_F(TetrisTest, ARetryOfTheFinaleReachesTheBossWithoutACellOrAWord) {
  session.level(World::Tetris, 10);
  session.frames(1);
  world().lose(true);

  session.level(World::Tetris, 10);
  session.until([&] {
    // No bot plays here, so the hearts are refilled each time the condition is checked, which
    // keeps the hero alive until the boss comes. The check for cells runs just as often, so even a
    // brief one fails the test.
    world().currentLevelData.setHealth(0, 3);
    EXPECT_EQ(world().liveCells(), 0);
    return !all<TetrisClonoBoss>().empty();
  });
}

}  // namespace
}  // namespace game
