// The shots that are a column: they stay where they were fired, and nothing stops them.
#pragma once

#include "game/GameElements/Projectiles/Projectile.h"

namespace game {

// A wall of laser that stands for some seconds, and turns back the cells that survive it.
class Projectile_Continued final : public Projectile {
 public:
  explicit Projectile_Continued(GameState& level);

  void increaseKilled() override;

 private:
  void launch(const Params& params) override;
  void fly() override;
};

// A tongue of flame, which burns only between its flaring up and its dying down.
class Projectile_Fire final : public Projectile {
 public:
  explicit Projectile_Fire(GameState& level);

 private:
  void launch(const Params& params) override;
  void fly() override {}
  void animationOver(std::string_view clip);
};

// A tall, strong flash.
class Projectile_Murder final : public Projectile {
 public:
  explicit Projectile_Murder(GameState& level);

 private:
  void launch(const Params& params) override;
  void fly() override;
};

}  // namespace game
