// Reads a running level into a Scene, by the rules that hold in every world.
#pragma once

#include <unordered_map>

#include "drive/bot/CellPath.h"
#include "drive/bot/Scene.h"

namespace engine {
class PhysicsObject;
}

namespace game {
class Item;
class Tobrino;
class WorldEnemy;
}  // namespace game

namespace drive {

class Eyes {
 public:
  Eyes(game::GameState& level, game::Tobrino& hero) : level_(level), hero_(hero) {}

  // `frame` is the number of this one. The scene lasts until the next look.
  Scene& look(int frame);

 private:
  using Places = std::unordered_map<const engine::GameObject*, engine::Vec2>;

  void seeHero();
  void see(engine::PhysicsObject& object);
  void seeSolid(const engine::PhysicsObject& solid);
  void seeCell(game::Clonocelula& cell);
  void seeHazard(game::WorldEnemy& hazard);
  void seeItem(game::Item& item);
  [[nodiscard]] engine::Vec2 strideOf(const engine::PhysicsObject& object);
  void foresee(Thing& thing, const engine::PhysicsObject& object, engine::Vec2 stride) const;

  game::GameState& level_;
  game::Tobrino& hero_;
  Scene scene_;
  std::vector<Surface> surfaces_;
  Places places_;
  Places lastPlaces_;
  int frame_ = 0;
  int sinceLastLook_ = 0;
  int lastUnhurt_ = 0;      // The last frame in which he was not blinking,
  int lastVulnerable_ = 0;  // and the last in which he was not invulnerable.
};

}  // namespace drive
