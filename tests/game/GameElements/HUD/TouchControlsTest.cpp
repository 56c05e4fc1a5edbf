#include <gmock/gmock.h>

#include "game/Constants.h"
#include "game/GameElements/HUD/OverlayTest.h"

namespace game {
namespace {

struct TouchControlsTest : OverlayTest {
  using OverlayTest::OverlayTest;

  [[nodiscard]] std::vector<Action> held() const {
    std::vector<Action> on;
    for (const Action action : {Action::left, Action::right, Action::shoot, Action::dash_back}) {
      if (session.app().input.isOn(action, 0)) on.push_back(action);
    }
    return on;
  }

  std::vector<Action> heldByTouchAt(Vec2 inArena) { return heldByTouchAtPixel(pixelOf(inArena)); }

  // What a finger put down there switches on. It is lifted again, and the next finger finds all off.
  std::vector<Action> heldByTouchAtPixel(Vec2 pixel) {
    session.down(0, pixel);
    std::vector<Action> on = held();
    session.up(0);
    session.frames(3);
    return on;
  }
};

TEST_F(TouchControlsTest, ZonesFollowTheSavedLayoutAndSize) {
  using enum Action;
  const struct {
    int layout, size;
    double x;
    std::vector<Action> expected;
  } cases[] = {
      {1, 0, 93, {left}},       {1, 0, 95, {right}},  {1, 0, 187, {right}},     {1, 0, 190, {}},
      {1, 0, 385, {dash_back}}, {1, 0, 387, {shoot}}, {2, 0, 93, {shoot}},      {2, 0, 95, {dash_back}},
      {2, 0, 385, {left}},      {2, 0, 387, {right}}, {1, 5, 46, {left}},       {1, 5, 48, {right}},
      {1, 5, 96, {}},           {1, 5, 434, {shoot}}, {1, 5, 432, {dash_back}},
  };
  this->start();
  for (const auto& [layout, size, x, expected] : cases) {
    data().controlSelected = layout;
    data().controlScale = size;
    hud().resizeControls();
    EXPECT_EQ(heldByTouchAt({x, 250}), expected) << "layout " << layout << ", size " << size << ", x " << x;
  }
}

// The arena keeps its shape and the screen's margins grow, so each shape of screen puts the zones and the
// hints elsewhere in the window: a finger on a hint does what it shows, and one at the screen's far edge
// does what the outer hint shows.
class TouchZonesOnScreensTest : public TouchControlsTest,
                                public testing::WithParamInterface<platform::ScreenSize> {
 protected:
  TouchZonesOnScreensTest() : TouchControlsTest({.size = GetParam()}) {}

  // The window's pixels that a hint covers: the nth with that picture.
  [[nodiscard]] Rect hint(std::string_view picture, int nth = 0) const {
    for (const Image* image : session.app().stage.findVisible<Image>()) {
      if (image->texture.name() != picture || nth-- > 0) continue;
      const Rect bounds = image->globalBounds();
      const Vec2 from = session.app().stage.toWindow({bounds.x, bounds.y});
      const Vec2 to = session.app().stage.toWindow({bounds.right(), bounds.bottom()});
      return {from.x, from.y, to.x - from.x, to.y - from.y};
    }
    ADD_FAILURE() << "no " << picture;
    return {};
  }
};

TEST_P(TouchZonesOnScreensTest, AFingerDoesWhatTheHintUnderItShowsAndTheFarEdgesDoTheOuterOnes) {
  using enum Action;
  for (const int layout : {1, 2}) {
    data().controlSelected = layout;
    this->start();
    session.frames(4 * 60);  // The hints have come in.
    const int width = GetParam().width;
    const Rect arrowL = hint("move_off", 0);
    const Rect arrowR = hint("move_off", 1);
    const Rect fire = hint("shoot_off");
    const Rect dash = hint("dash_off");
    ASSERT_LT(arrowL.right(), arrowR.right());
    const double y = arrowL.y + arrowL.height / 2;
    const std::vector<Action> atLeftEdge = layout == 1 ? std::vector{left} : std::vector{shoot};
    const std::vector<Action> atRightEdge = layout == 1 ? std::vector{shoot} : std::vector{right};
    const struct {
      double x;
      std::vector<Action> expected;
    } cases[] = {
        {1, atLeftEdge},
        {width - 2.0, atRightEdge},
        {arrowL.x + arrowL.width / 2, {left}},
        {arrowR.x - 2, {left}},
        {arrowR.x + 2, {right}},
        {arrowR.x + arrowR.width / 2, {right}},
        {fire.x + fire.width / 2, {shoot}},
        {dash.x + dash.width / 2, {dash_back}},
        {pixelOf({Constants::STAGE_WIDTH / 2, 0}).x, {}},
    };
    for (const auto& [x, expected] : cases) {
      EXPECT_EQ(heldByTouchAtPixel({x, y}), expected) << "layout " << layout << ", pixel " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchZonesOnScreensTest,
                         testing::Values(platform::ScreenSize{1280, 720}, platform::ScreenSize{2532, 1170},
                                         platform::ScreenSize{1024, 768}, platform::ScreenSize{2520, 1080}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

// The page hands the game what came between two of its frames all at once: a finger that came and went
// in between still shoots, or takes a step, once.
TEST_F(TouchControlsTest, AFingerThatComesAndGoesBetweenTwoFramesStillCounts) {
  start();
  session.takeSounds();
  session.down(0, pixelOf({450, 250}));
  session.up(0);
  session.frames(1);
  EXPECT_THAT(session.takeSounds(), Contains("weapon_normal"));

  const double x = hero().x;
  session.down(0, pixelOf({30, 250}));
  session.up(0);
  session.frames(1);
  EXPECT_LT(hero().velocity.x, 0);
  session.frames(1);
  EXPECT_LT(hero().x, x);
  session.frames(10);
  EXPECT_THAT(held(), IsEmpty());
}

TEST_F(TouchControlsTest, EachFingerSteersByItsXUntilItLiftsEvenOutsideItsZone) {
  start();
  session.down(0, pixelOf({30, 250}));
  session.down(1, pixelOf({450, 250}));
  EXPECT_THAT(held(), ElementsAre(Action::left, Action::shoot));

  session.frames(2);
  session.move(0, pixelOf({240, 30}));
  EXPECT_THAT(held(), ElementsAre(Action::right, Action::shoot));
  EXPECT_FALSE(session.app().input.started(Action::shoot)) << "a resting finger pressed again";

  session.frames(1);
  hud().touchable = false;  // As when a dialogue begins.
  session.up(0);
  session.up(1);
  session.frames(2);
  EXPECT_THAT(held(), IsEmpty());
}

TEST_F(TouchControlsTest, AHighlightFadesAtItsFirstUseUnlessItIsHeld) {
  start();
  hud().shootTouchable = false;
  heldByTouchAt({30, 250});
  heldByTouchAt({450, 250});
  session.frames(180);
  EXPECT_THAT(pictures("move_"), ElementsAre("move_off", "move_off"));
  EXPECT_THAT(pictures("shoot_"), ElementsAre("shoot_off", "shoot_on", "shoot_icon"));

  hud().shootTouchable = true;
  session.push(PadControl::BUTTON_BOTTOM);
  session.frames(121);
  EXPECT_THAT(pictures("dash_"), ElementsAre("dash_off"));
}

TEST_F(TouchControlsTest, LockedControlsLeaveThePauseButtonAndItsMarginWorking) {
  start();
  hud().makeControlsUntouchable();
  EXPECT_THAT(heldByTouchAt({30, 250}), IsEmpty());

  // Its picture begins at x 448.
  session.tap(pixelOf({440, 32}));
  EXPECT_FALSE(level().gamePaused);
  session.tap(pixelOf({441, 32}));
  EXPECT_TRUE(level().gamePaused);
}

// Once the highlights have faded, what stays over the hero's lane is faint: the hero and the cells show
// through it everywhere, though it can still be seen.
TEST_F(TouchControlsTest, TheHintsThatStayAreFaintOutlinesThatPlayShowsThrough) {
  constexpr int HIDDEN = 64;  // A change of a quarter of a channel or more would hide what lies under it.
  start();
  hud().hideControlArrows();
  hud().hideControlShoot();
  session.frames(5 * 60);
  const platform::Bitmap shown = session.picture();
  hud().makeControlsUnvisible();
  const platform::Bitmap bare = session.picture();
  hud().makeControlsVisible();

  // Where the four of them stand, in the window.
  Vec2 from{1e9, 1e9};
  Vec2 to{-1e9, -1e9};
  for (const Image* image : session.app().stage.findVisible<Image>()) {
    if (!image->texture.name().ends_with("_off")) continue;
    const Rect bounds = image->globalBounds();
    from = {std::min(from.x, bounds.x), std::min(from.y, bounds.y)};
    to = {std::max(to.x, bounds.right()), std::max(to.y, bounds.bottom())};
  }
  from = session.app().stage.toWindow(from);
  to = session.app().stage.toWindow(to);
  const int top = std::max(0, static_cast<int>(from.y));
  const int bottom = std::min(shown.height, static_cast<int>(to.y));
  const int left = std::max(0, static_cast<int>(from.x));
  const int right = std::min(shown.width, static_cast<int>(to.x));
  ASSERT_GT(bottom - top, 0);
  int changed = 0;
  int hidden = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const platform::Rgba a = shown.at(x, y);
      const platform::Rgba b = bare.at(x, y);
      const int change =
          std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
      changed += change > 8;
      hidden += change >= HIDDEN;
    }
  }
  const int lane = (bottom - top) * (right - left);
  EXPECT_GT(changed, lane / 100) << "the outlines are there";
  EXPECT_LT(hidden, lane / 1000) << "nothing in the lane is covered";
}

}  // namespace
}  // namespace game
