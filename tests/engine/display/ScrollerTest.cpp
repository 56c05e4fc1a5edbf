/*
 * Drives a scroller with simulated touches and counted frames, then checks where it comes to rest
 * and whether the cards felt a tap. Tests move a fresh Strip by scrollToPage or swipe, and time
 * passes for it only through advance on its juggler.
 */
#include <gtest/gtest.h>

#include "engine/display/Button.h"
#include "engine/display/DisplayFixtures.h"
#include "engine/display/Scroller.h"
#include "engine/display/Stage.h"

namespace engine {
namespace {

// Five buttons of 280 x 280 in a window of 640 x 360.
struct Strip {
  explicit Strip(const ScrollerOptions& options) : scroller(stage.add<Scroller>(juggler, options)) {
    for (int index = 0; index < 5; ++index) {
      auto& card = scroller.content.add<Button>(squaresAtlas().getTexture("red"));
      card.alignPivot();
      card.setScale(35);
      // A tap reaches both listeners and so counts 2, while a swipe must reach neither.
      card.onTriggered.add(stage, [this] { ++taps; });
      card.onTouch.add(stage, [this](const Touch& touch) { taps += touch.isTap() ? 1 : 0; });
    }
    scroller.layOut();
  }

  void swipe(Vec2 way, int steps) {
    const Vec2 from{320, 180};
    stage.touches.press(0, from);
    for (int step = 1; step <= steps; ++step) {
      stage.touches.move(0, from + way * step / steps);
      advance(juggler, 1);
    }
    stage.touches.lift(0);
  }

  double restingPosition() {
    advance(juggler, 90);
    EXPECT_FALSE(scroller.isScrolling());
    return scroller.scrollPosition();
  }

  // The juggler and the stage must stay declared before the scroller, whose initialiser uses both.
  Juggler juggler;
  Stage stage{640, 360};
  Scroller& scroller;
  int taps = 0;
};

// Cards lie 280 - 60 = 220 apart, the same as a page, and the padding puts the first centre at 180
// + 140 = 320, the middle of the window.
constexpr ScrollerOptions CAROUSEL{.width = 640, .height = 360, .gap = -60, .padding = 180, .pageSize = 220};
constexpr ScrollerOptions LIST{.width = 640, .height = 360, .axis = Axis::vertical};

TEST(Scroller, CentresEachPageInTurn) {
  Strip strip(CAROUSEL);
  for (const int page : {0, 2, 4}) {
    strip.scroller.scrollToPage(page);
    EXPECT_EQ(strip.scroller.content.getChildAt(page).globalBounds().center(), (Vec2{320, 180}));
  }
  strip.scroller.scrollToPage(-3, 0.5s);
  advance(strip.juggler, 29);
  EXPECT_TRUE(strip.scroller.isScrolling());
  advance(strip.juggler, 1);
  EXPECT_FALSE(strip.scroller.isScrolling());
  EXPECT_EQ(strip.scroller.scrollPosition(), 0);
}

TEST(Scroller, ASwipeEndsOnAPageAndIsNoTap) {
  // From page 1, a slow drag of 60 stays under half a page (110) and falls back, one of 130 goes
  // on, and a quick one of 30 turns the page by its speed.
  const struct {
    const char* name;
    int fromPage;
    double way;
    int steps;
    int toPage;
  } SWIPES[] = {
      {"slow and short", 1, -60, 90, 1}, {"slow and far", 1, -130, 120, 2}, {"flick", 1, -30, 4, 2},
      {"flick back", 1, 30, 4, 0},       {"past the start", 0, 200, 5, 0},  {"past the end", 4, -200, 5, 4},
  };
  for (const auto& swipe : SWIPES) {
    Strip strip(CAROUSEL);
    strip.scroller.scrollToPage(swipe.fromPage);
    strip.swipe({swipe.way, 0}, swipe.steps);
    EXPECT_EQ(strip.restingPosition(), 220 * swipe.toPage) << swipe.name;
    EXPECT_EQ(strip.taps, 0) << swipe.name;
  }
}

TEST(Scroller, ATremblingFingerStillTaps) {
  Strip strip(CAROUSEL);
  strip.swipe({4, 20}, 3);
  EXPECT_FALSE(strip.scroller.isScrolling());
  EXPECT_EQ(strip.taps, 2);
}

TEST(Scroller, NeverStaysBetweenTwoPages) {
  Strip strip(CAROUSEL);
  strip.scroller.scrollToPage(4, 1s);
  advance(strip.juggler, 5);
  strip.scroller.stopScrolling();
  // At an even pace, 5 of 60 frames would cover only about 73 of the 880, so this result also
  // depends on the easing or the settling rule.
  EXPECT_EQ(strip.restingPosition(), 220);
}

TEST(Scroller, AThrownListRollsOnUntilAFingerOrItsEndStopsIt) {
  Strip strip(LIST);
  strip.swipe({0, -100}, 10);
  const double released = strip.scroller.scrollPosition();
  advance(strip.juggler, 10);
  const double caught = strip.scroller.scrollPosition();
  EXPECT_GT(caught, released + 50);

  // A finger held still catches the rolling list, and that touch must not count as a tap.
  strip.swipe({0, 0}, 2);
  EXPECT_NEAR(strip.restingPosition(), caught, 1e-9);
  EXPECT_EQ(strip.taps, 0);

  strip.swipe({0, -170}, 2);
  EXPECT_EQ(strip.restingPosition(), 5 * 280 - 360);
}

}  // namespace
}  // namespace engine
