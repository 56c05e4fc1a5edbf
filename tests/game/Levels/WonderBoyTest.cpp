/*
 * Checks the runner, his axes, the volcano and the waves of the Wonder Boy world. Scenes that need
 * quiet use an island without cells, opened up to the moment the runner exists, and then set
 * cells, axes, power-ups or eruptions by hand. Tests of the real levels sweep the cells away at
 * every frame, so that the waves follow one another, and read the wave number, quota and state of
 * the level as it goes. Time is counted in frames, 60 to the second. Difficulty and unlocks are
 * set before a level is opened.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/ClonoGota.h"
#include "game/GameElements/Clonocells/ClonoMoco.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/WorldSpecific/WonderBoy/WonderBoyScenery.h"
#include "game/Levels/WonderBoyWorld/Level_010.h"
#include "game/Sandbox.h"
#include "game/States/GameState/Flashes.h"

namespace game {
namespace {

using Finale = Levels::WonderBoyWorld::Level_010;
using testing::ElementsAreArray;

// The island with no cells, at the difficulty of the level of this number.
class EmptyIsland final : public WonderBoyGameState {
 public:
  // The quota of one cell stays unfilled as long as a test makes none, so the island keeps
  // running.
  explicit EmptyIsland(int level) : WonderBoyGameState({.levelNum = level, .cantCels = 1}) {}

  using WonderBoyGameState::erupt;
};

struct WonderBoyTest : SandboxTest {
  EmptyIsland& openIsland(int level = 1) {
    // Returns in the step that first sees the runner, when he still stands at his starting place;
    // the tests of his speed, place and first run count on that.
    EmptyIsland& opened = openScreen<EmptyIsland>(World::WonderBoy, level);
    session.until([&] { return opened.boyCreated; });
    return opened;
  }

  [[nodiscard]] WonderBoyGameState& island() const { return session.screen<WonderBoyGameState>(); }
  // Dereferenced without a check, so the runner must have been created first.
  [[nodiscard]] WonderBoy& runner() const { return *island().wonderBoy; }

  // Plays a level with its cells and their drops swept away, so that its waves follow one another.
  void sweepUntil(const std::function<bool()>& done) {
    // The sweep runs before `done` at each step, so `done` sees the cells already marked, and
    // playUntil pushes the chats on. Health is refilled as well, so that a long level cannot be
    // lost on the way.
    playUntil(done, [&] {
      island().forEachCell([](Clonocelula& cell) { cell.kill = true; });
      island().clonoGotaPool.forEach([](GameObject& drop) { drop.kill = true; });
      island().clonoMocoPool.forEach([](GameObject& bullet) { bullet.kill = true; });
      island().currentLevelData.setHealth(0, Constants::MAX_HEALTH);
    });
  }
};

TEST_F(WonderBoyTest, TheRunnersGaitAndSpeedFollowTheDifficulty) {
  data().hardcoreModeUnlocked = true;
  data().difficulty = Difficulty::hardcore;
  const struct {
    int level;
    Gait gait;
    double speed;
  } rows[] = {{1, Gait::run, 5.4}, {3, Gait::run, 5.0}, {4, Gait::skating, 7.8}, {7, Gait::olli, 4.2}};
  for (const auto& row : rows) {
    openIsland(row.level);
    EXPECT_EQ(runner().gait(), row.gait) << row.level;
    EXPECT_NEAR(runner().speed(), row.speed, 1e-9) << row.level;
    // He starts out of sight by the margin, on the side he runs from: left of 0 when he faces
    // right, beyond 480 when he faces left.
    EXPECT_EQ(runner().x, runner().facingRight() ? -WonderBoy::MARGIN : 480 + WonderBoy::MARGIN);
  }
}

TEST_F(WonderBoyTest, TheRunnerJoinsWithTheFirstWaveOrOnlyOnceTheIntroIsOver) {
  session.level(World::WonderBoy, 2);
  session.until([&] { return island().thingsStarted; });
  session.frames(1);
  EXPECT_TRUE(island().boyCreated);

  // Level 1 opens with a dialogue. Plain frames push nothing, so after 120 of them it is still
  // waiting; the sweep then answers it and he appears.
  session.level(World::WonderBoy, 1);
  session.until([&] { return island().thingsStarted; });
  session.frames(120);
  EXPECT_FALSE(island().boyCreated) << "the dialogue is still on";
  sweepUntil([&] { return island().boyCreated; });
  EXPECT_EQ(island().nCels, 0) << "he comes with the first wave";
}

TEST_F(WonderBoyTest, TheRunnerThrowsBehindHimOnlyOnTheScreenAndWhileTheHeroCanAct) {
  openIsland(1);
  std::vector<std::pair<double, bool>> throws;  // Where, and whether the axe flies right.
  for (int frame = 0; frame < 3000; ++frame) {
    // Count and facing are read before the frame, as he may turn during it. A new axe goes to the
    // end of the live ones, so with two in flight it is number 2, the old count.
    const int before = island().axePool.liveCount();
    const bool facingRight = runner().facingRight();
    session.frames(1);
    if (island().axePool.liveCount() > before) {
      const auto& axe = static_cast<const WonderBoyAxe&>(island().axePool.liveObject(before));
      throws.emplace_back(axe.x, axe.flight().velX > 0);
      EXPECT_NE(axe.flight().velX > 0, facingRight);
    }
  }
  ASSERT_GT(throws.size(), 4U);
  for (const auto& [x, right] : throws) EXPECT_TRUE(x >= 0 && x <= 480) << x;

  // Axes already in flight may still leave, so the count may fall in these ten seconds, but it
  // must not rise.
  island().hero().controlsEnabled = false;
  const int count = island().axePool.liveCount();
  session.frames(600);
  EXPECT_LE(island().axePool.liveCount(), count);
}

TEST_F(WonderBoyTest, AnAxeHarmsHeroesOnlyAfterAThirdOfASecondButCellsAtOnceAndFliesThrough) {
  openIsland(1);
  // The count of two axes below is of those made by hand, so the runner must add none of his own.
  runner().stopRunning = true;
  // Far above the island's own quota of one, so a single cell cannot fill it.
  island().cantCels = 1000;
  island().createCell(CellKind::media, {.x = 100, .y = 200});
  session.frames(2);
  island().createAxe({240, 248}, true);
  auto& axe = static_cast<WonderBoyAxe&>(island().axePool.liveObject(island().axePool.liveCount() - 1));
  EXPECT_FALSE(axe.hurts);
  EXPECT_EQ(axe.group, Constants::PLATFORM_HEAD_Z);
  // A third of a second is 20 frames: after 19 the axe is still harmless, and the next one arms it
  // and moves it to the projectiles' layer.
  session.frames(19);
  EXPECT_FALSE(axe.hurts);
  session.frames(1);
  EXPECT_TRUE(axe.hurts);
  EXPECT_EQ(axe.group, Constants::WORLD_PROJECTILE_Z);

  auto& cell = static_cast<Clonocelula&>(island().clonocelulaMediaPool.liveObject(0));
  // This axe starts on top of the cell and has two frames, far fewer than the 20 it needs against
  // a hero, so the kill shows that cells have no such grace.
  island().createAxe(cell.position(), false);
  session.frames(2);
  EXPECT_TRUE(cell.isDead()) << "a hit for no score";
  EXPECT_EQ(island().currentLevelData.getScore(0), 0);
  EXPECT_EQ(island().axePool.liveCount(), 2) << "it flies on";
  session.until([&] { return island().axePool.liveCount() == 0; });
}

TEST_F(WonderBoyTest, AFreezeStopsNeitherTheRunnerNorHisAxes) {
  openIsland(1);
  island().createCell(CellKind::mayor, {.x = 100, .y = 100});  // Or the freeze would end at once.
  island().activatePowerUp(PowerUpId::freeze, 0, island().hero().position());
  island().createAxe({240, 248}, true);
  const GameObject& axe = island().axePool.liveObject(0);
  const Vec2 runnerWas = runner().position();
  const Vec2 axeWas = axe.position();
  session.frames(10);
  // The freeze must still be on at this point, or the movement checked next would prove nothing.
  EXPECT_TRUE(island().celsFreezed);
  EXPECT_NE(runner().position(), runnerWas);
  EXPECT_NE(axe.position(), axeWas);
}

TEST_F(WonderBoyTest, AfterStopRunningHeFinishesHisRunAndStaysAway) {
  openIsland(1);
  session.frames(20);
  runner().stopRunning = true;
  // Long enough for any run to end. Which way he was going is left open, so either side beyond the
  // margin will do.
  session.frames(2000);
  EXPECT_EQ(runner().state, RunnerState::waiting);
  EXPECT_TRUE(runner().x <= -WonderBoy::MARGIN || runner().x >= 480 + WonderBoy::MARGIN);
}

TEST_F(WonderBoyTest, AnEruptionLightsTheConeFlashesAndLeavesItGlowingForTheNext) {
  EmptyIsland& level = openIsland(1);
  const Image& front = level.volcanFront();
  EXPECT_FALSE(front.visible);
  level.erupt();
  session.frames(30);
  EXPECT_TRUE(front.visible);
  EXPECT_DOUBLE_EQ(front.alpha, 1);
  EXPECT_EQ(front.texture.name(), "volcan_pre_erupcion");
  EXPECT_TRUE(level.eruption().rumbling());
  // The listener joins while the cone already rumbles, so the first phase it hears is the outburst
  // and the second what follows it.
  std::vector<EruptionPhase> phases;
  level.eruption().onChanged.add(level, [&](EruptionPhase phase) { phases.push_back(phase); });

  session.until([&] { return !phases.empty(); });
  EXPECT_EQ(front.texture.name(), "volcan_erupcionando");
  // Read in the same step as the change of phase, while the flash is still near its peak.
  EXPECT_GT(level.whiteFlash->alpha, 0.9);
  EXPECT_FALSE(level.eruption().rumbling());
  session.until([&] { return phases.size() == 2; });
  // The glow needs about a second to fade. The image ends fully transparent but stays visible,
  // unlike before the first eruption.
  session.frames(61);
  EXPECT_DOUBLE_EQ(front.alpha, 0);
  EXPECT_TRUE(front.visible);

  level.erupt();
  session.frames(1);
  // The second eruption opens with the picture the first one left, where the first had shown
  // `volcan_pre_erupcion`.
  EXPECT_EQ(front.texture.name(), "volcan_erupcionando");
}

TEST_F(WonderBoyTest, TheFairyIsEarnedByPickingInvulnerability) {
  openIsland(1);
  island().activatePowerUp(PowerUpId::invulnerability, 0, island().hero().position());
  EXPECT_TRUE(data().isAchievementUnlocked("fairy"));
}

// A wave whose quota were larger than what it makes would hold the level for ever; a smaller one would drop
// some of what it makes.
TEST_F(WonderBoyTest, EveryWaveOfTheFirstNineLevelsMakesExactlyItsQuotaOnEachDifficulty) {
  constexpr std::array WAVES{2, 4, 3, 4, 2, 2, 3, 2, 1};
  // With the charge already found, level 4 does not add its lava cell, which would raise the
  // quota.
  data().charge1Unlocked = true;
  data().hardcoreModeUnlocked = true;
  for (const Difficulty difficulty : allOf<Difficulty>()) {
    data().difficulty = difficulty;
    for (int number = 1; number <= 9; ++number) {
      session.level(World::WonderBoy, number);
      std::vector<std::pair<int, int>> spent;  // What each wave made, and its quota.
      int wave = 0;
      std::pair<int, int> last;
      sweepUntil([&] {
        // `last` still holds the previous step's numbers here, so when the wave number changes
        // they are the final ones of the wave that ended. It must be stored before the next lines
        // overwrite it. In level 1 the change from wave 0 to 1 stores one pair and the line after
        // the loop the other, which makes the two expected.
        if (island().nCamada != wave) spent.push_back(last);
        wave = island().nCamada;
        last = {island().nCels, island().cantCels};
        return island().state != LevelState::normal;
      });
      if (number != 9) spent.push_back(last);  // The ending of level 9 is a hold, which its words end.
      const auto where = fmt::format("level {} on {}", number, toText(difficulty));
      EXPECT_EQ(std::ssize(spent), WAVES.at(number - 1)) << where;
      for (const auto& [made, quota] : spent) EXPECT_EQ(made, quota) << where;
      // The loop stops at any state but normal, so the win has to be checked apart.
      EXPECT_EQ(island().state, LevelState::win) << where;
    }
  }
}

TEST_F(WonderBoyTest, TheLavaCellOfLevelFourCarriesTheChargeUntilItIsFound) {
  data().hardcoreModeUnlocked = true;
  data().difficulty = Difficulty::hardcore;
  for (const bool found : {false, true}) {
    data().charge1Unlocked = found;
    session.level(World::WonderBoy, 4);
    sweepUntil([&] { return island().nCamada == 1; });
    EXPECT_EQ(island().cantCels, found ? 2 : 3);
    // No sweep from here on, as it would take the lava cell away before it can be struck.
    session.until([&] { return island().clonoVolcanicaPool.liveCount() == 1; });
    auto& lava = static_cast<Clonocelula&>(island().clonoVolcanicaPool.liveObject(0));
    session.until([&] { return lava.isOnSight(); });
    // Strikes once a step until a blow reports success; the drops are searched straight after it.
    session.until([&] { return lava.lastimar({}); });
    bool charge = false;
    island().powerUpPool.forEach(
        [&](const PowerUp& item) { charge = charge || item.id == Drop::charge1Unlocked; });
    EXPECT_EQ(charge, !found);
  }
}

TEST_F(WonderBoyTest, LevelSixSendsItsSecondPairSoonerOnNormal) {
  for (const auto& [difficulty, seconds] : {std::pair{Difficulty::easy, 14}, {Difficulty::normal, 10}}) {
    data().difficulty = difficulty;
    session.level(World::WonderBoy, 6);
    sweepUntil([&] { return island().nCamada == 1; });
    const int start = session.app().frame();
    int made = 0;
    session.until([&] {
      // Each cell is counted and then marked in the same step, so that it is not added again
      // later. The second is due after 840 frames on easy and 600 on normal, counted from the
      // start of the wave.
      made += island().clonoCanionPool.liveCount();
      island().forEachCell([](Clonocelula& cell) { cell.kill = true; });
      return made == 2;
    });
    EXPECT_NEAR(session.app().frame() - start, seconds * 60, 2) << toText(difficulty);
  }
}

TEST_F(WonderBoyTest, LevelSevensRainWaitsForItsDialogue) {
  data().difficulty = Difficulty::normal;
  session.level(World::WonderBoy, 7);
  sweepUntil([&] { return island().nCamada == 1; });
  // Ten seconds without a push leave the dialogue open, and the quota stays at 1 with no cell
  // made. Once the sweep answers it, the rain raises the quota to 10.
  session.frames(600);
  EXPECT_EQ(island().cantCels, 1);
  EXPECT_EQ(island().nCels, 0);
  sweepUntil([&] { return island().cantCels == 10; });
}

TEST_F(WonderBoyTest, InHardcoreLevelNineWinsAsSoonAsItsEndingStarts) {
  data().hardcoreModeUnlocked = true;
  data().difficulty = Difficulty::hardcore;
  session.level(World::WonderBoy, 9);
  sweepUntil([&] { return island().nCamada == 1; });
  // Checked without a further frame: the win comes together with the change of wave, not after
  // closing words.
  EXPECT_EQ(island().state, LevelState::win);
  EXPECT_TRUE(runner().stopRunning);
}

TEST_F(WonderBoyTest, TheDuelWalksInStandsOffDrawsAndSendsNineCellsOneByOne) {
  session.level(World::WonderBoy, 10);
  Finale& finale = session.screen<Finale>();
  sweepUntil([&] { return finale.boyCreated; });
  EXPECT_EQ(finale.nCels, 0);
  WonderBoy& first = *finale.wonderBoy;
  WonderBoy& second = *finale.adventureBoy;
  EXPECT_TRUE(first.facingRight());
  EXPECT_FALSE(second.facingRight());

  finale.hero().activateInvulnerability(true);
  EXPECT_NEAR(framesUntil([&] { return second.state == RunnerState::idle; }), 6.6 * 60, 2);
  EXPECT_EQ(first.state, RunnerState::idle);
  EXPECT_EQ(framesUntil([&] { return finale.fightStarted(); }), 2 * 120 + 1);
  // The length of the whole fight is measured from this frame.
  const int draw = session.app().frame();

  std::vector<CellKind> kinds;
  const auto count = [&] {
    for (const CellKind kind : {CellKind::mayor, CellKind::canion, CellKind::cruz, CellKind::escupidora}) {
      const PoolBase& pool = finale.cellPool(kind);
      for (int i = 0; i < pool.liveCount(); ++i) {
        auto& cell = static_cast<Clonocelula&>(pool.liveObject(i));
        // A cell already marked is passed over, so it counts once even if it stays in its pool for
        // another step.
        if (!cell.kill) kinds.push_back(kind);
        cell.kill = true;
      }
    }
  };
  session.until([&] {
    finale.hero().activateInvulnerability(true);
    count();
    return kinds.size() == 9;
  });
  using enum CellKind;
  EXPECT_THAT(kinds, ElementsAreArray({mayor, mayor, canion, mayor, mayor, cruz, mayor, mayor, escupidora}));
  EXPECT_FALSE(finale.boysEnded()) << "the arena is clear, and the runners go on";
  EXPECT_EQ(finale.state, LevelState::normal);

  sweepUntil([&] {
    // The sweep only refills health, so the hero's invulnerability is renewed here at every step.
    finale.hero().activateInvulnerability(true);
    return finale.boysEnded();
  });
  EXPECT_EQ(second.state, RunnerState::end);
  // Fifteen passes, from 10 units a frame down to 1.6, the first from the middle: about 66 s.
  EXPECT_NEAR(session.app().frame() - draw, 66 * 60, 60);
  sweepUntil([&] { return finale.popUpEndAdded; });
  EXPECT_TRUE(data().isAchievementUnlocked("WonderBoy_win"));
}

TEST_F(WonderBoyTest, AgainstTwoHeroesTheDuelQuickensItsAxesOnlyOnNormal) {
  for (const bool hard : {false, true}) {
    Main::hard = hard;
    openIsland(10);
    runner().levelXCoop = true;
    island().hero().activateInvulnerability(true);
    // Frames between two axes of one pass after the draw that neither a quick second axe (2 to 20) nor the
    // easy pace (40 to 72) would leave, but the quicker pace (18 to 48) would.
    int between = 0;
    bool stoodOff = false;
    std::optional<int> last;
    session.until([&] {
      session.frames(1);
      // Latched, so that only passes after the stand-off count. Leaving the long run forgets the
      // last axe, and no gap is measured from one pass to the next.
      stoodOff = stoodOff || runner().state == RunnerState::idle;
      const std::vector<std::string> sounds = session.takeSounds();
      const bool threw = std::ranges::find(sounds, "wonderboy_axe") != sounds.end();
      if (!stoodOff || runner().state != RunnerState::longRun) {
        last.reset();
      } else if (threw) {
        const int now = session.app().frame();
        // Both ends are left out: axes at frames 100 and 130 count, while gaps of 20 or 40 could
        // come from the other two paces.
        if (last && now - *last > 20 && now - *last < 40) ++between;
        last = now;
      }
      return runner().state == RunnerState::end;
    });
    if (hard) {
      EXPECT_GT(between, 5);
    } else {
      EXPECT_EQ(between, 0);
    }
  }
}

TEST_F(WonderBoyTest, ARetriedFinaleSkipsItsOpeningWordsButNotItsCandles) {
  // Recorded before the level opens, so that the finale finds itself to be the last level played
  // and counts as a retry.
  data().updateLastLevelAndWorld(10, World::WonderBoy, true);
  session.level(World::WonderBoy, 10);
  Finale& finale = session.screen<Finale>();
  // No tap is given, and none is needed.
  session.until([&] { return finale.boyCreated; });
  int candles = 0;
  finale.forEachObject([&](GameObject& object) { candles += object.is<WonderBoyCandle>(); });
  EXPECT_EQ(candles, 2);
}

}  // namespace
}  // namespace game
