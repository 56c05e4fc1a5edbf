// The ball of Paddle Court: it flies diagonally at one speed on each axis, bounces off the top and the bottom
// of the court and off the paddles, and scores when it leaves at a side. Heroes and cells only feel it.
#pragma once

#include "engine/core/Signal.h"
#include "engine/display/Image.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class PongBall final : public WorldEnemy {
 public:
  static constexpr double TOP = 32;  // The bounds of its middle.
  static constexpr double BOTTOM = 270;
  static constexpr double LEFT_GOAL = 10;
  static constexpr double RIGHT_GOAL = 470;
  static constexpr double SERVE_X = 240;

  // The side that scored: 1 when it left at the right edge, 2 at the left one.
  enum Side { LEFT_SIDE = 1, RIGHT_SIDE = 2 };

  // `wideServe` doubles the band from which it is served.
  PongBall(GameState& level, int difficulty, bool wideServe);
  ~PongBall() override { onScored.removeAll(); }

  // The serves of a level go round the four diagonals, from a place that this draws.
  static void restartRandomDir();

  // Heads off along the next diagonal.
  void restartDir();
  // From the middle of the court, at a height drawn from the band.
  void restartPosition();

  void update(Seconds timeDelta) override;
  [[nodiscard]] bool hitsCells() const override { return true; }

  [[nodiscard]] double speed() const { return vel_; }

  Signal<int> onScored;

 protected:
  void onEnter() override;

 private:
  static inline int nextDir_ = 0;

  const double vel_;  // Along each axis, per physics second.
  const bool levelX_;
  double ballMarginY_ = 0;
  Image picture_;
};

}  // namespace game
