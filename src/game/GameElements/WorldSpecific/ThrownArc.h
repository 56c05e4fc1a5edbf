// The flight of a hazard that is thrown up and falls: a fire blob, an axe.
#pragma once

#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/Categories.h"
#include "game/Shortcuts.h"

namespace game {

// In units a frame, at 30 a second.
struct ThrownArc {
  static constexpr double GRAVITY = 0.6;

  double velX = 0;  // Positive to the right.
  double velY = 0;  // Upwards.

  // The move of one step.
  Vec2 advance() {
    const Vec2 move{perFrame(velX), -perFrame(velY)};
    velY -= perFrame(GRAVITY);
    return move;
  }
};

// The body of such a hazard: a square that flies through heroes and cells alike, and senses both.
constexpr BodyDef thrownBody(double size) {
  return {.type = BodyType::Kinematic,
          .width = size,
          .height = size,
          .filter = {.sensorGroup = Category::Axe, .sensorMask = Category::BadGuys | Category::GoodGuys},
          .sensor = true};
}

}  // namespace game
