/*
 * Plays a tennis match between two paddles on top of the normal level. The paddles drop in first;
 * when the second has landed, activateItems() creates the ball and play begins. From then on
 * update() moves the paddles before the base class updates the rest. The left paddle obeys a drag,
 * the keys or the computer, in that order, and the right one is driven by the computer. Balls
 * report goals to pointScored(), and winning or losing removes them.
 */
#include "game/States/GameStates/PongGameState.h"

#include <cmath>

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/input/Input.h"
#include "game/Main.h"
#include "game/Shortcuts.h"

namespace game {
namespace {

using namespace Constants;

constexpr double PADDLE_START_Y = -10;
constexpr double BASE_PADDLE_VEL = 2.4;
constexpr double PADDLE_VEL_PER_DIFFICULTY = 0.29;
constexpr double DRIFT_SPEED = 0.5;
constexpr double REST_BAND = 10;    // Around the middle, where a drifting paddle stops.
constexpr double FOLLOW_BAND = 10;  // Around the ball, where a following paddle stops.
constexpr int DASH_COOLDOWN = frames(15);
constexpr double DRAG_EASE = 0.08;

constexpr Seconds FIRST_DROP = 1.4s;
constexpr Seconds SECOND_DROP = 1.7s;
constexpr Seconds DROP_TIME = 2.5s;
constexpr Seconds FIRST_SCORE = 2.3s;
constexpr Seconds SECOND_SCORE = 2.6s;
constexpr Seconds SCORE_FADE = 0.4s;

constexpr double SCORE_Y = 80;
constexpr double SCORE_ONE_X = 170;
constexpr double SCORE_TWO_X = 310;
constexpr double SCORE_SIZE = 50;

// What the right paddle does in a frame: the fast choices chase a ball, the slow ones return to
// the middle.
enum class Decision { none, down_slow, up_slow, down_fast, up_fast };

bool isFast(Decision decision) { return decision == Decision::down_fast || decision == Decision::up_fast; }

// Back towards the middle while the ball is away.
Decision drift(double paddleY, Decision decision) {
  // With the rest height at 151, a paddle above 141 goes down and one below 161 goes up, as y
  // grows downwards. In between, the decision passed in stands.
  if (paddleY < PongGameState::PADDLE_REST_Y - REST_BAND) return Decision::down_slow;
  if (paddleY > PongGameState::PADDLE_REST_Y + REST_BAND) return Decision::up_slow;
  return decision;
}

// Within 10 of the ball's height the decision passed in is kept, which stops the paddle from
// trembling around the ball and lets an earlier choice survive.
Decision follow(double paddleY, double ballY, Decision decision) {
  if (paddleY < ballY - FOLLOW_BAND) return Decision::down_fast;
  if (paddleY > ballY + FOLLOW_BAND) return Decision::up_fast;
  return decision;
}

}  // namespace

PongGameState::PongGameState(const LevelPlan& plan) : GameState(World::Pong, Main::cantPlayers, plan) {}

void PongGameState::initialize() {
  GameState::initialize();
  PongBall::restartRandomDir();
  // At difficulty 5 this gives 2.4 + 1.45 = 3.85.
  paddleVel = BASE_PADDLE_VEL + PADDLE_VEL_PER_DIFFICULTY * difficulty;
  // Both paddles start above the stage, and dropPaddlesIn() brings them down.
  paddleOne = &add<PongPaddle>(*this, Vec2{PADDLE_ONE_X, PADDLE_START_Y});
  paddleTwo = &add<PongPaddle>(*this, Vec2{PADDLE_TWO_X, PADDLE_START_Y});
  createScores();
  createTouchZone();
  dropPaddlesIn();
}

void PongGameState::createScores() {
  GameObject& scores = add<GameObject>("scoreWorld", OVERBG_Z);
  const auto field = [&](double x) {
    auto& text = scores.view.add<TextField>(
        200, 60, "0", TextFormat{.font = FONT_PONG, .size = SCORE_SIZE, .color = FONT_WHITE});
    text.alignPivot();
    text.setPosition(x, SCORE_Y);
    // The scores stay invisible until dropPaddlesIn() fades them in.
    text.alpha = 0;
    return &text;
  };
  scoreTextFieldOne = field(SCORE_ONE_X);
  scoreTextFieldTwo = field(SCORE_TWO_X);
}

// An invisible strip along the left edge, a quarter of the screen wide, through which the left
// paddle can be dragged. Nothing listens to it until activateItems() runs in a finale.
void PongGameState::createTouchZone() {
  GameObject& zone = add<GameObject>("paddleWorld", ARCADE_Z);
  zone.touchable = true;
  paddleTouchZone_ = &zone.view.add<Quad>(0.25 * Main::SCREEN_WIDTH, STAGE_HEIGHT_COMPLETE);
  paddleTouchZone_->alignPivot(HAlign::left, VAlign::center);
  paddleTouchZone_->setPosition(0, Main::SCREEN_CENTER.y);
  paddleTouchZone_->alpha = 0;
}

void PongGameState::dropPaddlesIn() {
  // Chance picks which side drops first, and the scores follow the same order. The second drop
  // ends at 4.2 seconds (1.7 + 2.5), after the first at 3.9, so its completion means that both
  // paddles are in place.
  const bool leftFirst = rng().chance(0.5);
  PongPaddle& first = leftFirst ? *paddleOne : *paddleTwo;
  PongPaddle& second = leftFirst ? *paddleTwo : *paddleOne;
  gameJuggler.tween(first, DROP_TIME, Ease::easeOutElastic).to(first.y, PADDLE_REST_Y).delay(FIRST_DROP);
  gameJuggler.tween(second, DROP_TIME, Ease::easeOutElastic)
      .to(second.y, PADDLE_REST_Y)
      .delay(SECOND_DROP)
      .onComplete([this] { initialAnimEnded(); });
  TextField& firstScore = leftFirst ? *scoreTextFieldOne : *scoreTextFieldTwo;
  TextField& secondScore = leftFirst ? *scoreTextFieldTwo : *scoreTextFieldOne;
  gameJuggler.tween(*this, SCORE_FADE, Ease::easeInBounce).to(firstScore.alpha, 1).delay(FIRST_SCORE);
  gameJuggler.tween(*this, SCORE_FADE, Ease::easeInBounce).to(secondScore.alpha, 1).delay(SECOND_SCORE);
}

void PongGameState::activateItems() {
  itemsActive = true;
  paddleOne->active = paddleTwo->active = true;
  // The flag keeps a repeated call from adding the listener twice, which would handle each touch
  // twice.
  if (isFinale() && !listensToTouches_) {
    listensToTouches_ = true;
    paddleTouchZone_->onTouch.add(*this, [this](const Touch& touch) { paddleOneTouched(touch); });
  }
  ballCreated = true;
  ball = &createBall();
}

void PongGameState::createExtraBall() { extraBalls.push_back(&createBall()); }

// Shared by the main ball and the extra ones, so a goal by any of them counts in the same score.
// The last constructor argument is true only in a finale with one player.
PongBall& PongGameState::createBall() {
  auto& made = add<PongBall>(*this, difficulty, isFinale() && cantPlayers == 1);
  made.restartPosition();
  made.onScored.add(*this, [this](int side) { pointScored(side); });
  return made;
}

std::vector<const PongBall*> PongGameState::balls() const {
  std::vector<const PongBall*> all;
  if (ball) all.push_back(ball);
  all.insert(all.end(), extraBalls.begin(), extraBalls.end());
  return all;
}

// The side passed in is the one that scores: LEFT_SIDE raises scoreOne and the right paddle takes
// the loss. worldFeatHolds() compares these two totals.
void PongGameState::pointScored(int side) {
  if (side == PongBall::LEFT_SIDE) {
    scoreTextFieldOne->text = std::to_string(++scoreOne);
    paddleTwo->lostPoint();
  } else {
    scoreTextFieldTwo->text = std::to_string(++scoreTwo);
    paddleOne->lostPoint();
  }
}

// Clearing ballCreated stops update() from calling movePaddles(), which reads through ball without
// a null test. The pointers are dropped as soon as the balls are marked, so nothing here follows
// them afterwards. The cast only undoes the const that balls() adds.
void PongGameState::destroyBalls() {
  ballCreated = false;
  for (const PongBall* each : balls()) const_cast<PongBall*>(each)->kill = true;
  ball = nullptr;
  extraBalls.clear();
}

void PongGameState::win(bool makeTobrinoWin) {
  destroyBalls();
  GameState::win(makeTobrinoWin);
}

// Only the height of the touch is stored; movePaddleOne() does the moving, once a frame. A
// movement that did not begin in the strip is ignored.
void PongGameState::paddleOneTouched(const Touch& touch) {
  if (touch.phase == TouchPhase::began) {
    paddleOneBeingDragged = true;
    touchPosY_ = touch.position.y;
  } else if (touch.phase == TouchPhase::ended) {
    paddleOneBeingDragged = false;
  } else if (paddleOneBeingDragged) {
    touchPosY_ = touch.position.y;
  }
}

void PongGameState::destroy() {
  if (paddleTouchZone_) paddleTouchZone_->onTouch.remove(*this);
  GameState::destroy();
}

void PongGameState::update(Seconds timeDelta) {
  if (inPlay() && itemsActive && ballCreated && counter < 0) movePaddles();
  GameState::update(timeDelta);
}

void PongGameState::movePaddles() {
  ++contToPaddleDash_;
  // This must run before the test below, because it sets paddleOneBeingMoved for this frame; a
  // held key thus overrides the computer.
  movePaddleOne();
  if (paddleOneAutomated && !paddleOneBeingDragged && !paddleOneBeingMoved) drivePaddleOne();
  drivePaddleTwo();
}

bool PongGameState::dashStarted(Action action) const {
  // The cooldown is counted in calls of movePaddles() and starts at 0, so the first dash has to
  // wait for it too. An automated paddle never dashes from here.
  return !paddleOneAutomated && actions().started(action, 0) && contToPaddleDash_ >= DASH_COOLDOWN;
}

void PongGameState::movePaddleOne() {
  if (paddleOneBeingDragged) {
    // Each frame covers 8% of the remaining distance: from 100 towards a touch at 200 the paddle
    // goes to 108, then to 115.36.
    paddleOne->y = (1 - DRAG_EASE) * paddleOne->y + DRAG_EASE * touchPosY_;
    return;
  }
  // Assumed true until the last branch finds no input. Dashes are tested before the held
  // directions, so a dash wins when both are pressed.
  paddleOneBeingMoved = true;
  if (dashStarted(Action::dash_back)) {
    contToPaddleDash_ = 0;
    paddleOne->dash();
  } else if (dashStarted(Action::dash_left)) {
    contToPaddleDash_ = 0;
    paddleOne->dash(false);
  } else if (dashStarted(Action::dash_right)) {
    contToPaddleDash_ = 0;
    paddleOne->dash(true);
  } else if (actions().isOn(Action::up, 0)) {
    paddleOne->moveUp(true);
  } else if (actions().isOn(Action::down, 0)) {
    paddleOne->moveDown(true);
  } else {
    paddleOneBeingMoved = false;
    paddleOne->stayIdle();
  }
}

// The computer watches the main ball only.
void PongGameState::drivePaddleOne() {
  const double step = perFrame(paddleVel);
  // A negative x velocity means that the ball is coming to this side. Otherwise the paddle drifts
  // slowly until it is within 10 of its rest height.
  if (ball->velocity.x < 0) {
    if (paddleOne->y < ball->y - FOLLOW_BAND) {
      paddleOne->y += step;
    } else if (paddleOne->y > ball->y + FOLLOW_BAND) {
      paddleOne->y -= step;
    }
  } else if (paddleOne->y < PADDLE_REST_Y - REST_BAND) {
    paddleOne->y += perFrame(DRIFT_SPEED);
  } else if (paddleOne->y > PADDLE_REST_Y + REST_BAND) {
    paddleOne->y -= perFrame(DRIFT_SPEED);
  }
}

// It follows the ball that is farthest on its way to it, and drifts back to the middle while none comes.
void PongGameState::drivePaddleTwo() {
  const double paddleY = paddleTwo->y;
  // The main ball gives the first decision, and the extra ones may then replace it.
  Decision decision =
      ball->velocity.x < 0 ? drift(paddleY, Decision::none) : follow(paddleY, ball->y, Decision::none);
  double farthestX = ball->x;
  for (const PongBall* extra : extraBalls) {
    if (!isFast(decision) && extra->velocity.x < 0) {
      decision = drift(paddleY, decision);
    } else if (extra->x > farthestX) {
      // With the main ball at x 200 and an extra one at 300, both heading right, the extra one's
      // height decides, and the next ball must be beyond 300 to take over.
      decision = follow(paddleY, extra->y, decision);
      farthestX = extra->x;
    }
  }
  // A chase uses paddleVel, which grows with difficulty, while the drift keeps its fixed slow
  // speed.
  switch (decision) {
    case Decision::down_fast: paddleTwo->y += perFrame(paddleVel); return paddleTwo->moveDown();
    case Decision::up_fast: paddleTwo->y -= perFrame(paddleVel); return paddleTwo->moveUp();
    case Decision::down_slow: paddleTwo->y += perFrame(DRIFT_SPEED); return paddleTwo->moveDown();
    case Decision::up_slow: paddleTwo->y -= perFrame(DRIFT_SPEED); return paddleTwo->moveUp();
    case Decision::none: return;
  }
}

}  // namespace game
