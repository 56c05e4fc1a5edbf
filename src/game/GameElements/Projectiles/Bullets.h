// The shots that fly by a rule of their own and take no notice of the cells.
#pragma once

#include "game/GameElements/Projectiles/Projectile.h"

namespace game {

// The basic shot. It goes through every cell in its way, and a charge makes it wider and stronger.
class Projectile_Normal final : public Projectile {
 public:
  explicit Projectile_Normal(GameState& level);

  void increaseKilled() override;

 private:
  void launch(const Params& params) override;
  void fly() override;
};

// One of a pair of small bullets that drift apart.
class Projectile_Mini final : public Projectile {
 public:
  explicit Projectile_Mini(GameState& level);

 private:
  void launch(const Params& params) override;
  void fly() override;
};

// One of a fan of three.
class Projectile_Multi final : public Projectile {
 public:
  explicit Projectile_Multi(GameState& level);

 private:
  void launch(const Params& params) override;
  void fly() override;
};

// Lobbed to the side that the hero faces.
class Projectile_Parabolic final : public Projectile {
 public:
  explicit Projectile_Parabolic(GameState& level);

 private:
  void launch(const Params& params) override;
  void fly() override;

  // In units for each frame at 30 a second, upward and forward.
  double velX_ = 0;
  double velY_ = 0;
  double maxVelX_ = 0;
};

}  // namespace game
