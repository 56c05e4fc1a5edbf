#include "game/GameElements/Clonocells/Clonocelula.h"
#include "game/GameElements/PopUps/PopUpEND.h"
#include "game/GameElements/WorldSpecific/Electronic/ElectronicArrow.h"
#include "game/Levels/ElectronicWorld/Level_001.h"
#include "game/Sandbox.h"

namespace game {
namespace {

using Tutorial = Levels::ElectronicWorld::Level_001;
using Lesson = Tutorial::Lesson;

struct TutorialTest : SandboxTest {
  Tutorial& tutorial() { return session.screen<Tutorial>(); }

  // Taps through whatever Dede says meanwhile.
  void listenUntil(const std::function<bool()>& done) {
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
      session.down(0, underArrow() + Vec2{0, size * 8.0});
      session.frames(15);
      session.up(0);
      session.frames(2);
      ASSERT_NE(tutorial().lesson(), lesson) << "layout " << layout << ", size " << size;
    }
  }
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
