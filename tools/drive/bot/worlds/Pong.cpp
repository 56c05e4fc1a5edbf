// Paddle Court: the ball bounces off the top and the bottom of the court and off the paddles' faces. In the
// finale the bot is the left paddle, and meets each ball where it will cross its face.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "drive/bot/WorldRules.h"
#include "game/Levels/PongWorld/Level_010.h"

namespace drive {
namespace {

using engine::Action;
using engine::Vec2;
using game::PongBall;
using game::PongGameState;
using game::PongPaddle;
using Finale = game::Levels::PongWorld::Level_010;

constexpr double BALL_HALF = 4;
constexpr double PADDLE_HALF_WIDTH = 5;
constexpr double LEFT_FACE = PongGameState::PADDLE_ONE_X + PADDLE_HALF_WIDTH + BALL_HALF;
constexpr double RIGHT_FACE = PongGameState::PADDLE_TWO_X - PADDLE_HALF_WIDTH - BALL_HALF;
constexpr double AIM_BAND = 10;  // The paddle holds still this close to where the ball will be.
constexpr double DASH_GAP = 70;  // Farther than this, a dash helps.
constexpr int DASH_LATER = 40;   // Frames: a ball due later than this leaves time to walk there.
// The bounces give back all that they take, so a rally that both paddles keep returning never ends. After
// this many frames without a goal the bot lets a ball by, and the serve that follows starts afresh.
constexpr int LONGEST_RALLY = 40 * 60;
constexpr double MISS_BY = 90;

// Folds a height into the court, as the ball's bounces off the top and the bottom do.
double fold(double y) {
  const double span = PongBall::BOTTOM - PongBall::TOP;
  double folded = std::fmod(y - PongBall::TOP, 2 * span);
  if (folded < 0) folded += 2 * span;
  return PongBall::TOP + (folded > span ? 2 * span - folded : folded);
}

// Where a ball will be in each frame, bouncing off both faces.
void foreseeBall(const PongBall& ball, Thing& thing) {
  Vec2 at = ball.position();
  Vec2 stride = ball.velocity * PHYSICS_STEP;
  for (int frame = 0; frame < FORESIGHT; ++frame) {
    thing.path[frame] = {at.x, fold(at.y)};
    at += stride;
    if ((at.x < LEFT_FACE && stride.x < 0) || (at.x > RIGHT_FACE && stride.x > 0)) stride.x = -stride.x;
  }
}

struct Arrival {
  double y;
  int frames;
};

// The first ball to reach the left face, where and when.
std::optional<Arrival> nextArrival(const PongGameState& court) {
  std::optional<Arrival> first;
  for (const PongBall* ball : court.balls()) {
    const double stride = ball->velocity.x * PHYSICS_STEP;
    if (stride >= 0) continue;
    const double frames = (ball->x - LEFT_FACE) / -stride;
    const double y = fold(ball->y + ball->velocity.y * PHYSICS_STEP * frames);
    if (!first || frames < first->frames) first = Arrival{y, static_cast<int>(frames)};
  }
  return first;
}

class PongRules final : public WorldRules {
 public:
  void read(const game::GameState& /*level*/, Scene& scene) override {
    scene.forEach<PongBall>([](const PongBall& ball, Thing& thing) { foreseeBall(ball, thing); });
  }

  bool takeOver(const game::GameState& level, Controls& controls) override {
    const auto* finale = dynamic_cast<const Finale*>(&level);
    if (!finale) return false;
    if (finale->matchStarted && finale->itemsActive) steer(*finale, controls);
    return true;
  }

 private:
  void steer(const Finale& finale, Controls& controls) {
    const int goals = finale.scoreOne + finale.scoreTwo;
    if (std::exchange(goals_, goals) != goals) rally_ = 0;
    const bool letBy = ++rally_ > LONGEST_RALLY;

    const PongPaddle& paddle = *finale.paddleOne;
    const std::optional<Arrival> arrival = nextArrival(finale);
    double target = arrival ? arrival->y : PongGameState::PADDLE_REST_Y;
    if (arrival && letBy) target += target < PongGameState::PADDLE_REST_Y ? MISS_BY : -MISS_BY;
    const double gap = target - paddle.y;
    if (std::abs(gap) <= AIM_BAND) return;
    if (arrival && std::abs(gap) > DASH_GAP && arrival->frames < DASH_LATER) {
      controls.tap(gap > 0 ? Action::dash_right : Action::dash_left);
    }
    controls.hold(gap > 0 ? Action::down : Action::up);
  }

  int goals_ = 0;
  int rally_ = 0;  // Frames since the last goal.
};

}  // namespace

std::unique_ptr<WorldRules> rulesOfPong() { return std::make_unique<PongRules>(); }

}  // namespace drive
