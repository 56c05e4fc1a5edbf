/*
 * Lets the bot play in a sandbox level and checks its foresight, its play in each mode and the
 * spawn commands that set up the scenes. A test starts a level, spawns what it needs by command,
 * switches the bot on and runs frames until a condition holds. Time limits are given in frames, as
 * seconds times STEPS_PER_SECOND, so they don't depend on the speed of the machine.
 */
#include <gmock/gmock.h>

#include "drive/Autopilot.h"
#include "drive/Sight.h"
#include "drive/Spawn.h"
#include "drive/bot/Eyes.h"
#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/Platforms/Platform_Level.h"
#include "game/Sandbox.h"

namespace drive {
namespace {

using namespace game;

struct BotTest : SandboxTest {
  void spawnAll(std::initializer_list<const char*> commands) {
    for (const char* command : commands) spawn(level(), command);
  }
};

TEST_F(BotTest, ItForeseesACellThroughWallsPlatformsAndBounces) {
  start();
  hero().activateInvulnerability(true);
  hero().x = 10;
  level().add<Platform_Level>(level(), "platform", Vec2{300, 200}, 80, 20);
  for (const char* command :
       {"ClonocelulaMayor x=420", "ClonocelulaMedia x=270", "ClonocelulaMenor x=100 y=200"}) {
    spawn(level(), command);
    session.frames(20);
    Eyes eyes(level(), hero());
    const Thing foreseen = eyes.look(1).things.at(0);
    // The forecast is made once and then compared with the real cell one frame at a time: after n
    // more frames the cell must be within 3 units of at(n) on both axes. Looking again inside the
    // loop would hide errors that build up.
    for (int frame = 1; frame < FORESIGHT; ++frame) {
      session.frames(1);
      const Vec2 error = foreseen.object->position() - foreseen.at(frame);
      ASSERT_LT(std::abs(error.x), 3) << command << ", frame " << frame;
      ASSERT_LT(std::abs(error.y), 3) << command << ", frame " << frame;
    }
    // The cell has to go before the next one is spawned, since the loop takes the first thing that
    // the eyes report.
    foreseen.object->kill = true;
  }
}

TEST_F(BotTest, UnaidedItClearsACrowdWithoutAScratch) {
  start();
  spawnAll({"ClonocelulaMayor x=60", "ClonocelulaMayor x=400 rank=soldier direction=left",
            "ClonoEscupidora x=150", "ClonoVolcanica x=330"});
  session.bot(BotMode::fair);
  session.until([&] { return level().liveCells() == 0; }, 60 * STEPS_PER_SECOND);
  EXPECT_EQ(session.autopilot()->hits(), 0);
}

TEST_F(BotTest, ItFetchesASpecialItemFromBehindTheIceAndClosesItsCard) {
  start();
  spawnAll({"PowerUp id=charge1Unlocked x=14", "ClonoHielo x=120"});
  session.bot(BotMode::fair);
  // Getting the item isn't enough: the game must also be running again, which it isn't while
  // gameParalyzed is set.
  session.until([&] { return data().charge1Unlocked && !level().gameParalyzed; }, 15 * STEPS_PER_SECOND);
}

TEST_F(BotTest, OnlyTheFairBotGoesWithoutHelp) {
  data().difficulty = Difficulty::hardcore;
  for (const BotMode mode : {BotMode::fair, BotMode::undying}) {
    start();
    session.bot(mode);
    for (int blows = 0; blows < 6;) {
      session.frames(1);
      // A turn counts when the blow lands or when the level is already out of play. The second
      // part lets the loop end for a bot that has lost, where blows may no longer land.
      blows += hero().hurtJ(true) || !level().inPlay() ? 1 : 0;
    }
    EXPECT_EQ(level().inPlay(), mode == BotMode::undying);
  }
}

TEST_F(BotTest, TheRevivedBotDiesOnceAndTakesTheSecondChance) {
  start();
  session.bot(BotMode::revived);
  EXPECT_GT(framesUntil([&] { return level().state == LevelState::lose; }), 20 * STEPS_PER_SECOND);
  // The cell is spawned after play has resumed and the hero can be steered, so the bot is able to
  // answer it from its first frame.
  session.until([&] { return level().inPlay() && hero().controlsEnabled; }, 10 * STEPS_PER_SECOND);

  spawn(level(), "ClonocelulaMayor");
  session.until([&] { return level().liveCells() == 0; });
  EXPECT_TRUE(level().inPlay());
  // The loss before the second chance must not show up among the hits.
  EXPECT_EQ(session.autopilot()->hits(), 0);
}

TEST_F(BotTest, SpawnMakesTheClassThatItNamesOutsideTheQuota) {
  start({.plan = {.levelNum = 1, .cantCels = 1}});
  for (const std::string name :
       {"ClonocelulaMayor", "ClonocelulaMedia", "ClonocelulaMenor", "ClonoMadre", "ClonoEscupidora",
        "ClonoCruz", "ClonoCanion", "ClonoBomba", "ClonoHielera", "ClonoVolcanica", "ClonoMoco", "ClonoGota",
        "ClonoTrap", "ClonoHielo", "ClonoVolcan", "PowerUp", "Fruit"}) {
    spawn(level(), name + " x=100");
    EXPECT_THAT(objectsInPlay(session.app()),
                testing::Contains(testing::Field(&SeenObject::className, name)));
  }
  // Seventeen objects have been spawned in a level planned for one cell, and neither count may
  // have moved, or the level's own supply of cells would change.
  EXPECT_EQ(level().nCels, 0);
  EXPECT_EQ(level().cantCels, 1);

  // The wrong commands cover an unknown class, an argument without = or without a value, an
  // unknown argument, a number out of range, and an id and a rank that don't exist.
  for (const char* wrong : {"Teapot", "Fruit x", "Fruit x=", "Fruit z=1", "Fruit fruitN=34", "PowerUp id=any",
                            "ClonocelulaMayor rank=king"}) {
    EXPECT_THROW(spawn(level(), wrong), Error) << wrong;
  }
}

}  // namespace
}  // namespace drive
