/*
 * Steps levels of the SnowBros world frame by frame in a sandbox session and checks snowballs,
 * platform heads, wave quotas, the charge of level 4 and the finale's two sisters. The snowball
 * tests use a small yard with one ledge, where a cell is made, hit directly and looked up again
 * after it breaks. The wave and finale tests open the real levels and wait for conditions. Tests
 * write the quota and the level's state themselves, so the order of those writes against making or
 * hitting a cell matters. Sixty frames make one second.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Categories.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/Levels/SnowBrosWorld/Level_010.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Finale = Levels::SnowBrosWorld::Level_010;
using Mode = SnowBrosSister::Mode;

// One ledge capped by a head at each end, and no cell unless a test makes it.
class IceYard final : public SnowBrosGameState {
 public:
  // The quota is far above what a test makes, so a cell is refused only where a test moves the
  // counters itself.
  IceYard() : SnowBrosGameState({.levelNum = 1, .cantCels = 1000}) {}

  using SnowBrosGameState::bgFrontDer;
  using SnowBrosGameState::bgFrontIzq;

  SnowBrosHead* leftHead = nullptr;
  SnowBrosHead* rightHead = nullptr;

 private:
  // The heads are kept because the tests read them later. Their pops are staggered by 0.3 s, or 18
  // frames, so a test that checks their resting place has to let both finish first.
  void createPlatforms() override {
    addLedges({{200, 150, 0}, {240, 150, 0}});
    leftHead = &add<SnowBrosHead>(*this, Vec2{200, 150}, true);
    rightHead = &add<SnowBrosHead>(*this, Vec2{280, 150}, false);
    leftHead->pop(0s);
    rightHead->pop(0.3s);
  }
};

struct SnowBrosTest : SandboxTest {
  IceYard& openYard() { return startScreen<IceYard>(World::SnowBros); }

  // Asks the session on every call, so it follows the test to the level opened last. A reference
  // kept from before a change of level must not be used after it.
  [[nodiscard]] SnowBrosGameState& world() const { return session.screen<SnowBrosGameState>(); }
  [[nodiscard]] Finale& finale() const { return session.screen<Finale>(); }

  [[nodiscard]] std::vector<Clonocelula*> cells() const {
    std::vector<Clonocelula*> found;
    world().forEachCell([&](Clonocelula& cell) { found.push_back(&cell); });
    return found;
  }

  // Returns the last cell that the walk over the cells meets, so the quota needs room for the new
  // one and no other cell should be about. By default the cell starts above the middle of the
  // yard's ledge, between the two heads.
  Clonocelula& make(CellKind kind, CellRequest request) {
    request.x = request.x.value_or(240);
    request.y = request.y.value_or(120);
    world().createCell(kind, request);
    return *cells().back();
  }

  // A shot's hit, without the shot, as soon as the cell can take one.
  void hit(Clonocelula& cell, bool fire = false) {
    // The condition does the work: it tries the hit again until the cell accepts one, and so waits
    // out a spell of immunity. It stops at the first accepted hit, so the cell is hurt once.
    session.until([&] { return cell.lastimar({.addScore = true, .fire = fire}); });
  }

  [[nodiscard]] std::vector<PowerUp*> items() const {
    std::vector<PowerUp*> found;
    world().forEachObject([&](GameObject& object) {
      if (auto* item = object.as<PowerUp>()) found.push_back(item);
    });
    return found;
  }
};

TEST_F(SnowBrosTest, ACreatorMakesASnowballUnlessAskedForABareCellAndASnowballsCellIsNotCounted) {
  // The request's nevada flag asks for a bare cell, while the cell's own nevada() is true for a
  // snowball, so the two read as opposites. The third case is the cell that a broken snowball
  // leaves.
  const struct {
    bool nevada;
    bool postSnow;
    bool snowball;
    int counted;
  } cases[] = {{false, false, true, 1}, {true, false, false, 1}, {true, true, false, 0}};
  for (const auto& c : cases) {
    openYard();
    world().cantCels = 1;
    world().nCels = 1;  // The quota is spent, which only a snowball's cell ignores.
    // Leaves room for exactly the cells that count. In the first two cases the quota is 2 and
    // nCels goes from 1 to 2; in the third it is 1 and already full, yet the cell must still come
    // and nCels must stay at 1.
    world().cantCels = 1 + c.counted;
    const Clonocelula& cell =
        make(CellKind::media, {.nevada = c.nevada, .invulnerabilidadPostNieve = c.postSnow});
    EXPECT_EQ(cell.nevada(), c.snowball);
    EXPECT_EQ(world().nCels, 1 + c.counted);
    EXPECT_EQ(world().currentLevelData.cantCreatedMedia, c.counted);
  }
}

TEST_F(SnowBrosTest, AHitBreaksASnowballIntoTheSameCellBareAndImmuneWhereItWas) {
  openYard();
  // With a quota of 1000 this sets nCels to 999, and the ball takes the last place. The bare cell
  // can then appear only if it passes by the full quota, and the count must still be 1000
  // afterwards.
  world().nCels = world().cantCels - 1;
  Clonocelula& ball = make(CellKind::media, {.startingDirection = Direction::left, .rank = Rank::soldier});
  hit(ball);
  // Ball and bare cell may exist together for a moment, so the test waits for either sign of the
  // break and then gives one more frame for the ball to be removed.
  session.until([&] { return cells().size() == 2 || ball.kill; });
  session.frames(1);
  ASSERT_EQ(cells().size(), 1U);
  Clonocelula& bare = *cells().front();
  EXPECT_FALSE(bare.nevada());
  EXPECT_EQ(bare.rank(), Rank::soldier);
  EXPECT_FALSE(bare.goingRight());
  EXPECT_NEAR(bare.x, 240, 10);
  EXPECT_EQ(world().nCels, world().cantCels) << "the wave sees only the snowball";
  EXPECT_FALSE(bare.lastimar({.addScore = true})) << "just out of the snow";
}

TEST_F(SnowBrosTest, ABrokenSnowballsCellKeepsItsDropButACrossComesOutWithAnOrdinaryOne) {
  const struct {
    CellKind kind;
    // Each ball is asked for Drop::any. Only the cruz changes it on breaking, to Drop::random; the
    // other two hand it on as it was.
    Drop drop;
  } cases[] = {{CellKind::cruz, Drop::random}, {CellKind::canion, Drop::any}, {CellKind::mayor, Drop::any}};
  for (const auto& c : cases) {
    openYard();
    Clonocelula& ball = make(c.kind, {.powerUpToCreate = Drop::any});
    hit(ball);
    session.until([&] { return ball.kill; });
    session.frames(1);
    ASSERT_EQ(cells().size(), 1U);
    EXPECT_FALSE(cells().front()->nevada());
    EXPECT_EQ(cells().front()->drop(), c.drop) << static_cast<int>(c.kind);
  }
}

TEST_F(SnowBrosTest, ASnowballBrokenOnceTheLevelHasEndedLeavesNoCell) {
  openYard();
  Clonocelula& ball = make(CellKind::mayor, {});
  hit(ball);
  // Set after the hit, so the ball is already breaking when the level ends, and what is tested is
  // the step that would bring out the bare cell.
  world().state = LevelState::win;
  session.frames(60);
  EXPECT_TRUE(cells().empty());
}

TEST_F(SnowBrosTest, HeadsCapTheirRowForCellsAndPopInAfterThePlatforms) {
  IceYard& yard = openYard();
  session.frames(60);
  const struct {
    SnowBrosHead* head;
    double x;
    bool mirrored;
  } heads[] = {{yard.leftHead, 180.25, false}, {yard.rightHead, 299.75, true}};
  for (const auto& [head, x, mirrored] : heads) {
    EXPECT_EQ(head->position(), (Vec2{x, 129}));
    EXPECT_EQ(head->inverted, mirrored);
    EXPECT_EQ(head->group, Constants::PLATFORM_HEAD_Z);
    EXPECT_EQ(head->name, "platform");
  }
  EXPECT_EQ(yard.leftHead->body.filter().collisionMask, Category::BadGuys) << "cells only";

  const double frameBottom = Constants::BG_Y + yard.bg->height();
  // The bounds are relative to the parent, so its y is added before comparing with the bottom of
  // the background.
  for (Image* piece : {yard.bgFrontIzq, yard.bgFrontDer}) {
    EXPECT_DOUBLE_EQ(piece->bounds().bottom() + piece->parent()->y, frameBottom);
  }
}

TEST_F(SnowBrosTest, ACellLandsOnAHeadAndTheHeroWalksThroughIt) {
  IceYard& yard = openYard();
  // Here nevada asks for a bare cell. It starts almost straight above the left head, whose x is
  // 180.25.
  Clonocelula& cell = make(CellKind::menor, {.x = 180, .y = 60, .nevada = true});
  session.frames(90);
  // y grows downwards, so with the head at 129 the cell has to be above 101.
  EXPECT_LT(cell.y, yard.leftHead->y - 28) << "it bounces on top";
  world().hero().x = 300;
  session.press(PadControl::DPAD_LEFT);
  session.frames(60);
  session.release(PadControl::DPAD_LEFT);
  EXPECT_LT(world().hero().x, 200);
}

TEST_F(SnowBrosTest, EachLevelsFirstWaveAndWavesFollowTheDifficulty) {
  const struct {
    int level;
    int easyQuota, hardQuota;
    int easyWaves, hardWaves;
  } levels[] = {{1, 30, 36, 1, 1}, {2, 6, 6, 1, 1},   {3, 100, 100, 1, 1}, {5, 40, 48, 1, 1},
                {6, 14, 14, 0, 1}, {7, 24, 24, 1, 1}, {8, 12, 12, 3, 3},   {9, 14, 18, 0, 0}};
  for (const auto& l : levels) {
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::hardcore}) {
      // Has to be set before the level opens, since quota and waves are read straight afterwards.
      // Levels 4 and 10 are left out of the table and have tests of their own.
      data().difficulty = difficulty;
      session.level(World::SnowBros, l.level);
      const bool hard = difficulty != Difficulty::easy;
      EXPECT_EQ(world().cantCels, hard ? l.hardQuota : l.easyQuota) << l.level;
      EXPECT_EQ(world().cantCamadas, hard ? l.hardWaves : l.easyWaves) << l.level;
    }
  }
}

TEST_F(SnowBrosTest, TheHundredSmallSnowballsOfLevelThreeComeFourASecondFromTheRight) {
  session.level(World::SnowBros, 3);
  session.until([&] { return world().hero().controlsEnabled; });
  const int start = session.app().frame();
  session.until([&] { return world().nCels == 100; });
  // At four a second, the 99 gaps between 100 snowballs take 24.75 s, which leaves 1.2 s before
  // the first: 25.95 s, or 1557 frames from the moment the hero has control.
  EXPECT_NEAR(session.app().frame() - start, 25.95 * 60, 2);
  EXPECT_EQ(world().currentLevelData.cantCreatedMenor, 100);
}

// The ice cell of level 4 carries the charge while it is owed, and the charge holds a place in the wave.
struct LevelFourTest : SnowBrosTest {
  // Brings level 4 to the point where its ice cell is out, then purges the juggler and protects
  // the hero, so that the test decides what happens to the ball.
  Clonocelula& iceCell() {
    session.level(World::SnowBros, 4);
    session.until([&] { return world().clonoHieleraPool.liveCount() == 1; });
    world().clonoJuggler.purge();
    world().hero().activateInvulnerability(true);
    return *cells().front();
  }

  // Exactly one item may be lying about, so a second drop beside the charge fails as well.
  [[nodiscard]] bool chargeDropped() const {
    const auto found = items();
    return found.size() == 1 && found.front()->id == Drop::charge2Unlocked;
  }
};

TEST_F(LevelFourTest, TheQuotaHoldsAPlaceForTheChargeOnlyWhileItIsOwed) {
  for (const bool owned : {true, false}) {
    data().charge2Unlocked = owned;
    session.level(World::SnowBros, 4);
    session.until([&] { return world().hero().controlsEnabled; });
    EXPECT_EQ(world().cantCels, owned ? 3 : 4);
  }
}

TEST_F(LevelFourTest, TheChargeDropsWhenFireKillsItsCarrier) {
  Clonocelula& ball = iceCell();
  hit(ball, true);
  // The bare cell comes from the same pool as its snowball, so the count alone can't tell them
  // apart; nevada() does. The first fire hit only breaks the snow and the second kills the
  // carrier.
  session.until([&] { return world().clonoHieleraPool.liveCount() == 1 && !cells().front()->nevada(); });
  session.frames(60);
  hit(*cells().front(), true);
  session.frames(10);
  EXPECT_TRUE(chargeDropped());
}

TEST_F(LevelFourTest, TheChargeDropsWhereItsSnowballBreaksWhileTheHeroIsDown) {
  Clonocelula& ball = iceCell();
  const Vec2 at = ball.position();
  // Set before the hit: with the level lost, the break leaves no bare cell to carry the charge on,
  // so the charge has to fall at the ball's own place, noted above.
  world().state = LevelState::lose;
  hit(ball);
  session.frames(60);
  EXPECT_TRUE(cells().empty());
  ASSERT_TRUE(chargeDropped());
  EXPECT_NEAR(items().front()->x, at.x, 1);

  world().state = LevelState::normal;
  session.frames(120);  // It lies on the floor.
  world().hero().x = items().front()->x - 60;
  session.press(PadControl::DPAD_RIGHT);
  // Touching the item opens its card, which paralyzes the game. The flag is saved by then, but the
  // quota drops from 4 to 3 only when the card closes.
  session.until([&] { return world().gameParalyzed; });
  session.release(PadControl::DPAD_RIGHT);
  EXPECT_TRUE(data().charge2Unlocked);
  session.frames(80);
  EXPECT_EQ(world().cantCels, 4) << "the wave waits for the card";
  session.until([&] {
    session.tap({640, 100});
    return !world().gameParalyzed;
  });
  EXPECT_EQ(world().cantCels, 3);
}

TEST_F(SnowBrosTest, TheFinalesSistersComeAfterTheNewBackgroundAndPackBareCellsAgain) {
  session.level(World::SnowBros, 10);
  session.until([&] { return finale().sister1() != nullptr; });
  EXPECT_EQ(finale().bg->texture.name(), "bgEnd");
  // The sisters start as mirror images in an arena 480 wide: 480 - 23 = 457.
  EXPECT_EQ(finale().sister1()->origin(), (Vec2{23, 134}));
  EXPECT_TRUE(finale().sister1()->inverted);
  EXPECT_EQ(finale().sister2()->origin(), (Vec2{457, 134}));
  EXPECT_FALSE(finale().sister2()->inverted);

  playUntil([&] { return !cells().empty(); });
  EXPECT_FALSE(cells().front()->nevada()) << "the finale's cells come in bare";
  EXPECT_EQ(cells().front()->rank(), Rank::trapper);
  session.until([&] { return finale().snowProjectilesPool.liveCount() > 0; });

  // Shots and bursts already in the air must be gone before the counts below can be exact, so the
  // sisters stop first and both pools run empty.
  for (SnowBrosSister* sister : {finale().sister1(), finale().sister2()}) sister->standStill();
  session.until(
      [&] { return finale().snowProjectilesPool.liveCount() + finale().fxSnowImpactPool.liveCount() == 0; });
  finale().clonoJuggler.purge();
  // Makes room for one more counted cell, without which make() would have nothing new to return.
  ++finale().cantCels;
  Clonocelula& cell = make(CellKind::mayor, {});
  session.frames(30);
  // Holds the cell in place, so both shots put at its position touch it.
  cell.freeze();

  finale().snowProjectilesPool.get({.at = cell.position(), .direction = true});
  session.frames(2);
  EXPECT_TRUE(cell.nevada());
  EXPECT_EQ(finale().snowProjectilesPool.liveCount(), 0);
  EXPECT_EQ(finale().fxSnowImpactPool.liveCount(), 1);

  finale().snowProjectilesPool.get({.at = cell.position(), .direction = true});
  session.frames(2);
  EXPECT_EQ(finale().snowProjectilesPool.liveCount(), 0)
      << "a snowball takes no more snow, but ends the shot";
  EXPECT_EQ(finale().fxSnowImpactPool.liveCount(), 2);
}

TEST_F(SnowBrosTest, TheSistersRoundTakesThemToEachSpotAndTheyThrowAtTheirPace) {
  session.level(World::SnowBros, 10);
  session.bot(drive::BotMode::undying);
  playUntil([&] { return finale().sister2() && finale().sister2()->move; });
  SnowBrosSister& sister = *finale().sister2();
  session.until([&] { return sister.state() == Mode::shoot; });
  int thrown = 0;
  // Packs side and number into one sum: a throw to the left adds 1, one to the right 100. A total
  // of 13 to 15 thus also proves that she threw only to the left.
  sister.onThrow.add(sister, [&](Vec2 /*at*/, bool right) { thrown += right ? 100 : 1; });
  session.until([&] { return sister.state() == Mode::jump; });
  EXPECT_GE(thrown, 13);
  EXPECT_LE(thrown, 15);

  const struct {
    SnowBrosSister::Spot spot;
    Vec2 at;
  } spots[] = {{SnowBrosSister::Spot::bottom, {437, 244}},
               {SnowBrosSister::Spot::top, {397, 120}},
               {SnowBrosSister::Spot::middle1, {457, 134}}};
  for (const auto& [spot, at] : spots) {
    // pos() already names the spot she is heading for when the jump begins, while her coordinates
    // are checked after she lands. The third spot is where she started, so the round closes.
    EXPECT_EQ(sister.pos(), spot);
    session.until([&] { return sister.state() == Mode::idle; });
    EXPECT_NEAR(sister.x, at.x, 0.01);
    EXPECT_NEAR(sister.y, at.y, 0.01);
    session.until([&] { return sister.state() == Mode::jump; });
  }
}

TEST_F(SnowBrosTest, WithoutItsFirstWordsTheFinalesWaveFollowsTheSistersByTwoSeconds) {
  data().difficulty = Difficulty::hardcore;
  session.level(World::SnowBros, 10);
  session.until([&] { return finale().sister1() != nullptr; });
  EXPECT_EQ(framesUntil([&] { return finale().sister1()->move; }), 120);
  EXPECT_EQ(finale().sister1()->state(), Mode::idle) << "landed and waiting";
}

TEST_F(SnowBrosTest, TenBurstsAtMostAndAShotIsGoneBelowTheFloorOrOnACell) {
  session.level(World::SnowBros, 10);
  session.until([&] { return finale().inPlay() && finale().sister1(); });
  // Two more than the limit the test is named for, so the last calls must add nothing.
  for (int i = 0; i < 12; ++i) finale().createSnowFxImpact({100, 100});
  EXPECT_EQ(finale().fxSnowImpactPool.liveCount(), Finale::MOST_IMPACTS);

  finale().hero().x = 240;
  finale().snowProjectilesPool.get({.at = {240, 200}, .direction = false});
  session.until([&] { return finale().snowProjectilesPool.liveCount() == 0; });
  EXPECT_EQ(finale().currentLevelData.getHealth(0), 3) << "it passes through the hero";
}

TEST_F(SnowBrosTest, TheFinaleEndsWithTheSistersCelebratingAndALossStopsThem) {
  for (const bool lost : {false, true}) {
    session.level(World::SnowBros, 10);
    session.bot(drive::BotMode::undying);
    playUntil([&] { return finale().sister1() && finale().sister1()->move; });
    if (lost) {
      finale().lose(true);
      session.frames(200);
      for (SnowBrosSister* sister : {finale().sister1(), finale().sister2()}) {
        EXPECT_FALSE(sister->move);
      }
      continue;
    }
    playUntil([&] { return finale().sister1()->state() == Mode::festejo; });
    EXPECT_EQ(finale().sister2()->state(), Mode::festejo);
    // The words keep clear of the sister: with her at y 244 they go to -50, with her at 134 to 40.
    EXPECT_EQ(finale().chatText->y, finale().sister1()->y > 150 ? -50 : 40);
    playUntil([&] { return finale().popUpEndAdded; });
    EXPECT_EQ(finale().state, LevelState::win);
    EXPECT_TRUE(data().isAchievementUnlocked("SnowBros_win"));
  }
}

}  // namespace
}  // namespace game
