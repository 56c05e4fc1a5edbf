// The base of what cells and rain put into the arena to hurt the heroes. Its hit counts as a cell's.
#pragma once

#include "game/GameElements/Categories.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class CellHazard : public WorldEnemy {
 public:
  [[nodiscard]] bool hurtsOnTouch(const Contact& /*contact*/) const override { return hurts && !freezed; }
  [[nodiscard]] bool hitsAsCell() const override { return true; }

 protected:
  using WorldEnemy::WorldEnemy;

  // A body that is moved by hand and meets nothing but the heroes.
  static constexpr BodyDef flying(double width, double height) {
    return {.type = BodyType::Kinematic,
            .width = width,
            .height = height,
            .filter = {.sensorGroup = Category::BadGuys, .sensorMask = Category::GoodGuys},
            .sensor = true};
  }
};

}  // namespace game
