// The patch of floor that burns for a moment where a keg of TNT came down.
#pragma once

#include "game/GameElements/ActorAnimation.h"
#include "game/GameElements/WorldSpecific/WorldEnemy.h"

namespace game {

class DonkeyKongEmbers final : public WorldEnemy {
 public:
  struct Params {
    Vec2 at;  // The middle of its bottom edge.
  };

  static constexpr double WIDTH = 60;

  explicit DonkeyKongEmbers(GameState& level);

  void initialize(const Params& params);
  void update(Seconds timeDelta) override;

 private:
  ActorAnimation anim_;
  int contExisting_ = 0;
};

}  // namespace game
