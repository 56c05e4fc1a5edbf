/*
 * Presses, moves and lifts fingers on a 200 by 100 stage and compares what the listeners hear with
 * exact lists. The first fixture logs each touch as one string of listener, finger, phase and tap
 * mark, so a single comparison checks both who heard and in which order. The second adds a button
 * and a count of its triggers to the same stage and log.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "engine/display/DisplayFixtures.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Touches : testing::Test {
  void listen(DisplayObject& object, const std::string& name) {
    object.onTouch.add(stage, [this, name](const Touch& touch) {
      // The phase is used as an index, so these words must stay in the order of the enum's values.
      constexpr std::array PHASES{"began", "moved", "stationary", "ended"};
      heard.push_back(fmt::format("{} {} {}{}", name, touch.id, PHASES[static_cast<int>(touch.phase)],
                                  touch.isTap() ? " tap" : ""));
    });
  }

  void tap(Vec2 point) {
    stage.touches.press(0, point);
    stage.touches.lift(0);
  }

  Stage stage{200, 100};
  Sprite& panel = stage.add<Sprite>();
  std::vector<std::string> heard;
};

TEST_F(Touches, GoToTheTopmostTouchableObjectEvenWhenItIsTransparentAndThenBubble) {
  listen(panel.add<Quad>(50, 50), "below");
  auto& zone = panel.add<Quad>(50, 50);
  zone.alpha = 0;
  // This quad and the next two objects lie above the zone, and each would take the touch if it
  // were not passed over.
  panel.add<Quad>(50, 50).visible = false;
  panel.add<Quad>(50, 50).setScale(0);
  auto& deaf = panel.add<Sprite>();
  deaf.touchable = false;
  deaf.add<Quad>(50, 50);
  listen(zone, "zone");
  listen(panel, "panel");

  tap({10, 10});
  // The quads span 0 to 50, and this tap at 50 adds nothing to the list: the right edge is already
  // outside.
  tap({50, 10});
  EXPECT_THAT(heard, ElementsAre("zone 0 began", "panel 0 began", "zone 0 ended tap", "panel 0 ended tap"));
}

TEST_F(Touches, EachFingerStaysWithItsTarget) {
  listen(panel.add<Quad>(100, 100), "left");
  auto& right = panel.add<Quad>(100, 100);
  right.x = 100;
  listen(right, "right");

  stage.touches.press(1, {10, 10});
  stage.touches.press(2, {110, 10});
  // Locking the panel now must not cut off fingers already down. Finger 1 also keeps its first
  // target when it moves over the right quad.
  panel.touchable = false;
  stage.touches.move(1, {150, 10});
  stage.touches.lift(1);
  stage.touches.cancelAll();
  stage.touches.move(2, {0, 0});
  // Each event reports the finger that changed first, then the other one as stationary. The last
  // move is silent because its finger was cancelled.
  EXPECT_THAT(heard,
              ElementsAre("left 1 began", "right 2 began", "left 1 stationary", "left 1 moved",
                          "right 2 stationary", "left 1 ended", "right 2 stationary", "right 2 ended"));
}

TEST_F(Touches, AncestorsStillHearTheEndOfATouchWhoseTargetDiedInItsHandler) {
  auto target = std::make_unique<Quad>(50, 50);
  panel.addChild(*target);
  target->onTouch.add(stage, [&](const Touch&) { target.reset(); });
  listen(panel, "panel");

  tap({10, 10});
  EXPECT_THAT(heard, ElementsAre("panel 0 began", "panel 0 ended"));
}

struct Buttons : Touches {
  Buttons() {
    button.setScale(5);
    button.onTriggered.add(stage, [this] { ++triggers; });
  }

  Button& button = panel.add<Button>(squaresAtlas().getTexture("red"));
  int triggers = 0;
};

TEST_F(Buttons, FireWhenTheFirstFingerLiftsOnThem) {
  stage.touches.press(1, {39, 39});
  tap({5, 5});
  EXPECT_EQ(triggers, 0);
  stage.touches.move(1, {150, 39});
  EXPECT_FALSE(button.isDown());
  stage.touches.move(1, {45, 39});
  EXPECT_TRUE(button.isDown());
  stage.touches.lift(1);
  EXPECT_EQ(triggers, 1);
  EXPECT_FALSE(button.isDown());
}

TEST_F(Buttons, DoNotFireWhenSomethingComesBetweenPressAndLift) {
  const std::map<std::string, std::function<void()>> mishaps{
      {"slid off",
       [this] {
         stage.touches.move(0, {150, 5});
       }},
      {"focus lost", [this] { stage.touches.cancelAll(); }},
      {"disabled", [this] { button.enabled = false; }},
      {"hidden", [this] { panel.visible = false; }},
      {"locked", [this] { panel.touchable = false; }},
      {"removed", [this] { panel.removeFromParent(); }},
  };
  // All rounds share one button and panel, so each must undo its mishap before the next.
  for (const auto& [name, mishap] : mishaps) {
    triggers = 0;
    stage.touches.press(0, {5, 5});
    mishap();
    stage.touches.lift(0);
    EXPECT_EQ(triggers, 0) << name;

    button.enabled = panel.visible = panel.touchable = true;
    stage.addChild(panel);
    // A plain tap must fire exactly once, which shows that the broken press left nothing behind.
    tap({5, 5});
    EXPECT_EQ(triggers, 1) << "after " << name;
  }
}

TEST_F(Buttons, ThatLockThemselvesLeaveNoTapForTheirParent) {
  button.onTriggered.add(stage, [this] { button.touchable = false; });
  listen(panel, "panel");
  tap({5, 5});
  // The end still bubbles up, but without the tap mark that a plain tap gives.
  EXPECT_THAT(heard, ElementsAre("panel 0 began", "panel 0 ended"));
}

}  // namespace
}  // namespace engine
