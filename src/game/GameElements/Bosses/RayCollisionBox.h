// The unseen box on the floor that does the damage of both rays.
#pragma once

#include "game/Constants.h"
#include "game/GameElements/Categories.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"
#include "game/Shortcuts.h"

namespace game {

class RayCollisionBox final : public WorldEnemy {
 public:
  static constexpr double Y = 270;
  static constexpr Vec2 SIZE{14, 10};

  RayCollisionBox(GameState& level, double startX, double drift)
      : WorldEnemy(level, "box", Constants::CEL_GOTA_Z,
                   {.type = BodyType::Kinematic,
                    .width = SIZE.x,
                    .height = SIZE.y,
                    .filter = {.collisionGroup = Category::BadGuys,
                               .sensorGroup = Category::BadGuys,
                               .sensorMask = Category::GoodGuys},
                    .sensor = true}),
        vel(drift) {
    setPosition({startX, Y});
  }

  void update(Seconds /*timeDelta*/) override { x += perFrame(vel); }

  double vel;  // In a frame at 30 a second.
};

}  // namespace game
