// The shots that steer towards the cells.
#pragma once

#include <vector>

#include "game/GameElements/Projectiles/Projectile.h"

namespace game {

class SeekingProjectile : public Projectile {
 protected:
  static constexpr double CRUISING_SPEED = 140;
  static constexpr int NO_CELL = -1000;

  using Projectile::Projectile;

  void head(double direction, double speed);
  // Turns part of the way.
  void steerTo(double direction, double speed);

  double direction_ = UP;
};

// Goes for the nearest cell, and ends on the first enemy that it touches.
class Projectile_Homing final : public SeekingProjectile {
 public:
  explicit Projectile_Homing(GameState& level);

  void handleBeginContact(const Contact& contact) override;

 private:
  void launch(const Params& params) override;
  void fly() override;
};

// Rises until it strikes a cell, then leaps from each to the next.
class Projectile_Chainer final : public SeekingProjectile {
 public:
  static constexpr int CANT_KILLS = 5;

  explicit Projectile_Chainer(GameState& level);

  void handleBeginContact(const Contact& contact) override;
  void handleEndContact(const Contact& contact) override;

 private:
  void launch(const Params& params) override;
  void fly() override;
  void leap();

  int collideCont_ = 0;
  int lastCell_ = NO_CELL;
  std::vector<int> arrayCells_;  // The numbers of the cells that it overlaps now.
};

}  // namespace game
