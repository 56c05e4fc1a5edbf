// The blob that a trapper cell throws. It splashes on the floor, and glues the hero who steps in it.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/Items/Item.h"

namespace game {

class ClonoTrap final : public Item {
 public:
  struct Params {
    Vec2 at;
  };

  explicit ClonoTrap(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  void isTouchingFloor(const PhysicsObject& other) override;
  void pickItem(int player) override;

  ActorAnimation anim_{"trap_item_falling"};
  bool onFloor_ = false;
};

}  // namespace game
