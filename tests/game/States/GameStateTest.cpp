/*
 * Drives short levels through the SandboxTest fixture and checks the rules of play: waves, clocks,
 * pauses, second chances, drops, streaks, sounds and camera shakes. A test gets a level from start
 * or open, forces a situation by calling the level's own methods, then steps frames and reads the
 * state or counts the frames until a condition holds. Frame counts stand for time at 60 to the
 * second. A later start gives a new level, but what data() holds, such as unlocked achievements,
 * carries over within a test, so the order of cases can matter. Recorded sounds are emptied by
 * reading them.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Fxs/FxSign.h"
#include "game/GameElements/HUD/HUD.h"
#include "game/GameElements/Items/PowerUp.h"
#include "game/GameElements/PopUps/PopUpCHAT.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/PopUps/PopUpUNLOCKED.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using namespace waves;
using testing::ElementsAre;

struct GameStateTest : SandboxTest {
  // Hearts go to zero first, because a hit at zero is the one that kills; the flag is handed to
  // hurtJ, and the feats of a loss depend on it.
  void killHero(bool byCell = true) {
    level().currentLevelData.setHealth(0, 0);
    hero().hurtJ(byCell);
  }
};

TEST_F(GameStateTest, LaterWavesFollowAnEmptyArenaAndTheWinComesAtTheFortyFirstEmptyFrame) {
  start({.plan = {.levelNum = 1, .cantCels = 1, .cantCamadas = 2}}).send(small(left, 0.9).after(1s));
  // The cell is sent after 1 s, which at 60 frames a second is frame 60.
  EXPECT_EQ(framesUntil([&] { return level().liveCells() == 1; }), 60);
  // Half a second with a cell still alive must ask for no further wave.
  session.frames(30);
  EXPECT_TRUE(level().wavesAsked.empty());

  // Emptying the arena is what lets the level move on; no timer is needed.
  level().destroyAllCels();
  session.until([&] { return level().nCamada == 2; });

  // Two requests, numbered from 0, in order. Nothing is alive from here on, so the count to the
  // win starts now.
  EXPECT_THAT(level().wavesAsked, ElementsAre(0, 1));
  EXPECT_EQ(framesUntil([&] { return level().state == LevelState::win; }), 41);
}

TEST_F(GameStateTest, HardOnlySpawnsAreLeftOutOfTheWaveAndItsQuotaOnEasy) {
  for (const auto& [difficulty, cells] : {std::pair{Difficulty::easy, 2}, {Difficulty::normal, 3}}) {
    // Must be set before start, so that the wave is sent under this difficulty.
    data().difficulty = difficulty;
    start().send({across(small(left), {0.1, 0.2}), big(right, 0.9).onHard()});
    session.frames(2);
    // Easy keeps the two small cells of the row and drops the big one, giving 2; normal keeps all,
    // 2 + 1 = 3. The quota and the live cells are separate counts, so both are checked.
    EXPECT_EQ(level().cantCels, cells);
    EXPECT_EQ(level().liveCells(), cells);
  }
}

TEST_F(GameStateTest, EachClockStopsUnderItsOwnConditions) {
  // One row per condition: its cause is run on a fresh level, and the two flags tell whether the
  // play clock and the spawning clock still advance afterwards.
  const struct {
    const char* name;
    std::function<void()> cause;
    bool playRuns, spawnRuns;
  } cases[] = {
      {"play", [] {}, true, true},
      {"intro", [&] { level().counter = 0; }, false, false},
      {"interlude", [&] { level().counter = -2; }, true, true},
      {"pause", [&] { level().pause(); }, false, false},
      {"paralysis", [&] { level().paralyze(); }, false, false},
      {"pause lifted over a paralysis",
       [&] {
         // A pause laid over a paralysis and then lifted must leave the paralysis in force, so
         // both clocks stay stopped.
         level().paralyze();
         level().pause();
         level().unpause();
       },
       false, false},
      {"freeze",
       [&] {
         // The freeze needs a cell in sight, or it would end after a single frame and the spawning
         // clock would run again.
         level().createCell(CellKind::mayor, {.x = 50, .y = 100});
         level().activatePowerUp(PowerUpId::freeze, 0, {});
       },
       true, false},
      {"loss", [&] { killHero(); }, true, false},
  };
  for (const auto& test : cases) {
    start();
    test.cause();
    // Read after the cause, so that time spent before it doesn't count; five frames are then
    // enough to tell a running clock from a stopped one.
    const Seconds play = level().gameJuggler.elapsedTime(), spawn = level().clonoJuggler.elapsedTime();
    session.frames(5);
    EXPECT_EQ(level().gameJuggler.elapsedTime() > play, test.playRuns) << test.name;
    EXPECT_EQ(level().clonoJuggler.elapsedTime() > spawn, test.spawnRuns) << test.name;
  }
}

TEST_F(GameStateTest, APauseBeforePlayBeginsHoldsUntilItIsLifted) {
  // The pause comes before any frame of the level has been stepped.
  open().pause();
  session.frames(120);
  // After two seconds of frames the hero still hasn't begun his entrance, so the pause has held
  // back the opening too.
  EXPECT_EQ(hero().state, HeroState::unset);

  level().unpause();
  session.until([&] { return hero().controlsEnabled; }, 300);
}

TEST_F(GameStateTest, APauseHoldsTheReadyBannerWhereItIs) {
  open();
  // The sign is created some time after opening, hence the check for its existence before its
  // visibility.
  session.until([&] { return level().sign && level().sign->visible; });
  level().pause(0s);
  // Five seconds, given to show that the banner's own timing stands still during a pause.
  session.frames(300);
  EXPECT_TRUE(level().sign->visible);
  level().unpause();
  session.until([&] { return !level().sign->visible; }, 300);
}

TEST_F(GameStateTest, AFreezeLastsItsTimeAndEndsEarlyWhenNoCellIsInSight) {
  start().createCell(CellKind::mayor, {.x = 50, .y = 100});
  level().activatePowerUp(PowerUpId::freeze, 0, {});
  // Three seconds are 180 frames; the condition is met on the one after.
  EXPECT_EQ(framesUntil([&] { return !level().celsFreezed; }), 181);

  // Without a position the cell starts out of sight, so the freeze has nothing to hold and is over
  // in one frame.
  start().createCell(CellKind::mayor);
  level().activatePowerUp(PowerUpId::freeze, 0, {});
  EXPECT_EQ(framesUntil([&] { return !level().celsFreezed; }), 1);
}

TEST_F(GameStateTest, TheSecondChanceComesOnceAndOnlyAfterTwentyFiveSeconds) {
  // The limit is strict: 25 seconds don't earn the chance, 26 do. Both deaths take 120 frames to
  // resolve, the first into the end card, the second into the pause that offers the chance.
  start().currentLevelData.secondsSurvived = 25;
  killHero();
  EXPECT_EQ(framesUntil([&] { return level().popUpEndAdded; }), 120);
  EXPECT_FALSE(level().gamePaused);

  start().currentLevelData.secondsSurvived = 26;
  killHero();
  EXPECT_EQ(framesUntil([&] { return level().gamePaused; }), 120);
  session.frames(60);
  session.tapButton("btn_play");
  // The next hit has to wait until the revived hero is back to normal and no longer hurt.
  session.until([&] { return hero().state == HeroState::normal && !hero().isHurt(); });
  // The revive hands back one heart.
  EXPECT_EQ(hearts(), 1);

  // Still the same level, whose time survived would qualify again, so it is the chance already
  // used that sends this death to the end card.
  killHero();
  session.until([&] { return level().popUpEnd->showing; }, 300);
}

TEST_F(GameStateTest, ADeclinedSecondChanceEndsTheLevelWithoutTheUsualWaits) {
  start().currentLevelData.secondsSurvived = 26;
  killHero();
  session.until([&] { return level().gamePaused; });
  // Throws away what was heard so far, so that the losing sound found below must come from the
  // refusal.
  session.takeSounds();
  level().refuseSecondChance();

  // One frame brings the sound and the next the end card, where a death without a chance waits 120
  // frames.
  session.frames(1);
  EXPECT_THAT(session.takeSounds(), testing::Contains("tobrino_lose"));
  EXPECT_FALSE(level().popUpEndAdded);
  session.frames(1);
  EXPECT_TRUE(level().popUpEndAdded);
}

// The loss is judged inside the killing hit, which must already count against the feat.
TEST_F(GameStateTest, TheEndCardWaitsLongerAfterAFinaleWhichAloneIsCleared) {
  // Level 1 shows its card 30 frames after the hero has left, level 10 after 120, and the clearing
  // sound belongs to level 10.
  for (const auto& [levelNum, wait, cleared] : {std::tuple{1, 30, false}, {10, 120, true}}) {
    start({.plan = {.levelNum = levelNum, .cantCels = 1000}});
    bool teleportedOut = false;
    // Owns the callback below and lives as long as one pass of the loop, as does the flag that the
    // callback writes to.
    const Owner listener;
    hero().onWinComplete.add(listener, [&] { teleportedOut = true; });
    session.takeSounds();
    level().win();
    session.until([&] { return teleportedOut; });
    EXPECT_EQ(std::ranges::count(session.takeSounds(), "world_cleared"), cleared ? 1 : 0) << levelNum;
    // The wait is counted from the end of the teleport, so the card mustn't be there yet.
    EXPECT_FALSE(level().popUpEndAdded);
    EXPECT_EQ(framesUntil([&] { return level().popUpEndAdded; }), wait) << levelNum;
  }
}

TEST_F(GameStateTest, TheKillingHitCountsForTheFeatsOfALoss) {
  for (const bool byCell : {true, false}) {  // In this order, since an achievement stays.
    start();
    // No frame is stepped between the hit and the checks, so the loss and its feat must both be
    // settled by the time hurtJ returns.
    killHero(byCell);
    EXPECT_EQ(level().state, LevelState::lose);
    // A death by a cell must not earn the feat; a death by something else must.
    EXPECT_EQ(data().isAchievementUnlocked("anti_special_Tetris"), !byCell) << byCell;
  }
}

TEST_F(GameStateTest, ADialogueThatEndsWhileTheHeroLiesDeadDoesNotCostHimHisControls) {
  // More than 25 seconds, so that this death offers a second chance.
  start().currentLevelData.secondsSurvived = 30;
  killHero();
  level().say({"electronic_1_01"});
  session.until([&] { return level().chatAwaitsTap(); });
  // The dialogue has a single line, so this press ends it while the hero is dead; the offer of the
  // chance follows.
  session.push(PadControl::START);
  session.until([&] { return level().gamePaused; });

  level().activateSecondChance();

  // The end of the dialogue and the revive both bear on the controls, and after the two he must
  // have them again.
  session.until([&] { return hero().controlsEnabled; }, 300);
}

TEST_F(GameStateTest, ASpecialItemTouchedJustBeforeADeathOpensItsCardAfterTheRevive) {
  start().currentLevelData.secondsSurvived = 30;
  // Placed on the hero himself, so that he touches it within the three frames before he dies.
  level().createSpecialItem(hero().position(), Drop::charge1Unlocked);
  session.frames(3);
  killHero();
  session.until([&] { return level().gamePaused; });
  // The card is held back while the second chance is on offer, so that the two never stand open
  // together.
  EXPECT_FALSE(static_cast<bool>(level().hud->popUpUnlocked));

  level().activateSecondChance();
  session.until([&] { return static_cast<bool>(level().hud->popUpUnlocked); }, 60);
  // With the card open the HUD must take touches again.
  EXPECT_TRUE(level().hud->touchable);
}

TEST_F(GameStateTest, TheDropBonusGrowsWithLossesUpToTheWorldsCap) {
  // The bonus raises the chance of a power-up and the hazard level falls as losses mount. On
  // normal, 1 loss gives 0 and level 3, 3 losses give 0.16 and level 2, 9 losses give 0.35 and
  // level 1. Easy starts at 0.2 without a loss; hardcore gives nothing even after 9.
  const struct {
    Difficulty difficulty;
    World world;
    int losses;
    double bonus;
    int hazardLevel;
  } cases[] = {
      {Difficulty::easy, World::Tetris, 0, 0.2, 2},    {Difficulty::easy, World::Tetris, 5, 0.5, 0},
      {Difficulty::normal, World::Tetris, 1, 0, 3},    {Difficulty::normal, World::Tetris, 3, 0.16, 2},
      {Difficulty::normal, World::Tetris, 9, 0.35, 1}, {Difficulty::hardcore, World::Tetris, 9, 0, 3},
  };
  for (const auto& test : cases) {
    data().difficulty = test.difficulty;
    // Passing false clears the losses left by the row before; each later call with true on the
    // same level and world adds one.
    data().updateLastLevelAndWorld(4, test.world, false);
    for (int i = 0; i < test.losses; ++i) data().updateLastLevelAndWorld(4, test.world, true);
    open({.world = test.world, .plan = {.levelNum = 4, .cantCels = 1}});
    // Compared with a tolerance, since the bonus is a floating-point value.
    EXPECT_NEAR(level().puChanceIncrease, test.bonus, 1e-9) << test.losses;
    EXPECT_EQ(level().difficulty, test.hazardLevel) << test.losses;
  }
}

TEST_F(GameStateTest, OnceALevelHasEndedOnlyABombStillBursts) {
  for (const LevelState ended : {LevelState::lose, LevelState::win}) {
    // The state is set directly, so neither ending is played out and the pools hold nothing from
    // it.
    start().state = ended;
    const Vec2 at{240, 100};
    level().createCell(CellKind::mayor);
    level().createClonocelulasMedias(at);
    level().createClonoCria({});
    level().createClonoEscupitajo(at);
    level().createClonoCruzada(at, 0);
    level().createClonoBalazo(at);
    level().createClonoLluvia(100, PI / 2);
    level().createClonoTrap(at);
    level().createClonoHielo(100);
    level().createClonoVolcan(200);
    // A second and a half, so that a spawn that comes late or after a warning would show up too.
    session.frames(90);
    // Live counts can't be negative, so a sum of zero means that each of these pools is empty.
    EXPECT_EQ(level().liveCells() + level().clonoMocoPool.liveCount() + level().clonoGotaPool.liveCount() +
                  level().clonoTrapPool.liveCount() + level().clonoHieloPool.liveCount() +
                  level().clonoVolcanPool.liveCount(),
              0);

    level().createClonoExplosion(at);
    // The bomb's burst puts 12 pieces into this pool at once, without a frame being stepped.
    EXPECT_EQ(level().clonoMocoPool.liveCount(), 12);
  }
}

TEST_F(GameStateTest, DrawnPowerUpsAreNeverUselessOrRepeated) {
  // With everything unlocked, what is missing from the drops is missing by the rules of the draw
  // and not for want of an unlock.
  for (const PowerUpId id : POWER_UPS) data().unlockPowerUp(id);
  // Four hearts are the most the record holds, so another would be useless; the shield and the
  // mini weapon below are likewise already his.
  start().currentLevelData.setHealth(0, 4);
  hero().activateShield();
  hero().changeProjectile(Weapon::mini);

  // Far more draws than there are candidates, so that each allowed one turns up and a repeat would
  // have every chance to.
  for (int i = 0; i < 300; ++i) level().createPowerUp({50, 50});

  std::vector<Drop> dropped;
  level().powerUpPool.forEach([&](const PowerUp& item) { dropped.push_back(item.id); });
  using enum Drop;
  // The match is exact: nine drops, each once. Energy, shield and mini are absent, and once the
  // nine are out further draws add no power-up.
  EXPECT_THAT(dropped, testing::UnorderedElementsAre(wpParabolic, wpContinued, invulnerability, wpFire, bomb,
                                                     wpMulti, wpMurder, wpChainer, wpHoming));
}

// A drop that names its power-up is neither drawn nor turned down, even with draws forbidden.
TEST_F(GameStateTest, ANamedPowerUpDropsWhateverTheRulesOfTheDraw) {
  for (const PowerUpId id : POWER_UPS) data().unlockPowerUp(id);
  // Forbids draws; the mini weapon already in hand makes wpMini useless as well.
  start().canAppearPowerUp = false;
  hero().changeProjectile(Weapon::mini);
  for (int i = 0; i < 20; ++i) level().createPowerUp({50, 50});
  EXPECT_EQ(level().powerUpPool.liveCount(), 0);
  // A refused draw isn't lost: all 20 calls drop a fruit instead.
  EXPECT_EQ(level().fruitPool.liveCount(), 20);

  level().createPowerUp({50, 50}, Drop::wpMini);
  // The second is a repeat of the first, and still it drops, which makes two.
  level().createPowerUp({90, 50}, Drop::wpMini);
  EXPECT_EQ(level().powerUpPool.liveCount(), 2);
}

TEST_F(GameStateTest, TheRecordCapsTheHeartsAndTellsOfADeathBeforeStoringIt) {
  CurrentLevelData& record = CurrentLevelData::getInstance();
  record.init(World::Tetris, 3, 1, 0);
  std::vector<int> heartsWhenTold;
  const Owner listener;
  // Reads the hearts from within the callback, which shows whether the new value has been stored
  // yet.
  record.onDead.add(listener, [&](int player) { heartsWhenTold.push_back(record.getHealth(player)); });

  record.setHealth(0, -5);
  record.setHealth(0, -1);
  // The first call asks for -5 and the listener still sees the 0 from init; then -1 is stored, the
  // lowest value kept, and that is what it sees the second time.
  EXPECT_THAT(heartsWhenTold, ElementsAre(0, -1));
  EXPECT_EQ(record.getHealth(0), -1);

  record.setHealth(0, 3);
  EXPECT_FALSE(data().isAchievementUnlocked("power_energy"));
  record.setHealth(0, 7);
  // Seven is cut to four, and reaching the cap earns the feat that three hearts did not.
  EXPECT_EQ(record.getHealth(0), 4);
  EXPECT_TRUE(data().isAchievementUnlocked("power_energy"));
}

TEST_F(GameStateTest, AStreakEarnsEachComboAchievementAtItsCountAndAHeldStreakNone) {
  CurrentLevelData& record = CurrentLevelData::getInstance();
  record.init(World::Tetris, 1, 2, 3);
  // Two hundred holds are twice the highest count needed, so a version that counted them would
  // earn the feat.
  for (int i = 0; i < 200; ++i) record.setCombosCountedToOne();  // As co-op Survival holds it.
  EXPECT_FALSE(data().isAchievementUnlocked("combo_1"));

  // One streak runs through all rows and never restarts: from the held 1 it is raised to 4, where
  // nothing may be earned, then to 5, which earns combo_1; from there to 19 and 20, and so on up
  // to 100.
  for (const auto& [kills, achievement] :
       {std::pair{5, "combo_1"}, {20, "combo_2"}, {50, "combo_3"}, {100, "combo_4"}}) {
    while (record.combosCounted() < kills - 1) record.addOneCombo();
    EXPECT_FALSE(data().isAchievementUnlocked(achievement)) << kills;
    record.addOneCombo();
    EXPECT_TRUE(data().isAchievementUnlocked(achievement)) << kills;
  }
}

TEST_F(GameStateTest, ASeekerTurnsToTheNearestCellInSightWithinItsReach) {
  start();
  for (const CellKind kind : {CellKind::mayor, CellKind::media, CellKind::menor})
    level().createCell(kind, {.y = 100});
  // Steps a frame with the new cells before they are gathered and moved to the places that the
  // search is tested on.
  session.frames(1);
  // One cell was made of each kind, so the kind is enough to find it again.
  std::map<CellKind, Clonocelula*> cells;
  level().forEachCell([&](Clonocelula& cell) { cells[cell.traits.kind] = &cell; });
  // The small one is as near as the big one, but of a pool that is searched first; the medium one is nearer,
  // but not yet in sight.
  cells[CellKind::mayor]->setPosition({340, 50});
  // Both 100 units from the seeker at (240, 50): the small one to the left at x 140, the big one
  // to the right at x 340. The medium one above is 54 away.
  cells[CellKind::menor]->setPosition({140, 50});
  cells[CellKind::media]->setPosition({240, -4});

  const Vec2 from{240, 50};
  // The last argument is the number of a cell to pass over; -1 passes over none.
  const auto tie = level().getAngleToNearestCell(from, 100, -1);
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->actualCell, cells[CellKind::menor]->cellN());
  // An angle of pi points left, toward the small cell.
  EXPECT_NEAR(tie->direction, PI, 1e-9);
  // With the small cell passed over, the big one is next, and the angle 0 points right.
  const auto other = level().getAngleToNearestCell(from, 100, cells[CellKind::menor]->cellN());
  ASSERT_TRUE(other);
  EXPECT_EQ(other->actualCell, cells[CellKind::mayor]->cellN());
  EXPECT_NEAR(other->direction, 0, 1e-9);
  // The reach includes its limit: 100 finds a cell at exactly 100, while 99.9 finds none.
  EXPECT_FALSE(level().getAngleToNearestCell(from, 99.9, -1));
}

TEST_F(GameStateTest, FireIsHeardOnceInAFifthOfASecondOfPlay) {
  start();
  session.takeSounds();
  // Empties the record as it counts, so each call tells of the sounds since the last one.
  const auto fireSounds = [&] {
    return std::ranges::count_if(session.takeSounds(),
                                 [](const std::string& id) { return id.starts_with("weapon_fire_"); });
  };
  // Ten shots in ten frames fall within the 12 frames of a fifth of a second, so one sound is all
  // they make.
  for (int shot = 0; shot < 10; ++shot) {
    level().createProjectile({.from = {240, 200}, .weapon = Weapon::fire});
    session.frames(1);
  }
  EXPECT_EQ(fireSounds(), 1);
  // This makes 13 frames since the sound but four since the last shot: the interval runs from the
  // last sound heard, and silent shots don't extend it.
  session.frames(3);
  level().createProjectile({.from = {240, 200}, .weapon = Weapon::fire});
  EXPECT_EQ(fireSounds(), 1);
}

TEST_F(GameStateTest, ABombAmongTwentyCellsEarnsItsAchievementEvenIfSomeShrugItOff) {
  // The lower count goes first, since the feat stays once earned.
  for (const auto& [cells, earned] : {std::pair{19, false}, {20, true}}) {
    start();
    for (int i = 0; i < cells; ++i) level().createCell(CellKind::mayor, {.y = 100});
    level().activatePowerUp(PowerUpId::bomb, 0, {});  // Cells take no hit before their first frame.
    // No frame has passed, so the cells shrug the bomb off; what counts is how many there were,
    // not how many burst.
    EXPECT_EQ(data().isAchievementUnlocked("power_bomb"), earned) << cells;
  }
}

TEST_F(GameStateTest, AStreakMultipliesTheScoreAndOutlastsItsWindowOnlyWhileItsCounterFades) {
  const CurrentLevelData& record = start().currentLevelData;
  level().addOneCombo();
  // A streak of one lapses after 102 frames, or 1.7 seconds.
  EXPECT_EQ(framesUntil([&] { return record.combosCounted() == 0; }), 102);

  for (int kill = 0; kill < 3; ++kill) {
    // The streak grows before the score is added, so the first kill already counts once.
    level().addOneCombo();
    level().addToScore(160, {}, true);
  }
  // The factor is the length of the streak: 160 x 1, x 2 and x 3, in all 960.
  EXPECT_EQ(record.getScore(0), 160 + 320 + 480);
  // Seven frames more than a single kill gets, because the counter shown for the longer streak has
  // to fade first.
  EXPECT_EQ(framesUntil([&] { return record.combosCounted() == 0; }), 109);
}

// "shoot" never pauses, and a key that can advance a dialogue or close a card does that instead.
TEST_F(GameStateTest, StartPausesUnlessADialogueWaitsAndShootNeverDoes) {
  // The flag tells the two keys apart: false is the one that shoots, true the one that may pause.
  start().pressEnterWithKeyboard(0, false);
  EXPECT_FALSE(level().gamePaused);
  level().pressEnterWithKeyboard(0, true);
  EXPECT_TRUE(level().gamePaused);
  level().pressEscapeWithKeyboard(2);
  EXPECT_FALSE(level().gamePaused);

  // Two lines, so that the key has a next one to bring on rather than ending the dialogue.
  level().say({"electronic_1_01", "electronic_1_05"});
  session.until([&] { return level().chatAwaitsTap(); });
  level().pressEscapeWithKeyboard(2);
  EXPECT_FALSE(level().gamePaused);
  EXPECT_FALSE(level().chatAwaitsTap()) << "the next line is on its way";

  // A fresh level, without the dialogue, whose item is touched at once and opens its card.
  start().createSpecialItem(hero().position(), Drop::charge1Unlocked);
  session.until([&] { return static_cast<bool>(level().hud->popUpUnlocked); }, 120);
  level().pressEnterWithKeyboard(0, false);
  EXPECT_FALSE(level().gamePaused);
  EXPECT_TRUE(level().hud->popUpUnlocked->visible) << "too young to be closed";
  // The card can't be closed yet, so the key falls through to its other use and pauses.
  level().pressEnterWithKeyboard(0, true);
  EXPECT_TRUE(level().gamePaused);
  // Lifts the pause alone; the card's own paralysis stays, and play with it.
  level().unpause();
  EXPECT_TRUE(level().gameParalyzed) << "until the card is closed";
  EXPECT_FALSE(Main::getInstance().playing);
}

TEST_F(GameStateTest, ABackgroundChangeReportsAfterItsShakeOrOnTheGlobalClockAfterTheAftershock) {
  // The 0.5 s shake is 30 frames. On the play clock the report comes then; on the global clock it
  // comes 60 frames later, after the aftershock.
  for (const auto& [clock, frames] : {std::pair{OnClock::play, 30}, {OnClock::global, 90}}) {
    bool done = false;
    start({.world = World::Electronic})
        .changeToBg(
            "bg1", "bg1", [&] { done = true; }, clock, 0.5s);
    EXPECT_EQ(framesUntil([&] { return done; }), frames);
    // By the time of the report the background must be drawn in its plain colours.
    EXPECT_EQ(level().bg->color, WHITE);
  }
}

// A shake jolts the world by whole pixels of the window, the nearest to its strength and at least one, which
// at 1920x1080 are as many as the strength asks.
class ShakeTest : public SandboxTest, public testing::WithParamInterface<platform::ScreenSize> {
 protected:
  // The window size has to reach the session as it is built, so the fixture takes it from the
  // parameter here.
  ShakeTest() : SandboxTest({.size = GetParam()}) {}
};

TEST_P(ShakeTest, JoltsTheWorldByWholePixelsOfTheWindow) {
  start();
  const engine::Vec2 rest = level().camera.focus;
  // The camera's zoom and the window's scale together turn world units into window pixels.
  const double pixelsPerUnit = level().camera.zoom * Main::getInstance().contentScale();
  for (const double strength : {0.1, 1.0, 4.0}) {
    level().shakeCam(0.2s, strength, {.showErrors = false});
    // Were a unit 2 pixels, strength 0.1 would give round(0.2) = 0, raised to 1, and strength 4
    // would give 8.
    const double wanted = std::max(1.0, std::round(strength * pixelsPerUnit));
    session.frames(1);  // The first jolt comes in the frame after.
    // Six frames after the first one stay within the 12 frames of the 0.2 s shake.
    for (int frame = 0; frame < 6; ++frame) {
      session.frames(1);
      const engine::Vec2 moved = (level().camera.focus - rest) * pixelsPerUnit;
      // Both axes are displaced in every frame looked at; the sign is free, the size is not.
      for (const double pixels : {moved.x, moved.y}) {
        EXPECT_NEAR(std::abs(pixels), wanted, 1e-6) << "strength " << strength << ", frame " << frame;
      }
    }
    session.frames(12);
    // An exact comparison: the camera must return to the very place, or repeated shakes would make
    // it drift.
    EXPECT_EQ(level().camera.focus, rest) << "after the shake";
  }
  if (GetParam().width == 1920) {
    EXPECT_DOUBLE_EQ(pixelsPerUnit, std::round(pixelsPerUnit)) << "a unit is whole pixels, as before";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShakeTest,
                         testing::Values(platform::ScreenSize{1280, 720}, platform::ScreenSize{1920, 1080}),
                         [](const auto& size) {
                           // Test names may hold letters, digits and underscores, so an x joins
                           // the two sizes, as in 1280x720.
                           return fmt::format("{}x{}", size.param.width, size.param.height);
                         });

}  // namespace
}  // namespace game
