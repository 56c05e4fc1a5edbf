/*
 * Plays the KunfuMaster levels frame by frame and checks the jars, the dragons that come out of
 * them, the waves and the finale's big dragon. A test opens a level, waits for a condition on the
 * live screen, then compares frame counts, pools and level data. The fixture looks the screen up
 * on each call, so its accessors follow the level that was opened last. The finale tests mark the
 * cells for removal while they wait, which leaves the arena to the dragon.
 */
#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/Levels/KunfuMasterWorld/Level_010.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Finale = Levels::KunfuMasterWorld::Level_010;
using testing::ElementsAre;

struct KunfuMasterTest : SandboxTest {
  KunfuMasterGameState& dojo() { return session.screen<KunfuMasterGameState>(); }
  Finale& finale() { return session.screen<Finale>(); }

  // A level whose waves are refused, so that the arena stays empty and the level goes on.
  void enter(int number) {
    session.level(World::KunfuMaster, number);
    dojo().cantCels = 1000;
    session.until([&] { return dojo().hero().controlsEnabled; });
    dojo().clonoJuggler.purge();
  }

  void playFinaleUntil(const std::function<bool()>& done, bool clearCells = true) {
    playUntil(done, [&] {
      if (clearCells) finale().forEachCell([](Clonocelula& cell) { cell.kill = true; });
    });
  }
};

TEST_F(KunfuMasterTest, AJarComesAtTheLevelsPaceAndLandsAsADragonThatFacesTheHero) {
  data().difficulty = Difficulty::normal;
  enter(2);
  session.until([&] { return dojo().jarPool.liveCount() == 1; });
  // Far to the right, so that the dragon has to face right; the fire is then expected 30 units to
  // the right of it.
  dojo().hero().x = 470;

  EXPECT_EQ(framesUntil([&] { return dojo().dragonPool.liveCount() == 1; }), 134);
  const GameObject& dragon = dojo().dragonPool.liveObject(0);
  session.until([&] { return dojo().dragonFirePool.liveCount() == 1; });
  EXPECT_EQ(dojo().dragonFirePool.liveObject(0).position(), (Vec2{dragon.x + 30, 248}));

  session.until([&] { return dojo().jarPool.liveCount() == 1; });
  EXPECT_LE(dojo().jarPool.liveObject(0).x, 450);
  session.until([&] { return dojo().jarPool.liveCount() == 0; });
  // The pace is 339 frames from jar to jar. The count starts when the last jar has gone, 134
  // frames after it came, so 205 are left.
  EXPECT_EQ(framesUntil([&] { return dojo().jarPool.liveCount() == 1; }), 339 - 134);
}

TEST_F(KunfuMasterTest, AShotBreaksAPlainJarAndFliesOnButAGoldOneStopsIt) {
  for (const JarKind kind : {JarKind::normal, JarKind::gold}) {
    enter(2);
    dojo().createJar(100, kind);
    dojo().createProjectile({.from = {100, 220}});
    session.frames(18);
    // The comparison gives 1 for gold and 0 for normal: the gold jar outlives the hit, the plain
    // one does not. The next line is its mirror image for the shot.
    EXPECT_EQ(dojo().jarPool.liveCount(), kind == JarKind::gold);
    EXPECT_EQ(dojo().projectileNormalPool.liveCount(), kind == JarKind::normal);
    EXPECT_EQ(dojo().currentLevelData.getScore(0), kind == JarKind::normal ? 50 : 0);
    // With the 18 frames above this makes 148, more than the 134 that a jar took to become a
    // dragon in the test before, so a gold jar has had its time too.
    session.frames(130);
    EXPECT_EQ(dojo().dragonPool.liveCount(), 0);
  }
}

TEST_F(KunfuMasterTest, AJarRainIsAWaveOfRowsWithOneGapEach) {
  enter(2);
  dojo().hero().activateInvulnerability(true);
  dojo().createJarRain();
  session.until([&] { return dojo().jarPool.liveCount() > 0; });
  EXPECT_EQ(dojo().jarPool.liveCount(), 11);
  // (27.5 + 4) * 60 is 1890 frames from the first row until the wave counter moves on.
  EXPECT_NEAR(framesUntil([&] { return dojo().nCamada == 1; }), (27.5 + 4) * 60, 1);
}

TEST_F(KunfuMasterTest, EachDifficultySendsItsOwnCellsAndARainCountsLikeOne) {
  struct Case {
    int level;
    Difficulty difficulty;
    int laterWaves, cells;
  };
  // The counter starts at 0 with the first wave, so level 9 ends at 0 and still sends 12 cells on
  // easy.
  for (const Case& c : {Case{3, Difficulty::easy, 2, 6}, Case{3, Difficulty::normal, 3, 8},
                        Case{9, Difficulty::easy, 0, 12}, Case{9, Difficulty::hardcore, 0, 22},
                        Case{10, Difficulty::easy, 1, 18}, Case{10, Difficulty::normal, 1, 26}}) {
    data().difficulty = c.difficulty;
    session.level(World::KunfuMaster, c.level);
    EXPECT_EQ(cellsUntilWon(), c.cells) << c.level << " " << toText(c.difficulty);
    EXPECT_EQ(dojo().nCamada, c.laterWaves) << c.level << " " << toText(c.difficulty);
  }
}

TEST_F(KunfuMasterTest, TheBigDragonBurnsEachHalfInTurnAndGrowlsSixJarsBetween) {
  session.level(World::KunfuMaster, 10);
  playFinaleUntil([&] { return finale().burningSide().has_value(); });
  EXPECT_EQ(finale().burningSide(), Direction::left);
  EXPECT_EQ(finale().currentLevelData.getHealth(0), 3) << "the very middle is safe";
  // One unit left of the middle, 240, is already inside the burning half.
  finale().hero().x = 239;
  session.frames(1);
  EXPECT_EQ(finale().currentLevelData.getHealth(0), 2);
  EXPECT_FALSE(finale().currentLevelData.wasHitOnlyByCells);

  playFinaleUntil([&] { return finale().jarPool.liveCount() == 6; });
  std::vector<int> quarters;
  finale().jarPool.forEach(
      [&](const KunfuMasterJar& jar) { quarters.push_back(static_cast<int>(jar.x / 120)); });
  // Each quarter is 120 of the stage's 480 units wide, so a jar at x 400 falls into quarter 3. The
  // order matters: from the second jar on they step leftwards and wrap round from 0 to 3.
  EXPECT_THAT(quarters, ElementsAre(0, 3, 2, 1, 0, 3));

  playFinaleUntil([&] { return finale().burningSide().has_value(); });
  EXPECT_EQ(finale().burningSide(), Direction::right);
}

TEST_F(KunfuMasterTest, APauseHoldsTheDedeHangingOverTheFinale) {
  session.level(World::KunfuMaster, 10);
  playFinaleUntil([&] { return finale().hero().controlsEnabled; });
  std::vector<GameObject*> dede;
  finale().forEachObject([&](GameObject& object) {
    if (object.name == "dede_help") dede.push_back(&object);
  });
  // Ends the test if the object was not found, as a check on an empty list would prove nothing.
  ASSERT_EQ(dede.size(), 1U);
  expectAPauseToHold(dede);
}

TEST_F(KunfuMasterTest, TheFinaleEndsWithTheKissAndGivesTheFlamethrower) {
  session.level(World::KunfuMaster, 10);
  playFinaleUntil([&] {
    // Renewed whenever the condition is asked, so that the hero lives to see the kiss.
    finale().hero().activateInvulnerability(true);
    return finale().bigDragon().state() == KunfuMasterBigDragon::Mode::kiss;
  });
  // Still locked here, which shows that the ending itself unlocks it.
  EXPECT_FALSE(data().isPowerUpUnlocked(PowerUpId::wpFire));

  playFinaleUntil([&] { return finale().popUpEndAdded; });
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::wpFire));
  EXPECT_TRUE(data().isAchievementUnlocked("KunfuMaster_win"));
}

}  // namespace
}  // namespace game
