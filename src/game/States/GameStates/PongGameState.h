// Paddle Court: two paddles play tennis across the arena while the hero fights the cells on the floor. The
// ball is one more hazard, and hits the cells it crosses; the match score glows behind the action.
#pragma once

#include <vector>

#include "engine/input/Action.h"
#include "game/GameElements/WorldSpecific/Pong/PongBall.h"
#include "game/GameElements/WorldSpecific/Pong/PongPaddle.h"
#include "game/States/GameState.h"

namespace engine {
class Quad;
class TextField;
}  // namespace engine

namespace game {

class PongGameState : public GameState {
 public:
  static constexpr double PADDLE_ONE_X = 18;
  static constexpr double PADDLE_TWO_X = 462;
  static constexpr double PADDLE_REST_Y = 151;

  void initialize() override;
  void update(Seconds timeDelta) override;
  void destroy() override;
  void win(bool makeTobrinoWin = true) override;
  [[nodiscard]] bool worldFeatHolds() const override { return scoreOne == scoreTwo; }

  // The main ball first, then the others in the order they came; null ones are left out.
  [[nodiscard]] std::vector<const PongBall*> balls() const;

  double paddleVel = 0;  // Of the paddles that the computer drives, for each frame at 30 a second.
  PongPaddle* paddleOne = nullptr;
  PongPaddle* paddleTwo = nullptr;
  PongBall* ball = nullptr;
  std::vector<PongBall*> extraBalls;
  int scoreOne = 0;  // Goals of the left side,
  int scoreTwo = 0;  // and of the right.
  bool ballCreated = false;
  bool itemsActive = false;
  bool paddleOneAutomated = true;
  bool paddleOneBeingDragged = false;
  bool paddleOneBeingMoved = false;

 protected:
  explicit PongGameState(const LevelPlan& plan);

  // When the second paddle has dropped in.
  virtual void initialAnimEnded() { activateItems(); }
  void activateItems();
  void createExtraBall();
  virtual void pointScored(int side);
  void destroyBalls();
  void makeSpecialThingsWhenLose() override { destroyBalls(); }
  void paddleOneTouched(const Touch& touch);

  engine::TextField* scoreTextFieldOne = nullptr;
  engine::TextField* scoreTextFieldTwo = nullptr;

 private:
  void createScores();
  void createTouchZone();
  void dropPaddlesIn();
  PongBall& createBall();
  void movePaddles();
  void movePaddleOne();
  void drivePaddleOne();
  void drivePaddleTwo();
  [[nodiscard]] bool dashStarted(Action action) const;

  int contToPaddleDash_ = 0;
  double touchPosY_ = 0;
  engine::Quad* paddleTouchZone_ = nullptr;
  bool listensToTouches_ = false;
};

}  // namespace game
