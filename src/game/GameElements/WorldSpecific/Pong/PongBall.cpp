/*
 * Serves the ball, turns it back at the top and bottom limits and reports goals through onScored.
 * onEnter() gives the first heading; after a goal restartPosition() puts the ball back on the
 * serve line and restartDir() takes the next of four headings. Top and bottom are tested first, so
 * a ball beyond one of them has its goal looked at in a later frame.
 */
#include "game/GameElements/WorldSpecific/Pong/PongBall.h"

#include <array>

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

constexpr double SIZE = 8;
constexpr double BASE_SPEED = 64;
constexpr double SPEED_PER_DIFFICULTY = 7.5;
constexpr double SERVE_BAND = 123;

// The four serves in turn: right and down, left and up, right and up, left and down.
constexpr std::array<Vec2, 4> HEADINGS{{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

constexpr Filter FILTER{.collisionGroup = Category::Ball,
                        .collisionMask = Category::Level,
                        .sensorGroup = Category::Axe,
                        .sensorMask = Category::BadGuys | Category::GoodGuys};

}  // namespace

PongBall::PongBall(GameState& level, int difficulty, bool wideServe)
    : WorldEnemy(level, "ball", Constants::WORLD_PROJECTILE_Z,
                 {.width = SIZE,
                  .height = SIZE,
                  .filter = FILTER,
                  // The largest elasticity, so that every bounce gives back all that it took.
                  .material = {.elasticity = 2147483647, .friction = 0, .density = 1},
                  .sensor = true,
                  .gravityScale = 0}),
      vel_(BASE_SPEED + SPEED_PER_DIFFICULTY * difficulty),
      levelX_(wideServe),
      picture_(texture("ball")) {
  picture_.alignPivot();
  view.addChild(picture_);
}

// Sets just the index, so a ball in flight keeps its course until the next serve.
void PongBall::restartRandomDir() { nextDir_ = rng().below(static_cast<int>(HEADINGS.size())); }

void PongBall::onEnter() {
  ballMarginY_ = levelX_ ? 2 * SERVE_BAND : SERVE_BAND;
  restartDir();
}

void PongBall::restartDir() {
  // Both axes get the full vel_: at difficulty 2 that is 64 + 15 = 79 each, about 112 along the
  // diagonal.
  velocity = HEADINGS.at(nextDir_) * vel_;
  nextDir_ = (nextDir_ + 1) % static_cast<int>(HEADINGS.size());
}

void PongBall::restartPosition() {
  if (!body.enabled()) return;
  setPosition({SERVE_X, TOP + rng().between(0.0, 1.0) * ballMarginY_});
  restartDir();
}

void PongBall::update(Seconds /*timeDelta*/) {
  if (y < TOP) {
    y = TOP;
    // Set, not negated, so that the ball leaves the wall whichever way it was going.
    velocity.y = vel_;
    playSound("pong_wall_hit");
  } else if (y > BOTTOM) {
    y = BOTTOM;
    velocity.y = -vel_;
    playSound("pong_wall_hit");
  } else if (x < LEFT_GOAL) {
    // Comes before the dispatch, so that listeners find an enabled ball already served again.
    restartPosition();
    onScored.dispatch(RIGHT_SIDE);
    playSound("pong_scores_lose");
  } else if (x > RIGHT_GOAL) {
    restartPosition();
    onScored.dispatch(LEFT_SIDE);
    playSound("pong_scores_win");
  }
}

}  // namespace game
