#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Signal.h"
#include "engine/scene/Pool.h"
#include "engine/scene/State.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Screen;

// Logs its updates. A short-lived one kills itself in its first update and sends out the next.
struct Spark : GameObject {
  struct Params {
    int number = 0;
    bool shortLived = false;
  };

  explicit Spark(Screen& host);
  void initialize(const Params& params);
  void update(Seconds) override;

  Screen& screen;
  Params params;
};

struct Screen : State {
  Screen() : sparks(*this) {}

  Signal<> ping;
  std::vector<std::string> log;
  int built = 0;
  Pool<Spark, Screen> sparks;
};

Spark::Spark(Screen& host) : GameObject("spark", 3), screen(host) { ++screen.built; }

void Spark::initialize(const Params& given) {
  params = given;
  screen.ping.add(*this, [this] { screen.log.push_back(fmt::format("ping {}", params.number)); });
}

void Spark::update(Seconds) {
  if (params.shortLived) {
    kill = true;
    screen.sparks.get({.number = params.number + 10});
  }
  screen.log.push_back(fmt::format("update {}, live {}", params.number, screen.sparks.liveCount()));
}

TEST(Scene, APoolBuildsOnlyWhenNoneIsFreeAndTakesBackWhatIsKilledAtTheEndOfTheFrame) {
  Screen screen;
  Spark& first = screen.sparks.get({.number = 1, .shortLived = true});
  screen.update(STEP);
  // The killed spark counts until the end of the frame, and the new one is first updated in the next.
  EXPECT_THAT(screen.log, ElementsAre("update 1, live 2"));
  EXPECT_EQ(screen.sparks.liveCount(), 1);
  EXPECT_EQ(screen.built, 2);

  Spark& again = screen.sparks.get({.number = 2});
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(screen.built, 2);
  screen.log.clear();
  screen.ping.dispatch();
  screen.update(STEP);
  // What the spark listened to in its former use is forgotten.
  EXPECT_THAT(screen.log, ElementsAre("ping 11", "ping 2", "update 11, live 2", "update 2, live 2"));
}

TEST(Scene, LayersStackByNumberAndTheZoomedCameraCentresItsFocus) {
  Screen screen;
  screen.camera = {.viewport = {0, 0, 480, 360}, .focus = {100, 50}, .zoom = 2};
  GameObject& front = screen.add<GameObject>("front", 5);
  GameObject& back = screen.add<GameObject>("back", 1);
  GameObject& hud = screen.add<GameObject>("hud", 3);
  front.setPosition({100, 50});
  back.setPosition({110, 50});
  hud.setPosition({100, 0});
  hud.parallaxY = 0;
  screen.updateViews();

  EXPECT_THAT(screen.view().children(), ElementsAre(&screen.layer(1), &screen.layer(3), &screen.layer(5)));
  EXPECT_EQ(screen.camera.visibleWorld(), (Rect{-20, -40, 240, 180}));
  EXPECT_EQ(front.view.localToGlobal({}), (Vec2{240, 180}));
  EXPECT_EQ(back.view.localToGlobal({}), (Vec2{260, 180}));
  EXPECT_EQ(hud.view.localToGlobal({}), (Vec2{240, 0}));
}

TEST(Scene, LayersHeldStillKeepTheirOrderAndPlaceAndANewOneJoinsThemByNumber) {
  Screen screen;
  for (const int group : {1, 3, 5}) screen.add<GameObject>("", group).setPosition({10.0 * group, 5});
  screen.updateViews();
  const auto places = [&] {
    std::vector<Vec2> found;
    for (const int group : {1, 3, 5}) found.push_back(screen.layer(group).getChildAt(0).localToGlobal({}));
    return found;
  };
  const std::vector<Vec2> before = places();

  screen.holdStillUnder(4);
  Sprite& still = dynamic_cast<Sprite&>(screen.view().getChildAt(0));
  EXPECT_TRUE(still.heldStill());
  EXPECT_THAT(still.children(), ElementsAre(&screen.layer(1), &screen.layer(3)));
  EXPECT_THAT(screen.view().children(), ElementsAre(&still, &screen.layer(5)));
  EXPECT_EQ(places(), before);
  screen.layer(2);
  screen.layer(7);
  EXPECT_THAT(still.children(), ElementsAre(&screen.layer(1), &screen.layer(2), &screen.layer(3)));
  // A pop-up come to rest on layer 5 joins them.
  screen.holdStillThrough(5);
  EXPECT_THAT(still.children(),
              ElementsAre(&screen.layer(1), &screen.layer(2), &screen.layer(3), &screen.layer(5)));
  EXPECT_THAT(screen.view().children(), ElementsAre(&still, &screen.layer(7)));
  EXPECT_EQ(places(), before);

  screen.moveAgain();
  EXPECT_THAT(screen.view().children(), ElementsAre(&screen.layer(1), &screen.layer(2), &screen.layer(3),
                                                    &screen.layer(5), &screen.layer(7)));
  EXPECT_FALSE(still.heldStill());
  EXPECT_EQ(places(), before);
  // Once play has resumed, a pop-up that comes to rest late holds nothing.
  screen.holdStillThrough(5);
  EXPECT_FALSE(still.heldStill());
  EXPECT_EQ(&screen.view().getChildAt(0), &screen.layer(1));
}

// Under a pause only what moves on the global clock is drawn live over the kept picture; where play goes on,
// all that does not stand still is.
TEST(Scene, WhatMovesUnderAPauseIsLeftOutOfThePictureOfItsLayer) {
  Screen screen;
  screen.add<GameObject>("", 1);  // Plain.
  GameObject& bobbing = screen.add<GameObject>("", 1);
  bobbing.movesUnderPause = true;
  GameObject& fixed = screen.add<GameObject>("", 1);
  fixed.standsStill = true;
  screen.updateViews();
  const auto live = [&] {
    std::vector<bool> found;
    for (int index = 0; index < 3; ++index)
      found.push_back(screen.layer(1).getChildAt(index).movesWhileStill);
    return found;
  };
  struct Case {
    bool playGoesOn;
    std::vector<bool> live;  // Plain, bobbing, fixed.
  };
  for (const Case& pause : {Case{false, {false, true, false}}, Case{true, {true, true, false}}}) {
    screen.holdStillUnder(4, pause.playGoesOn);
    screen.updateViews();
    EXPECT_EQ(live(), pause.live) << pause.playGoesOn;
    // And so when its pop-up joins them.
    screen.holdStillThrough(6);
    screen.updateViews();
    EXPECT_EQ(live(), pause.live) << pause.playGoesOn;
    screen.moveAgain();
  }
}

}  // namespace
}  // namespace engine
