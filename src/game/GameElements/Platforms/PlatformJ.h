// The base of the fixed parts of an arena. Others tell what a platform is for by its name.
#pragma once

#include "engine/scene/PhysicsObject.h"
#include "game/Constants.h"

namespace game {

class PlatformJ : public PhysicsObject {
 protected:
  PlatformJ(State& level, std::string role, Vec2 center, Vec2 size, const Filter& filter,
            int layer = Constants::PLATFORM_Z)
      : PhysicsObject(level, std::move(role), layer,
                      {.type = BodyType::Static, .width = size.x, .height = size.y, .filter = filter}) {
    setPosition(center);
  }
};

}  // namespace game
