/*
 * Plays the electronic world's first level by touch, by pad and with the hero handled directly.
 * While a test waits for a lesson or for the end, the fixture taps the chats away; a lesson is
 * then passed by holding its control for 15 frames. Three tests go on to the win, restart the
 * session and start the game up again, so the stars and unlocks they check have to outlast the run
 * that earned them.
 */
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/WorldSpecific/Electronic/ElectronicArrow.h"
#include "game/Levels/ElectronicWorld/Level_001.h"
#include "game/Levels/TutorialPlay.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Tutorial = Levels::ElectronicWorld::Level_001;
using Lesson = Tutorial::Lesson;

struct TutorialTest : SandboxTest {
  Tutorial& tutorial() { return session.screen<Tutorial>(); }

  // Taps through whatever Dede says meanwhile.
  void listenUntil(const std::function<bool()>& done) {
    // `done` runs at every step, after the tap, so a caller can also give it work to repeat, as
    // the last test does.
    session.until([&] {
      if (tutorial().chatAwaitsTap()) session.tap({640, 300});
      return done();
    });
  }
  void awaitLesson(Lesson lesson) {
    listenUntil([&] { return tutorial().lesson() == lesson; });
  }

  // The pixel under the arrow, at the height of the touch controls.
  Vec2 underArrow() {
    // The arrow's x is in stage units, 480 to the width, and a touch is in pixels, 1280 to the
    // width: an arrow at 240 gives 640. With no arrow x stays 0.
    double x = 0;
    tutorial().forEachObject([&](GameObject& object) { x = object.is<ElectronicArrow>() ? object.x : x; });
    return {x * 1280 / 480, 650};
  }
};

TEST_F(TutorialTest, TouchingWhereTheArrowPointsPassesEveryLessonInEitherLayoutAndSize) {
  for (const auto& [layout, size] : {std::pair{1, 0}, {2, 0}, {1, 6}, {2, 3}}) {
    data().controlSelected = layout;
    data().controlScale = size;
    session.level(World::Electronic, 1);
    for (const Lesson lesson : {Lesson::walkLeft, Lesson::walkRight, Lesson::shoot, Lesson::dash}) {
      awaitLesson(lesson);
      // Larger controls are touched lower, by 8 pixels a size: at 650 for size 0 and at 698 for
      // size 6.
      session.down(0, underArrow() + Vec2{0, size * 8.0});
      session.frames(15);
      session.up(0);
      session.frames(2);
      ASSERT_NE(tutorial().lesson(), lesson) << "layout " << layout << ", size " << size;
    }
  }
}

void expectTheRewardsAfterARestart(drive::Session& session) {
  session.restart();
  QuickStart::startUp();
  auto& data = GameData::getInstance();
  EXPECT_EQ(data.getLevelStars(World::Electronic, 1), 3);
  EXPECT_TRUE(data.levelSelectionUnlocked);
  EXPECT_TRUE(data.isPowerUpUnlocked(PowerUpId::wpMini));
}

TEST_F(TutorialTest, IsWonByTouchAlone) {
  session.level(World::Electronic, 1);
  playThrough(session, touchHands(session));
  expectTheRewardsAfterARestart(session);
}

TEST_F(TutorialTest, IsWonByThePadAlone) {
  std::set<PadControl> held;
  // Presses or releases only when the wanted state differs from the one in `held`, so asking twice
  // for the same state sends nothing the second time.
  const auto button = [&](PadControl control, bool on) {
    if (on == held.contains(control)) return;
    on ? session.press(control) : session.release(control);
    on ? void(held.insert(control)) : void(held.erase(control));
  };
  const Hands pad{.walk =
                      [&](int way) {
                        // Going from way -1 to 1 lets go of left before it presses right, and way
                        // 0 lets go of both.
                        button(PadControl::DPAD_LEFT, way < 0);
                        button(PadControl::DPAD_RIGHT, way > 0);
                      },
                  .shoot = [&](bool on) { button(PadControl::BUTTON_BOTTOM, on); },
                  .dash = [&](bool on) { button(PadControl::BUTTON_RIGHT, on); },
                  .answer = [&] { session.push(PadControl::BUTTON_BOTTOM); },
                  .goOn = [&] { session.push(PadControl::BUTTON_BOTTOM); }};
  session.level(World::Electronic, 1);
  playThrough(session, pad);
  expectTheRewardsAfterARestart(session);
}

TEST_F(TutorialTest, ItIsWonWithoutLosingAHeartAndItsRewardsSurviveARestart) {
  session.level(World::Electronic, 1);
  const std::pair<Lesson, PadControl> lessons[] = {{Lesson::walkLeft, PadControl::DPAD_LEFT},
                                                   {Lesson::walkRight, PadControl::DPAD_RIGHT},
                                                   {Lesson::shoot, PadControl::BUTTON_BOTTOM},
                                                   {Lesson::dash, PadControl::BUTTON_RIGHT}};
  for (const auto& [lesson, control] : lessons) {
    awaitLesson(lesson);
    session.press(control);
    session.frames(15);
    session.release(control);
    session.frames(1);
  }

  bool explainedPowerUp = false;
  // The hero is hurt at every step, so the three hearts checked below show that it costs him none.
  // `gameParalyzed` is latched, since it need not still hold when the end pop-up comes.
  listenUntil([&] {
    tutorial().hero().hurtJ(true);
    tutorial().destroyAllCels();
    explainedPowerUp = explainedPowerUp || tutorial().gameParalyzed;
    return tutorial().popUpEndAdded;
  });
  EXPECT_TRUE(explainedPowerUp);
  EXPECT_EQ(tutorial().currentLevelData.getHealth(0), 3);

  session.restart();
  QuickStart::startUp();
  EXPECT_EQ(data().getLevelStars(World::Electronic, 1), 3);
  EXPECT_TRUE(data().levelSelectionUnlocked);
  EXPECT_TRUE(data().isPowerUpUnlocked(PowerUpId::wpMini));
}

}  // namespace
}  // namespace game
