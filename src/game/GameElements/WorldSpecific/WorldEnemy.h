// The base of everything that hurts a hero by touch and is not a cell: world hazards, boss parts, bullets.
#pragma once

#include "engine/scene/PhysicsObject.h"
#include "game/GameElements/Categories.h"
#include "game/Prelude.h"

namespace game {

class GameState;

// Heroes and cells know a hazard only by what is here, so a new one needs no change in either.
class WorldEnemy : public PhysicsObject {
 public:
  // Whether a hero who begins to touch it takes a hit. `contact` is the hero's: its angle is 90 when the
  // hazard is straight above him.
  [[nodiscard]] virtual bool hurtsOnTouch(const Contact& /*contact*/) const { return hurts; }
  // Whether that hit counts as a cell's, which the achievements tell from a world's.
  [[nodiscard]] virtual bool hitsAsCell() const { return false; }
  // An invulnerable hero has begun to touch it, whatever `hurts` says.
  virtual void touchedByInvulnerable() {}
  // Whether a cell that it meets takes a hit, for no score.
  [[nodiscard]] virtual bool hitsCells() const { return false; }

  bool hurts = true;
  bool freezed = false;  // Stopped by the freeze power-up, for the hazards that heed it.

 protected:
  WorldEnemy(GameState& level, std::string objectName, int layer, const BodyDef& def);

  // Starts a use of a pooled hazard: at `at`, unfrozen and hurting. One that starts harmless clears `hurts`
  // afterwards.
  void startAt(Vec2 at);

  // A body that is moved by hand, hurts the heroes and is met by their shots.
  static constexpr BodyDef shootable(double width, double height) {
    return {.type = BodyType::Kinematic,
            .width = width,
            .height = height,
            .filter = {.sensorGroup = Category::Axe | Category::BadGuys,
                       .sensorMask = Category::GoodGuys | Category::Projectile},
            .sensor = true};
  }

  GameState& gameState;
};

}  // namespace game
